#include "DbSymbolTable.h"

#include "DbDatabase.h"

namespace OdDb {
bool isValidLineWeight(int code) {
  static const int kCodes[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,  53,  60,
                               70, 80, 90, 100, 106, 120, 140, 158, 200, 211, -1, -2, -3};
  for (int c : kCodes)
    if (c == code) return true;
  return false;
}
}  // namespace OdDb

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbSymbolTableRecord, OdDbObject)
OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbSymbolTable, OdDbObject)
OD_DB_DEFINE_MEMBERS(OdDbLayerTableRecord, OdDbSymbolTableRecord)
OD_DB_DEFINE_MEMBERS(OdDbLinetypeTableRecord, OdDbSymbolTableRecord)
OD_DB_DEFINE_MEMBERS(OdDbRegAppTableRecord, OdDbSymbolTableRecord)

#define OD_DB_DEFINE_TABLE(Table, Record)                             \
  OD_DB_DEFINE_MEMBERS(Table, OdDbSymbolTable)                        \
  OdRxClass* Table::recordClass() const { return Record::desc(); }

OD_DB_DEFINE_TABLE(OdDbLayerTable, OdDbLayerTableRecord)
OD_DB_DEFINE_TABLE(OdDbLinetypeTable, OdDbLinetypeTableRecord)
OD_DB_DEFINE_TABLE(OdDbRegAppTable, OdDbRegAppTableRecord)

OdResult OdDbSymbolTableRecord::setName(const OdString& name) {
  assertWriteEnabled();
  if (name.isEmpty()) return eInvalidInput;
  m_name = name;
  return eOk;
}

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
