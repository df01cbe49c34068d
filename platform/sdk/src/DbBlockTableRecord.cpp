#include "DbBlockTable.h"

OD_DB_DEFINE_MEMBERS(OdDbBlockTableRecord, OdDbSymbolTableRecord)
OD_DB_DEFINE_MEMBERS(OdDbBlockTable, OdDbSymbolTable)
OdRxClass* OdDbBlockTable::recordClass() const {
  return OdDbBlockTableRecord::desc();
}
