/*
 * Resolves an id to its object through the stub the id points to, which holds the handle, the
 * database, the erased flag and the object. The plain queries answer a null id with an empty
 * value. openObject sets the object's open mode and reports failure as a null pointer, while
 * safeOpenObject wraps it and throws instead.
 */
#include "DbObjectId.h"

#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbObject.h"

const OdDbObjectId OdDbObjectId::kNull;

bool OdDbObjectId::isErased() const {
  return m_stub && m_stub->erased;
}
OdDbHandle OdDbObjectId::getHandle() const {
  return m_stub ? m_stub->handle : OdDbHandle();
}
OdDbDatabase* OdDbObjectId::database() const {
  return m_stub ? m_stub->db : nullptr;
}
OdDbObject* OdDbObjectId::objectUnopened() const {
  return m_stub ? m_stub->object : nullptr;
}

OdDbObjectPtr OdDbObjectId::openObject(OdDb::OpenMode mode, bool openErased) const {
  if (!m_stub || !m_stub->object) return OdDbObjectPtr();
  if (m_stub->erased && !openErased) return OdDbObjectPtr();
  OdDbObject* obj = m_stub->object;
  // A second open for read keeps an open-for-write state.
  if (mode == OdDb::kForWrite && obj->openMode() != OdDb::kForWrite && obj->refusesOpenForWrite())
    obj->setOpenMode(OdDb::kForRead);
  else if (mode == OdDb::kForWrite)
    obj->setOpenMode(OdDb::kForWrite);
  else if (obj->openMode() == OdDb::kNotOpen)
    obj->setOpenMode(OdDb::kForRead);
  return OdDbObjectPtr(obj);
}

// The tests run from null id to erased to no object, so each failure gets its own error code. A
// caller asking for write may still receive an object open for read, if the object refuses
// writing.
OdDbObjectPtr OdDbObjectId::safeOpenObject(OdDb::OpenMode mode, bool openErased) const {
  if (!m_stub) throw OdError(eNullObjectId);
  if (m_stub->erased && !openErased) throw OdError(eWasErased, getHandle().ascii().toUtf8());
  OdDbObjectPtr p = openObject(mode, openErased);
  if (p.isNull()) throw OdError(eKeyNotFound, getHandle().ascii().toUtf8());
  return p;
}
