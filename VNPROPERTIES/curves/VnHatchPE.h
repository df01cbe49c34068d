#pragma once
// Hatches and gradients: static rows, the pattern or gradient rows and the annotative rows rebuilt on every
// request, the additive area of several hatches, match properties, and the printer.
#include "DbHatch.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnEntityPE.h"

struct CVnHatchAnnotativeTraits {
  using Sdk = OdDbHatch;
  static constexpr const char* kContext = "CVnHatchPE";
  static constexpr const char* kCategory = "Pattern";
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = false;
  // The platform switches a hatch's annotativity by its id, as for leaders.
  static constexpr bool kSwitchesDirectly = true;
};

// Whether a boundary loop of this type takes part in the area under the island detection style.
bool vnIncludeLoop(OdDbHatch::HatchStyle style, int loopType);
// A pattern name as the palette lists it: without "ACAD_" and "_eng", and without "_iso" when it ends so.
CVnString vnPatternDisplayName(const CVnString& name);

class CVnHatchPE : public VnPropertyPE<CVnHatchPE, CVnEntityPE, OdDbHatch>,
                   public VnAnnotativeFamily<CVnHatchAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnHatchPE);

 public:
  static constexpr const char* kClassKey = "Hatch";
  static constexpr bool kHasDynamic = true;
  static VnRowTable rows();

  CVnString GetClassName(OdDbObject* object) override;
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;
  static void displayAnnotativeProperty(OdDbObject* object, CVnPropertiesContainerImpl* container);

  // The area the hatches cover together, overlaps counted once; raises for an id that is no hatch.
  static CVnVariant getAdditiveArea(const OdDbObjectIdArray& ids);

  static int SetAssociative(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                            const CVnVariant& extra);
  static int SetMATCHPROP_Hatch(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                const CVnVariant& extra);

  // The pattern and gradient rows, dispatched by name and the hatch's kind.
  static CVnVariant GetDynamicPropertyGradient(OdDbObject* object, CVnPropertyDescription* desc,
                                               const CVnVariant& extra);
  static int SetDynamicPropertyGradient(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                        const CVnVariant& extra);
  static bool IsDynamicPropertyGradientReadOnly(OdDbObject* object, CVnPropertyDescription* desc);

  static CVnVariant GetType(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetType(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                     const CVnVariant& extra);
  static CVnVariant GetPatternName(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetPatternName(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                            const CVnVariant& extra);
  static bool IsPatternNameReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static bool IsScaleReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static bool IsSpacingReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static CVnVariant GetColor1(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetColor1(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                       const CVnVariant& extra);
  static CVnVariant GetColor2(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetColor2(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                       const CVnVariant& extra);
  static int SetGradientAngle(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                              const CVnVariant& extra);
  static CVnVariant GetCentered(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetCentered(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                         const CVnVariant& extra);

  // The annotative rows and "Additive area", dispatched by name.
  static CVnVariant GetDynamicPropertyValue(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetDynamicPropertyValue(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                     const CVnVariant& extra);
  static bool IsDynamicPropertyReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static CVnVariant PerformGroupAction(const OdDbObjectIdArray& ids, CVnPropertyDescription* desc, const CVnVariant& a,
                                       const CVnVariant& b);
};

class CVnHatchInfo : public VnAnnotatedPrinter<CVnHatchInfo, OdDbHatch> {
 public:
  void printBody(OdDbHatch* hatch, VnPrintOut& out);
};
