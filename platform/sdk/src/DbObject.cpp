#include <cstdio>

#include "DbDatabase.h"
#include "DbObject.h"
#include "DbSymbolTable.h"

const OdDbObjectId OdDbObjectId::kNull;

OdString OdDbHandle::ascii() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(m_v));
  return OdString(buf);
}

bool OdDbHandle::fromAscii(const OdString& s, OdDbHandle& out) {
  if (s.isEmpty() || s.getLength() > 16) return false;
  std::uint64_t v = 0;
  for (wchar_t c : s.str()) {
    int d;
    if (c >= L'0' && c <= L'9')
      d = c - L'0';
    else if (c >= L'a' && c <= L'f')
      d = c - L'a' + 10;
    else if (c >= L'A' && c <= L'F')
      d = c - L'A' + 10;
    else
      return false;
    v = v * 16 + static_cast<std::uint64_t>(d);
  }
  out = OdDbHandle(v);
  return true;
}

bool OdDbObjectId::isErased() const { return m_stub && m_stub->erased; }
OdDbHandle OdDbObjectId::getHandle() const { return m_stub ? m_stub->handle : OdDbHandle(); }
OdDbDatabase* OdDbObjectId::database() const { return m_stub ? m_stub->db : nullptr; }
OdDbObject* OdDbObjectId::objectUnopened() const { return m_stub ? m_stub->object : nullptr; }

OdDbObjectPtr OdDbObjectId::openObject(OdDb::OpenMode mode, bool openErased) const {
  if (!m_stub || !m_stub->object) return OdDbObjectPtr();
  if (m_stub->erased && !openErased) return OdDbObjectPtr();
  OdDbObject* obj = m_stub->object;
  // A second open for read keeps an open-for-write state.
  if (mode == OdDb::kForWrite)
    obj->setOpenMode(OdDb::kForWrite);
  else if (obj->openMode() == OdDb::kNotOpen)
    obj->setOpenMode(OdDb::kForRead);
  return OdDbObjectPtr(obj);
}

OdDbObjectPtr OdDbObjectId::safeOpenObject(OdDb::OpenMode mode, bool openErased) const {
  if (!m_stub) throw OdError(eNullObjectId);
  if (m_stub->erased && !openErased) throw OdError(eWasErased, getHandle().ascii().toUtf8());
  OdDbObjectPtr p = openObject(mode, openErased);
  if (p.isNull()) throw OdError(eKeyNotFound, getHandle().ascii().toUtf8());
  return p;
}

OD_DB_DEFINE_MEMBERS(OdDbObject, OdRxObject)

OdDbObject::OdDbObject() = default;
OdDbObject::~OdDbObject() = default;

void OdDbObject::release() {
  if (--m_nRefs == 0) {
    delete this;
    return;
  }
  // Only the database's reference is left: the last opener has let go.
  if (m_nRefs == 1 && m_pStub && m_pStub->object == this) m_mode = OdDb::kNotOpen;
}

OdDbObjectId OdDbObject::objectId() const { return OdDbObjectId(m_pStub); }
OdDbDatabase* OdDbObject::database() const { return m_pStub ? m_pStub->db : nullptr; }
bool OdDbObject::isReadEnabled() const { return !m_pStub || m_mode != OdDb::kNotOpen; }
bool OdDbObject::isWriteEnabled() const { return !m_pStub || m_mode == OdDb::kForWrite; }
void OdDbObject::upgradeOpen() {
  if (m_pStub && m_mode == OdDb::kNotOpen) throw OdError(eNotOpenForWrite, "upgradeOpen of a closed object");
  m_mode = OdDb::kForWrite;
}
void OdDbObject::downgradeOpen() {
  if (m_pStub && m_mode == OdDb::kForWrite) m_mode = OdDb::kForRead;
}
void OdDbObject::assertWriteEnabled() const {
  if (!isWriteEnabled()) throw OdError(eNotOpenForWrite, isA() ? isA()->name().toUtf8() : std::string());
}
void OdDbObject::assertReadEnabled() const {
  if (!isReadEnabled()) throw OdError(eNotOpenForWrite, "object not open");
}

bool OdDbObject::isErased() const { return m_pStub && m_pStub->erased; }

OdResult OdDbObject::erase(bool erasing) {
  assertWriteEnabled();
  if (!m_pStub) return eNullObjectId;
  m_pStub->erased = erasing;
  return eOk;
}

OdResBufPtr OdDbObject::xData(const OdString& appName) const {
  if (appName.isEmpty()) {
    OdResBufPtr head, tail;
    for (const auto& name : m_xdataOrder) {
      OdResBufPtr c = m_xdata.at(name)->copyChain();
      if (tail.isNull())
        head = c;
      else
        tail->setNext(c);
      tail = c->last();
    }
    return head;
  }
  auto it = m_xdata.find(appName);
  if (it == m_xdata.end()) return OdResBufPtr();
  return it->second->copyChain();
}

OdArray<OdString> OdDbObject::xDataApps() const { return m_xdataOrder; }

OdResult OdDbObject::setXData(const OdResBufPtr& chain) {
  assertWriteEnabled();
  if (chain.isNull()) return eInvalidInput;
  // A chain may hold several applications, each starting at its 1001 name.
  OdResBufPtr p = chain;
  if (p->restype() != OdResBuf::kDxfRegAppName) return eInvalidInput;
  OdDbDatabase* db = database();
  std::vector<std::pair<OdString, OdResBufPtr>> parts;
  while (!p.isNull()) {
    OdString app = p->getString();
    if (db) {
      OdSmartPtr<OdDbSymbolTable> t = OdDbSymbolTable::cast(db->getRegAppTableId().openObject().get());
      if (t.isNull() || !t->has(app)) return eRegappIdNotFound;
    }
    OdResBufPtr head = OdResBuf::newRb(OdResBuf::kDxfRegAppName, app);
    OdResBufPtr tail = head;
    p = p->next();
    while (!p.isNull() && p->restype() != OdResBuf::kDxfRegAppName) {
      OdResBufPtr n = p->copyChain();
      n->setNext(OdResBufPtr());
      tail = tail->setNext(n);
      p = p->next();
    }
    parts.emplace_back(app, head);
  }
  for (auto& part : parts) {
    bool exists = m_xdata.count(part.first) != 0;
    if (part.second->next().isNull()) {
      if (exists) {
        m_xdata.erase(part.first);
        for (unsigned i = 0; i < m_xdataOrder.size(); ++i)
          if (m_xdataOrder[i] == part.first) {
            m_xdataOrder.removeAt(i);
            break;
          }
      }
      continue;
    }
    if (!exists) m_xdataOrder.append(part.first);
    m_xdata[part.first] = part.second;
  }
  traceCall("setXData");
  return eOk;
}

OdResult OdDbObject::createExtensionDictionary() {
  if (!m_extDict.isNull()) return eOk;
  OdDbDatabase* db = database();
  if (!db) return eNullObjectId;
  auto dict = OdDbDictionary::createObject();
  m_extDict = db->addOdDbObject(dict.get(), objectId());
  return eOk;
}

OdDbObjectId OdDbObject::getField(const OdString& propName) const {
  auto it = m_fields.find(propName);
  return it == m_fields.end() ? OdDbObjectId() : it->second;
}

OdDbObjectId OdDbObject::setField(const OdString& propName, OdDbObject* field) {
  assertWriteEnabled();
  OdDbDatabase* db = database();
  if (!db || !field) throw OdError(eNullObjectId, "setField needs an object in a database");
  OdDbObjectId id = field->objectId();
  if (id.isNull()) id = db->addOdDbObject(field, objectId());
  m_fields[propName] = id;
  return id;
}

OdResult OdDbObject::removeField(const OdString& propName) {
  assertWriteEnabled();
  auto it = m_fields.find(propName);
  if (it == m_fields.end()) return eKeyNotFound;
  traceCall("removeField", propName.toUtf8());
  m_fields.erase(it);
  return eOk;
}

void OdDbObject::fieldTextChanged(const OdString&, const OdString&) {}

void OdDbObject::traceCall(const char* what, const std::string& args) const {
  if (!odTraceEnabled()) return;
  std::string cls = isA() ? isA()->name().toUtf8() : std::string("?");
  odTrace(cls + "::" + what + "(" + args + ") " + getDbHandle().ascii().toUtf8());
}

OD_DB_DEFINE_MEMBERS(OdDbDictionary, OdDbObject)

OdDbObjectId OdDbDictionary::getAt(const OdString& name) const {
  for (const auto& e : m_entries)
    if (e.first == name) return e.second;
  return OdDbObjectId();
}

OdDbObjectPtr OdDbDictionary::getAt(const OdString& name, OdDb::OpenMode mode) const {
  return getAt(name).openObject(mode);
}

OdDbObjectId OdDbDictionary::setAt(const OdString& name, const OdDbObjectId& id) {
  for (auto& e : m_entries)
    if (e.first == name) {
      e.second = id;
      return id;
    }
  m_entries.append({name, id});
  return id;
}

OdResult OdDbDictionary::remove(const OdString& name) {
  for (unsigned i = 0; i < m_entries.size(); ++i)
    if (m_entries[i].first == name) {
      m_entries.removeAt(i);
      return eOk;
    }
  return eKeyNotFound;
}
