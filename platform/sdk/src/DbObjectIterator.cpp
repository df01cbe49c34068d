#include "DbObjectIterator.h"

OdDbObjectIterator::OdDbObjectIterator(const OdDbObject* owner, const OdDbObjectIdArray& ids)
    : m_owner(const_cast<OdDbObject*>(owner)), m_ids(ids) {}

OdDbObjectIteratorPtr OdDbObjectIterator::createObject(const OdDbObject* owner, const OdDbObjectIdArray& ids) {
  OdDbObjectIteratorPtr it(new OdDbObjectIterator(owner, ids), kOdRxObjAttach);
  it->start();
  return it;
}

void OdDbObjectIterator::skip(int delta, bool skipErased) {
  while (!done() && skipErased && m_ids[m_pos].isErased()) m_pos += delta;
}

void OdDbObjectIterator::start(bool atBeginning, bool skipErased) {
  m_pos = atBeginning ? 0 : static_cast<int>(m_ids.size()) - 1;
  skip(atBeginning ? 1 : -1, skipErased);
}

void OdDbObjectIterator::step(bool forward, bool skipErased) {
  if (done()) return;
  m_pos += forward ? 1 : -1;
  skip(forward ? 1 : -1, skipErased);
}

OdSmartPtr<OdDbEntity> OdDbObjectIterator::entity(OdDb::OpenMode mode, bool openErased) const {
  OdDbObjectPtr o = objectId().openObject(mode, openErased);
  return OdDbEntity::cast(o.get());
}
