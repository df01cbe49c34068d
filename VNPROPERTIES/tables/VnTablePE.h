#pragma once
// Tables: the table rows (style, size, direction, position, match properties) and, while the host's table editor
// has cells of the table in edit, the rows of the selected cells in their place; and the printer.
#include "DbTable.h"
#include "module/VnEntityPE.h"

class CVnTablePE : public VnPropertyPE<CVnTablePE, CVnEntityPE, OdDbTable> {
  OD_RX_DECLARE_MEMBERS(CVnTablePE);

 public:
  static constexpr const char* kClassKey = "Table";
  static constexpr bool kHasDynamic = true;
  static VnRowTable rows();

  // Installs the table's lock of the linetype scale once a request lists that row.
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container, const OdRxClass* objectClass,
                        const OdRxClass* requestedClass, bool flag) override;
  // In cell editing: the cell rows replace the whole list.
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;
};

class CVnTableInfo : public VnPrinter<CVnTableInfo, OdDbTable> {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbTable* table, VnPrintOut& out);
};
