#pragma once
// Attribute definitions: the static rows, the single-line and multiline rows, the annotative rows, and the
// printer.
#include "DbAttributeDefinition.h"
#include "DbText.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnEntityPE.h"

class CVnAttributeDefinitionPE : public VnPropertyPE<CVnAttributeDefinitionPE, CVnEntityPE, OdDbAttributeDefinition> {
  OD_RX_DECLARE_MEMBERS(CVnAttributeDefinitionPE);

 public:
  static constexpr const char* kClassKey = "BlockAttributeDef";
  static constexpr bool kHasDynamic = true;
  static VnRowTable rows();

  // The single-line and multiline rows, then the annotative rows.
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;
};

class CVnAttributeDefinitionInfo : public VnAnnotatedPrinter<CVnAttributeDefinitionInfo, OdDbAttributeDefinition> {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbAttributeDefinition* definition, VnPrintOut& out);
};
