#pragma once
// The annotative rows of text-like objects: "Annotative", "Annotative Scale", the sheet sizes and
// "Match orientation to sheet", with the changes they make to the class's static style and size rows.
// A family member states what differs in a traits class; the rows, dispatch and updates are written once.
#include "VnAnnotationContext.h"
#include "module/VnPropertyPE.h"

// Whether the annotation services treat the object as annotative.
bool vnIsAnnotative(const OdDbObject* object);
// A stored size as shown on the sheet: times the current annotation scale's factor, when the drawing
// has that scale and its factor is usable.
double vnSheetSize(const OdDbObject* object, double stored);
// The annotation lines every annotative printer writes after the header.
void vnPrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context);

// A static row that takes another name, read-only test and icons while the object is annotative.
struct VnAnnotativeRename {
  const char* plainKey;
  const char* annotativeKey;
  const wchar_t* plainIcon;
  const wchar_t* annotativeIcon;
};

/* Traits:
     using Sdk = ...;                          the served class
     static constexpr const char* kContext;    context of the group action's label
     static constexpr const char* kCategory;   category key of the rows ("Text")
     static constexpr const char* kStyleRow;   static style row retyped on every call
     static const VnAnnotativeRename* renames(size_t& n);  static rows renamed while annotative
     static constexpr bool kSheetWidth;        a "Sheet defined width" row after the sheet height
     static constexpr bool kMatchOrientation;  the "Match orientation to sheet" row, last
     static double storedHeight(const Sdk*);
     static double definedWidth(const Sdk*);   when kSheetWidth
     static bool refusesSwitch(const Sdk*);    layouts that cannot switch annotativity
   Optional, with their defaults:
     static constexpr bool kSwitchesDirectly;        "Annotative" switches through the platform by id,
                                                     without the object open for write or a refusal (false)
     static constexpr const char* kStyleCategory;   category of the style row (kCategory)
     static constexpr bool kSheetHeight;             the sheet height row while annotative (true)
     static constexpr const wchar_t* kScaleDarkIcon; dark icon of "Annotative Scale" (derived from its icon)
     static void switchAnnotative(Sdk*, bool on);    what "Annotative" does (the annotation services' switch) */
template <class Traits>
class VnAnnotativeFamily {
  using Sdk = typename Traits::Sdk;

 public:
  // Adapts the class's static rows (its descriptions and table) to the object and adds its annotative rows.
  static void addAnnotativeRows(OdDbObject* object, CVnPropertiesContainer* container, const VnDescriptionArray& names,
                                const VnRowTable& table);

  static CVnVariant GetDynamicPropertyValue(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetDynamicPropertyValue(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                     const CVnVariant& extra);
  static bool IsDynamicPropertyReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static CVnVariant PerformGroupAction(const OdDbObjectIdArray& ids, CVnPropertyDescription* desc, const CVnVariant& a,
                                       const CVnVariant& b);

  // The "Annotative" and "Annotative Scale" rows served by the getter, setter and read-only test of a dispatching
  // row (the scale also by a group action): the family's own, or a member's that lists them in a table of its own.
  static VnRow annotativeRow(const VnRow& dispatch);
  static VnRow scaleRow(const VnRow& dispatch, VnGroupActionMethod action);

  static CVnVariant GetDynamicPropertyAnnotative(OdDbObject* object, CVnPropertyDescription* desc,
                                                 const CVnVariant& extra);
  static int SetDynamicPropertyAnnotative(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                          const CVnVariant& extra);
  static CVnVariant GetDynamicPropertyAnnotativeScale(OdDbObject* object, CVnPropertyDescription* desc,
                                                      const CVnVariant& extra);
  static int SetDynamicPropertyAnnotativeScale(OdDbObject* object, CVnPropertyDescription* desc,
                                               const CVnVariant& value, const CVnVariant& extra);
  static CVnVariant GetDynamicPropertySheetTextHeight(OdDbObject* object, CVnPropertyDescription* desc,
                                                      const CVnVariant& extra);
  static int SetDynamicPropertySheetTextHeight(OdDbObject* object, CVnPropertyDescription* desc,
                                               const CVnVariant& value, const CVnVariant& extra);
  static CVnVariant GetDynamicPropertySheetWidth(OdDbObject* object, CVnPropertyDescription* desc,
                                                 const CVnVariant& extra);
  static CVnVariant GetDynamicPropertyMatchOrientation(OdDbObject* object, CVnPropertyDescription* desc,
                                                       const CVnVariant& extra);
  static int SetDynamicPropertyMatchOrientation(OdDbObject* object, CVnPropertyDescription* desc,
                                                const CVnVariant& value, const CVnVariant& extra);

  static bool updatePropertiesForAnnotativeChange(OdDbObject* object, bool on);
  static bool updatePropertiesForHeightChange(OdDbObject* object, double height);
  static bool updatePropetiesForTextStyleChange(OdDbObject* object);

 private:
  enum Row { kAnnotative, kScale, kSheetHeight, kSheetWidth, kMatchOrientation, kNone };
  static const VnRowTable& rowTable();
  static Row rowOf(CVnPropertyDescription* desc);
  static OdSmartPtr<Sdk> writable(OdDbObject* object);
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
