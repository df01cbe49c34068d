#pragma once
// The dimension base every dimension kind builds on: style, arrow size, text, fit, primary units, tolerances and
// inspection, the annotative rows and match properties; and the printer base of the dimension kinds.
#include "DbDimension.h"
#include "DbTextStyleTableRecord.h"
#include "VnCurvesHelper.h"
#include "dimensions/VnDimensionRows.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnEntityPE.h"

struct CVnDimensionAnnotativeTraits : VnAnnotativeDefaults<OdDbDimension> {
  using Sdk = OdDbDimension;
  static constexpr const char* kContext = "CVnDimensionPE";
  static constexpr const char* kCategory = "Misc";
  static constexpr bool kSheetHeight = false;
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = false;
  static constexpr const wchar_t* kScaleDarkIcon = L":/Misc/svg_icons/Misc/Misc_annotative.svg";
  static bool refusesSwitch(const OdDbDimension*) { return false; }
  // The annotation services switch the dimension and update its overrides; the module writes nothing else.
  static void switchAnnotative(OdDbDimension* d, bool on);
};

// The annotative rows of the other classes drawn in a dimension style (leaders, tolerance frames): the
// dimension's rows, switched by id through the same update, with or without the object open for write.
template <class T>
struct VnDimStyledAnnotativeTraits : VnAnnotativeDefaults<T> {
  static constexpr const char* kCategory = "Misc";
  static constexpr bool kSheetHeight = false;
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = false;
  static constexpr bool kSwitchesDirectly = true;
  static bool refusesSwitch(const T*) { return false; }
  static void switchAnnotative(T* p, bool on) {
    CVnObjectAnnotationContext::UpdateDimensionsOverrides(p->objectId(), on);
  }
};

// "Associative" of a T: "Yes" while the associativity services find it associated; "No" for any other object.
template <class T>
CVnVariant vnGetAssociative(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  OdSmartPtr<T> p = T::cast(o);
  bool associated = !p.isNull() && VnCurvesHelper::IsDimensionAssociated(OdDbEntityPtr(p));
  return CVnVariant(vnYesNoText(associated));
}
// DIMTXSTY of a T: a text-style record, or the null id that stands for the style's own text style.
template <class T>
int vnSetDimTextStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kObjectId, [&](T* p) {
    OdDbObjectId id = v.GetObjectId();
    if (!id.isNull() && !vnframe::opensAs<OdDbTextStyleTableRecord>(id)) return kVnSetRefused;
    p->setDimtxsty(id);
    return kVnSetOk;
  });
}

class CVnDimensionPE : public VnPropertyPE<CVnDimensionPE, CVnEntityPE, OdDbDimension>,
                       public VnAnnotativeFamily<CVnDimensionAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnDimensionPE);

 public:
  static constexpr const char* kClassKey = "Dimension";
  static VnRowTable rows();
  // "Annotative" and, while annotative, "Annotative Scale".
  using VnAnnotativeFamily<CVnDimensionAnnotativeTraits>::dynamicRows;
  // The style rows take their editors.
  static VnAdjustmentTable adjustments();

  // The arrow block names, entry i shown with label i of GetUserNames.
  static const CVnString s_SystemNames[kVnArrowCount];
  static std::vector<CVnString> GetUserNames() { return vnArrowLabels(); }

  // The accessors of the linear row set's "Alt tolerance precision".
  static CVnVariant GetAltTolerancePrecision(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetAltTolerancePrecision(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                      const CVnVariant& extra);
  static bool IsAltTolerancePrecisionReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  // Read-only while the dimension is annotative (leaders and frames read their scale the same way).
  static bool IsDimScaleOverallReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
};

// The printer base of the dimension kinds: attached to no class; its own listing prints nothing. A kind's
// printer prints the header, the annotation lines, its own lines, then the style overrides.
class CVnDimensionInfo : public CVnPrintObjectInfoPE {
 public:
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
  // One line per dimension variable whose value on the dimension differs from its style, after a heading.
  virtual void PrintDimOverrides(OdDbObject* object, CVnPrintInfoContext& context);
  virtual void PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context);
};
