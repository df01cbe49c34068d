#include "DbSymbolTable.h"

#include "DbDatabase.h"

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbSymbolTable, OdDbObject)

OdDbObjectId OdDbSymbolTable::getAt(const OdString& name) const {
  for (const auto& id : m_ids) {
    auto* r = static_cast<OdDbSymbolTableRecord*>(id.objectUnopened());
    if (!r || id.isErased()) continue;
    // Letters change case one for one, so names of other lengths never match; most names are asked as written.
    const OdString& recordName = r->getName();
    if (recordName.getLength() == name.getLength() && (recordName == name || recordName.iCompare(name) == 0)) return id;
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
  record->setDatabaseDefaults(db);
  return id;
}

OdDbObjectIdArray OdDbSymbolTable::recordIds() const {
  return m_ids;
}

OdDbSymbolTableIteratorPtr OdDbSymbolTable::newIterator(bool atBeginning, bool skipErased) const {
  OdDbSymbolTableIteratorPtr it = OdRxObjectImpl<OdDbSymbolTableIterator>::createObject(m_ids, skipErased);
  it->start(atBeginning);
  return it;
}

void OdDbSymbolTableIterator::start(bool atBeginning) {
  m_at = atBeginning ? 0 : m_ids.size();
  skip();
}

void OdDbSymbolTableIterator::step() {
  if (done()) return;
  ++m_at;
  skip();
}

void OdDbSymbolTableIterator::skip() {
  while (m_skipErased && !done() && m_ids[m_at].isErased()) ++m_at;
}

OdDbSymbolTableRecordPtr OdDbSymbolTableIterator::getRecord(OdDb::OpenMode mode) const {
  return OdDbSymbolTableRecord::cast(getRecordId().openObject(mode).get());
}
