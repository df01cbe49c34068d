#pragma once
// The rows single-line texts and attribute definitions share, written once over the served class T
// (OdDbText or a class derived from it).
#include "DbText.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnPropertyPE.h"
#include "text/VnTextJustify.h"

template <class T>
struct VnSingleLineTextRows {
  // The style row's editor; the height is the model height while annotative.
  static VnAdjustmentTable adjustments() {
    static const VnAdjustment kAdjustments[] = {
        vnRetyped("Text", "TextStyle", kVnTypeObjectId, CVnPropertyType::kTextStyleGUID),
        vnRenamedWhile(vnIsAnnotative, "Text", "Height", L":/Text/Text_Height.png", "Model text height",
                       L":/Text/Text_model_text_height.png"),
    };
    return vnAdjustments(kAdjustments);
  }

  static VnRow thickness() { return vnThicknessRow<T, &T::thickness, &T::setThickness>(); }

  // The alignment point; read-only while the justification gives it no role.
  template <VnAxis A>
  static VnRow alignment() {
    static const char* const kNames[] = {"Text alignment X", "Text alignment Y", "Text alignment Z"};
    static const wchar_t* const kIcons[] = {L":/Text/Text_TextAlignmentX.png", L":/Text/Text_TextAlignmentY.png",
                                            L":/Text/Text_TextAlignmentZ.png"};
    return vnOrdinateRow<T, &T::alignmentPoint, &T::setAlignmentPoint, A>("Text", kNames[A], kIcons[A])
        .typed(kVnTypeUnspecified)
        .readOnlyWhen(IsAlignmentReadOnly);
  }
  // The insertion point; read-only while the alignment point anchors the text.
  template <VnAxis A>
  static VnRow position() {
    return vnPositionRow<T, &T::position, &T::setPosition, A>().readOnlyWhen(IsPositionReadOnly);
  }
  static VnRow obliquing() {
    return vnAngleRow<T, &T::oblique, &T::setOblique>("Text", "Angle", L":/Text/Text_Obliquing.png");
  }

  static bool IsAlignmentReadOnly(OdDbObject* o, CVnPropertyDescription*) {
    OdSmartPtr<T> t = T::cast(o);
    return !t.isNull() && vnAlignmentPointUnused(t.get());
  }
  static bool IsPositionReadOnly(OdDbObject* o, CVnPropertyDescription*) {
    OdSmartPtr<T> t = T::cast(o);
    return !t.isNull() && vnPositionAnchored(t.get());
  }
};
