#pragma once
// The annotative rows of text-like objects: "Annotative", "Annotative Scale", the sheet sizes and
// "Match orientation to sheet". A family member states what differs in a traits class; the rows, dispatch and
// updates are written once. The member's table of adjustments gives its style row the text-style editor and
// renames its size rows while the object is annotative (vnRenamedWhile with vnIsAnnotative).
#include "VnAnnotationContext.h"
#include "module/VnPropertyPE.h"

// Whether the annotation services treat the object as annotative.
bool vnIsAnnotative(const OdDbObject* object);
// Whether the object is annotative with its orientation following the sheet, which fixes its rotation; asked once
// per request for the rotation row's value and read-only test.
bool vnRotationFollowsSheet(const OdDbObject* object);
// A stored size as shown on the sheet: times the current annotation scale's factor, when the drawing
// has that scale and its factor is usable.
double vnSheetSize(const OdDbObject* object, double stored);
// The annotation lines every annotative printer writes after the header.
void vnPrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context);

// What a family member may leave out; its traits derive from these defaults and state what differs:
//   static constexpr const char* kContext;    context of the group action's label
//   static constexpr const char* kCategory;   category key of the rows ("Text")
//   static constexpr bool kSheetWidth;        a "Sheet defined width" row after the sheet height
//   static constexpr bool kMatchOrientation;  the "Match orientation to sheet" row, last
//   static double storedHeight(const Sdk*);
//   static double definedWidth(const Sdk*);   when kSheetWidth
//   static bool refusesSwitch(const Sdk*);    layouts that cannot switch annotativity
template <class S>
struct VnAnnotativeDefaults {
  using Sdk = S;
  // "Annotative" switches by id through switchAnnotative, without the object open for write or a refusal.
  static constexpr bool kSwitchesDirectly = false;
  // The sheet height row while annotative.
  static constexpr bool kSheetHeight = true;
  // Dark icon of "Annotative Scale"; null: derived from its icon.
  static constexpr const wchar_t* kScaleDarkIcon = nullptr;
  // What "Annotative" does: the annotation services' switch.
  static void switchAnnotative(S* object, bool on) {
    CVnObjectAnnotationContext::SetAnnotative(object->objectId(), on, false);
  }
};

namespace vnannotative {
template <class Traits>
struct Accessors;
}

template <class Traits>
class VnAnnotativeFamily {
  using Sdk = typename Traits::Sdk;
  using A = vnannotative::Accessors<Traits>;
  static_assert(Traits::kSheetHeight || !(Traits::kSheetWidth || Traits::kMatchOrientation),
                "the sheet width and orientation rows follow the sheet height");

 public:
  // The family's dynamic rows, for a member to take as its own (using) or to include in its own table.
  static const VnDynamicTable& dynamicRows();

  // "Annotative" and "Annotative Scale", for a member that lists them in a dynamic table of its own.
  static VnRow annotativeRow();
  static VnRow scaleRow();

  static bool updatePropertiesForHeightChange(OdDbObject* object, double height);
  static bool updatePropetiesForTextStyleChange(OdDbObject* object);
};

// A printer of an annotative class: the header, the annotation lines, then the body; an object of
// another class gets the header only.
template <class Self, class T>
class VnAnnotatedPrinter : public CVnPrintObjectInfoPE {
 public:
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
  virtual void PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context);
};

#include "module/VnAnnotativeRows.inl"
