#include "DbSymbolTableRecord.h"

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbSymbolTableRecord, OdDbObject)

OdResult OdDbSymbolTableRecord::setName(const OdString& name) {
  assertWriteEnabled();
  if (name.isEmpty()) return eInvalidInput;
  m_name = name;
  return eOk;
}
