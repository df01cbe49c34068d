/*
 * Implements what database objects share: reference counting, the open mode, erasing, extended
 * data, fields and the checked write helpers. An object with a stub belongs to the database's
 * bookkeeping and must be open for write before assertWriteEnabled lets a change through; one
 * without a stub may be read and written freely. The helpers check the mode, then the value, then
 * trace, and assign last, so a refused value leaves the member as it was. Extended data lives in a
 * map by application name, with a separate list that keeps the order of the names.
 */
#include "DbObject.h"

#include <cmath>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbSymbolTable.h"

OD_DB_DEFINE_MEMBERS(OdDbObject, OdRxObject)

OdDbObject::OdDbObject() = default;
OdDbObject::~OdDbObject() = default;

void OdDbObject::release() {
  // Nothing may touch a member after the delete, hence the return before the mode is looked at.
  if (--m_nRefs == 0) {
    delete this;
    return;
  }
  // Only the database's reference is left: the last opener has let go.
  if (m_nRefs == 1 && m_pStub && m_pStub->object == this) m_mode = OdDb::kNotOpen;
}

OdDbObjectId OdDbObject::objectId() const {
  return OdDbObjectId(m_pStub);
}
OdDbDatabase* OdDbObject::database() const {
  return m_pStub ? m_pStub->db : nullptr;
}
bool OdDbObject::isReadEnabled() const {
  // An object without a stub has no open state to respect and counts as readable.
  return !m_pStub || m_mode != OdDb::kNotOpen;
}
bool OdDbObject::isWriteEnabled() const {
  return !m_pStub || m_mode == OdDb::kForWrite;
}
void OdDbObject::upgradeOpen() {
  if (m_pStub && m_mode == OdDb::kNotOpen) throw OdError(eNotOpenForWrite, "upgradeOpen of a closed object");
  // A refusal is silent: the mode stays kForRead, and the next assertWriteEnabled throws.
  if (m_pStub && m_mode == OdDb::kForRead && refusesOpenForWrite()) return;
  m_mode = OdDb::kForWrite;
}
void OdDbObject::downgradeOpen() {
  if (m_pStub && m_mode == OdDb::kForWrite) m_mode = OdDb::kForRead;
}
// Read from the members rather than through isWriteEnabled and database: every setter of every object passes here.
void OdDbObject::assertWriteEnabled() const {
  OdDbStub* stub = m_pStub;
  if (!stub) return;
  if (m_mode != OdDb::kForWrite) throw OdError(eNotOpenForWrite, isA() ? isA()->name().toUtf8() : std::string());
  // The database hears of the write before the member changes, and also when the helper then
  // rejects the value.
  if (stub->db) stub->db->noteWrite(stub);
}
void OdDbObject::setAnnotative(bool on) {
  if (OdDbDatabase* db = database()) db->noteWrite(m_pStub);
  m_annotative = on;
}
void OdDbObject::assertReadEnabled() const {
  if (!isReadEnabled()) throw OdError(eNotOpenForWrite, "object not open");
}

bool OdDbObject::isErased() const {
  return m_pStub && m_pStub->erased;
}

// Erasing only sets a flag on the stub; the object stays in memory, and erase(false) clears the
// flag again. subErase runs first, so an override can veto by returning anything but eOk.
OdResult OdDbObject::erase(bool erasing) {
  assertWriteEnabled();
  if (!m_pStub) return eNullObjectId;
  if (const OdResult r = subErase(erasing); r != eOk) return r;
  m_pStub->erased = erasing;
  return eOk;
}
OdResult OdDbObject::subErase(bool) {
  return eOk;
}

// An empty name joins the data of all applications into one chain, in the order of m_xdataOrder.
// Copies are handed out, so linking them together or editing them leaves the stored chains alone.
OdResBufPtr OdDbObject::xData(const OdString& appName) const {
  if (appName.isEmpty()) {
    OdResBufPtr head, tail;
    for (const auto& name : m_xdataOrder) {
      OdResBufPtr c = m_xdata.at(name)->copyChain();
      if (tail.isNull())
        head = c;
      else
        tail->setNext(c);
      // The next application must be hooked to the end of this copy, not to its head.
      tail = c->last();
    }
    return head;
  }
  auto it = m_xdata.find(appName);
  if (it == m_xdata.end()) return OdResBufPtr();
  return it->second->copyChain();
}

// Changes the stored chains in place: world points take the whole transform, distances only its
// scale factor, and other values stay. With a scale of 2, a distance of 3 becomes 6.
OdResult OdDbObject::xDataTransformBy(const OdGeMatrix3d& xform) {
  assertWriteEnabled();
  traceCall("xDataTransformBy");
  const double scale = xform.scale();
  for (auto& app : m_xdata)
    for (OdResBufPtr rb = app.second; !rb.isNull(); rb = rb->next()) {
      if (rb->restype() == OdResBuf::kDxfXdWorldXCoord) {
        OdGePoint3d p = rb->getPoint3d();
        rb->setPoint3d(p.transformBy(xform));
      } else if (rb->restype() == OdResBuf::kDxfXdDist) {
        rb->setDouble(rb->getDouble() * scale);
      }
    }
  return eOk;
}

OdArray<OdString> OdDbObject::xDataApps() const {
  return m_xdataOrder;
}

// Works in two passes: the first splits the chain by application and checks each name, the second
// stores the parts. An unregistered name therefore returns before anything stored has changed,
// even if it comes last in the chain.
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
    // Names can be checked against the registered applications only when there is a database;
    // without one they are taken as given.
    if (db) {
      OdSmartPtr<OdDbSymbolTable> t = OdDbSymbolTable::cast(db->getRegAppTableId().openObject().get());
      if (t.isNull() || !t->has(app)) return eRegappIdNotFound;
    }
    OdResBufPtr head = OdResBuf::newRb(OdResBuf::kDxfRegAppName, app);
    OdResBufPtr tail = head;
    p = p->next();
    while (!p.isNull() && p->restype() != OdResBuf::kDxfRegAppName) {
      // One node at a time: copying the rest of the chain for every pair would take quadratic time.
      OdResBufPtr n = OdResBuf::newRb(p->restype());
      n->setString(p->getString());
      n->setDouble(p->getDouble());
      n->setInt32(p->getInt32());
      n->setPoint3d(p->getPoint3d());
      tail = tail->setNext(n);
      p = p->next();
    }
    parts.emplace_back(app, head);
  }
  for (auto& part : parts) {
    bool exists = m_xdata.count(part.first) != 0;
    // A name with no values after it removes that application's data. For a chain of A, a value,
    // then B alone, A is stored and B is dropped from both the map and the order list.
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
    // Only a new name joins the order list, so replaced data keeps its old place and no name is
    // listed twice.
    if (!exists) m_xdataOrder.append(part.first);
    m_xdata[part.first] = part.second;
  }
  traceCall("setXData");
  return eOk;
}

OdResult OdDbObject::createExtensionDictionary() {
  // A second call succeeds and keeps the dictionary already there.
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
  // A field that has no id yet is added to the database with this object as its owner; one that
  // has an id keeps it. An earlier field under the same name is replaced in the map.
  if (id.isNull()) id = db->addOdDbObject(field, objectId());
  m_fields[propName] = id;
  return id;
}

OdResult OdDbObject::removeField(const OdString& propName) {
  assertWriteEnabled();
  auto it = m_fields.find(propName);
  if (it == m_fields.end()) return eKeyNotFound;
  traceCall("removeField", propName.toUtf8());
  // Only the link by name goes; the field object itself is not erased here.
  m_fields.erase(it);
  return eOk;
}

void OdDbObject::fieldTextChanged(const OdString&, const OdString&) {}

namespace {
bool isFinite(const OdGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
}  // namespace

void OdDbObject::writeFinite(const char* what, double& member, double value) {
  assertWriteEnabled();
  if (!std::isfinite(value)) throw OdError(eInvalidInput, "non-finite value");
  traceCall(what);
  member = value;
}

void OdDbObject::writePoint(const char* what, OdGePoint3d& member, const OdGePoint3d& point) {
  assertWriteEnabled();
  if (!isFinite(point)) throw OdError(eInvalidInput, "non-finite point");
  traceCall(what);
  member = point;
}

void OdDbObject::writeNormal(const char* what, OdGeVector3d& member, const OdGeVector3d& normal) {
  assertWriteEnabled();
  if (normal.isZeroLength()) throw OdError(eInvalidInput, "zero normal");
  traceCall(what);
  // The unit vector is stored, so (0, 0, 2) becomes (0, 0, 1); a zero vector has no direction and
  // was refused above.
  member = normal.normal();
}

void OdDbObject::traceCall(const char* what, const std::string& args) const {
  // Leaves before any string is built, as every helper call passes here even with tracing off.
  if (!odTraceEnabled()) return;
  std::string cls = isA() ? isA()->name().toUtf8() : std::string("?");
  odTrace(cls + "::" + what + "(" + args + ") " + getDbHandle().ascii().toUtf8());
}
