#pragma once
// Attribute definitions: the static rows, the single-line and multiline rows, the annotative rows, and the
// printer.
#include "DbAttributeDefinition.h"
#include "DbText.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnEntityPE.h"

struct CVnAttributeDefinitionAnnotativeTraits {
  using Sdk = OdDbAttributeDefinition;
  static constexpr const char* kContext = "CVnAttributeDefinitionPE";
  static constexpr const char* kCategory = "Text";
  static constexpr const char* kStyleRow = "TextStyle";
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = false;
  static const VnAnnotativeRename* renames(size_t& n);
  static double storedHeight(const OdDbAttributeDefinition* a) { return a->height(); }
  static double definedWidth(const OdDbAttributeDefinition*) { return 0.0; }
  // Aligned and Fit definitions size themselves between their points.
  static bool refusesSwitch(const OdDbAttributeDefinition* a) {
    return a->horizontalMode() == 3 || a->horizontalMode() == 5;
  }
};

class CVnAttributeDefinitionPE : public VnPropertyPE<CVnAttributeDefinitionPE, CVnEntityPE, OdDbAttributeDefinition>,
                                 public VnAnnotativeFamily<CVnAttributeDefinitionAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnAttributeDefinitionPE);

 public:
  static constexpr const char* kClassKey = "BlockAttributeDef";
  static constexpr bool kHasDynamic = true;
  static VnRowTable rows();

  // The single-line and multiline rows, then the annotative rows.
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;
  static void GetAnnotativeScalingPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container);

  static int SetTag(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value, const CVnVariant& extra);
  static int SetValue(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                      const CVnVariant& extra);
  static int SetStyle(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                      const CVnVariant& extra);
  static int SetHeight(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                       const CVnVariant& extra);
  static bool IsRotationReadOnly(OdDbObject* object, CVnPropertyDescription* desc);

  // The one accessor trio of the dynamic rows, passing each call on by the row's name.
  static CVnVariant GetDynamicPropertyAttMultilines(OdDbObject* object, CVnPropertyDescription* desc,
                                                    const CVnVariant& extra);
  static int SetDynamicPropertyAttMultilines(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                             const CVnVariant& extra);
  static bool IsDynamicPropertyAttMultilinesReadOnly(OdDbObject* object, CVnPropertyDescription* desc);

  static CVnVariant GetDynamicPropertyJustify(OdDbObject* object, CVnPropertyDescription* desc,
                                              const CVnVariant& extra);
  static int SetDynamicPropertyJustify(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                       const CVnVariant& extra);
  static bool IsDynamicPropertyJustifyReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static int SetWidthFactor(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                            const CVnVariant& extra);
  // The rows a multiline definition does not use.
  static bool IsSingleLineOnlyReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static CVnVariant GetMtextWidth(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetMtextWidth(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                           const CVnVariant& extra);
  static bool IsMtextWidthReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
};

class CVnAttributeDefinitionInfo : public VnAnnotatedPrinter<CVnAttributeDefinitionInfo, OdDbAttributeDefinition> {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbAttributeDefinition* definition, VnPrintOut& out);
};
