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
  static VnRowTable rows();
  // The single-line and multiline rows, then the annotative rows.
  static const VnDynamicTable& dynamicRows();
  // The style row's editor; the height is the model height while annotative.
  static VnAdjustmentTable adjustments();
};

class CVnAttributeDefinitionInfo : public VnAnnotatedPrinter<CVnAttributeDefinitionInfo, OdDbAttributeDefinition> {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbAttributeDefinition* definition, VnPrintOut& out);
};
