/*
 * Finds the records of a table by folded name. m_ids lists them in table order, m_first maps a
 * folded name to the first position that has it, and m_next links each position to the next one of
 * the same name, so m_ids and m_next must grow together. Adding links a new position, and a rename
 * moves it to another chain.
 */
#include "DbSymbolTable.h"

#include "DbDatabase.h"

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbSymbolTable, OdDbObject)

OdDbObjectId OdDbSymbolTable::getAt(const OdString& name) const {
  // Folded into a kept text: a load looks up a name per reference it reads.
  thread_local std::wstring key;
  name.foldInto(key);
  return find(key);
}

OdDbObjectId OdDbSymbolTable::find(const std::wstring& key) const {
  const auto found = m_first.find(key);
  if (found == m_first.end()) return OdDbObjectId();
  // Erased records stay in their chain and are passed over, so they do not hide a later live
  // record of the same name.
  for (unsigned at = found->second; at != kNone; at = m_next[at]) {
    const OdDbObjectId& id = m_ids[at];
    if (id.objectUnopened() && !id.isErased()) return id;
  }
  return OdDbObjectId();
}

OdDbObjectPtr OdDbSymbolTable::getAt(const OdString& name, OdDb::OpenMode mode) const {
  return getAt(name).openObject(mode);
}

OdDbObjectId OdDbSymbolTable::add(OdDbSymbolTableRecord* record, const OdDbHandle& handle) {
  if (!record || !record->isKindOf(recordClass())) throw OdError(eNotThatKindOfClass);
  if (record->getName().isEmpty()) throw OdError(eInvalidInput, "a record needs a name");
  std::wstring key = record->getName().folded();
  // Only a live record blocks a name; the name of an erased one can be used again.
  if (!find(key).isNull()) throw OdError(eDuplicateKey, record->getName().toUtf8());
  OdDbDatabase* db = database();
  if (!db) throw OdError(eNullObjectId, "table outside a database");
  OdDbObjectId id = db->addOdDbObject(record, objectId(), handle);
  // link writes m_next at the new position, so the entry must exist first.
  m_next.push_back(kNone);
  link(m_ids.append(id), key);
  record->setDatabaseDefaults(db);
  return id;
}

// Each chain holds its positions in table order, so getAt finds the first record of a name as a walk of the table
// would.
void OdDbSymbolTable::link(unsigned at, const std::wstring& key) {
  auto [first, fresh] = m_first.try_emplace(key, at);
  if (fresh) return;
  // The slot is whichever link must change, the map value or an m_next entry, so the head needs no
  // special case. Putting 5 into the chain 2, 7 stops at m_next[2] and gives 2, 5, 7.
  unsigned* slot = &first->second;
  while (*slot != kNone && *slot < at) slot = &m_next[*slot];
  m_next[at] = *slot;
  *slot = at;
}

void OdDbSymbolTable::unlink(unsigned at, const std::wstring& key) {
  const auto first = m_first.find(key);
  if (first == m_first.end()) return;
  unsigned* slot = &first->second;
  while (*slot != kNone && *slot != at) slot = &m_next[*slot];
  if (*slot == kNone) return;
  *slot = m_next[at];
  m_next[at] = kNone;
  if (first->second == kNone) m_first.erase(first);
}

void OdDbSymbolTable::recordRenamed(const OdDbSymbolTableRecord& record, const OdString& oldName) {
  std::wstring was = oldName.folded(), now = record.getName().folded();
  if (was == now) return;
  const OdDbObjectId id = record.objectId();
  const auto first = m_first.find(was);
  if (first == m_first.end()) return;
  unsigned at = first->second;
  while (at != kNone && m_ids[at] != id) at = m_next[at];
  // A record that names this table its owner without being one of its records.
  if (at == kNone) return;
  // Unlink first: a position has one m_next entry, and linking it to the new chain would overwrite
  // the way on through the old one.
  unlink(at, was);
  link(at, now);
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
