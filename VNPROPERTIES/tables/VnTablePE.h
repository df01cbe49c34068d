#pragma once
// Tables: the table rows (style, size, direction, position, match properties) and, while the host's table editor
// has cells of the table in edit, the rows of the selected cells in their place; and the printer.
#include "DbTable.h"
#include "module/VnEntityPE.h"

class CVnTablePE : public VnPropertyPE<CVnTablePE, CVnEntityPE, OdDbTable> {
  OD_RX_DECLARE_MEMBERS(CVnTablePE);

 public:
  static constexpr const char* kClassKey = "Table";
  static VnRowTable rows();
  // While the host's table editor has cells of the table in edit: the rows of the selected cells.
  static const VnDynamicTable& dynamicRows();
  // The common linetype scale is read-only for tables; in cell editing the cell rows replace the whole list.
  static VnAdjustmentTable adjustments();
};

class CVnTableInfo : public VnPrinter<CVnTableInfo, OdDbTable> {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbTable* table, VnPrintOut& out);
};
