#include "DbSymbolTable.h"

#include "DbDatabase.h"

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbSymbolTable, OdDbObject)

OdDbObjectId OdDbSymbolTable::getAt(const OdString& name) const {
  for (const auto& id : m_ids) {
    auto* r = static_cast<OdDbSymbolTableRecord*>(id.objectUnopened());
    if (r && !id.isErased() && r->getName().iCompare(name) == 0) return id;
  }
  return OdDbObjectId();
}

OdDbObjectPtr OdDbSymbolTable::getAt(const OdString& name, OdDb::OpenMode mode) const {
  return getAt(name).openObject(mode);
}

OdDbObjectId OdDbSymbolTable::add(OdDbSymbolTableRecord* record, const OdDbHandle& handle) {
  if (!record || !record->isKindOf(recordClass())) throw OdError(eNotThatKindOfClass);
  if (record->getName().isEmpty()) throw OdError(eInvalidInput, "a record needs a name");
  if (has(record->getName())) throw OdError(eDuplicateKey, record->getName().toUtf8());
  OdDbDatabase* db = database();
  if (!db) throw OdError(eNullObjectId, "table outside a database");
  OdDbObjectId id = db->addOdDbObject(record, objectId(), handle);
  m_ids.append(id);
  return id;
}

OdDbObjectIdArray OdDbSymbolTable::recordIds() const { return m_ids; }
