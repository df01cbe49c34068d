/*
 * Stores a record's name and keeps the owning table's lookup in step.
 */
#include "DbSymbolTableRecord.h"

#include <utility>

#include "DbSymbolTable.h"

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbSymbolTableRecord, OdDbObject)

OdResult OdDbSymbolTableRecord::setName(const OdString& name) {
  assertWriteEnabled();
  if (name.isEmpty()) return eInvalidInput;
  // The table finds its records by name: it follows the rename.
  OdDbObject* owner = ownerId().objectUnopened();
  if (!owner || !owner->isKindOf(OdDbSymbolTable::desc())) {
    m_name = name;
    return eOk;
  }
  // The new name must be in place before the call, as recordRenamed reads it from the record and
  // is passed only the old one.
  const OdString oldName = std::exchange(m_name, name);
  static_cast<OdDbSymbolTable*>(owner)->recordRenamed(*this, oldName);
  return eOk;
}
