#pragma once
// Database objects.
#include <map>
#include <string>

#include "DbObjectId.h"
#include "Ge.h"
#include "ResBuf.h"
#include "RxObject.h"

class OD_SDK_API OdDbObject : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(OdDbObject);

 public:
  OdDbObject();
  ~OdDbObject() override;

  // Reference counting: when only the database's reference is left, the object is closed.
  void addRef() override { ++m_nRefs; }
  void release() override;
  long numRefs() const override { return m_nRefs; }

  OdDbObjectId objectId() const;
  OdDbObjectId ownerId() const { return m_ownerId; }
  void setOwnerId(const OdDbObjectId& id) { m_ownerId = id; }
  OdDbHandle getDbHandle() const { return objectId().getHandle(); }
  OdDbDatabase* database() const;
  bool isDBRO() const { return m_pStub != nullptr; }

  // Open state. An object outside a database is always readable and writable.
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  OdDb::OpenMode openMode() const { return m_pStub ? m_mode : OdDb::kForWrite; }
  // An object that refuses to be opened for write (an entity on a locked layer) stays open for read: every write
  // check then refuses it, and reading goes on.
  void upgradeOpen();
  void downgradeOpen();
  virtual bool refusesOpenForWrite() const { return false; }
  // Raises OdError(eNotOpenForWrite) when the object is not open for write.
  void assertWriteEnabled() const;
  void assertReadEnabled() const;

  bool isErased() const;
  // Refused, with nothing changed, where subErase refuses.
  OdResult erase(bool erasing = true);

  // XData: the chain of one application, starting with its 1001 name; null when none.
  OdResBufPtr xData(const OdString& appName = OdString()) const;
  // A chain holding only the 1001 name removes the application's XData.
  OdResult setXData(const OdResBufPtr& chain);
  OdArray<OdString> xDataApps() const;
  // Transforms the XData of every application: world positions (1011) as points, distances (1041) by the
  // transform's scale.
  OdResult xDataTransformBy(const OdGeMatrix3d& xform);

  OdDbObjectId extensionDictionary() const { return m_extDict; }
  OdResult createExtensionDictionary();
  void setExtensionDictionary(const OdDbObjectId& id) { m_extDict = id; }

  // Fields by property name ("TEXT" for an object's text); a null id when there is none.
  OdDbObjectId getField(const OdString& propName) const;
  // Adds the field to the object's database, owned by the object.
  OdDbObjectId setField(const OdString& propName, OdDbObject* field);
  OdResult removeField(const OdString& propName);
  // The property names that have fields, in name order (host and tests only).
  OdArray<OdString> fieldNames() const {
    OdArray<OdString> names;
    for (const auto& f : m_fields) names.append(f.first);
    return names;
  }
  // Called when a field of the object re-evaluates; text classes show the new text.
  virtual void fieldTextChanged(const OdString& propName, const OdString& text);

  // Whether the annotation services treat the object as annotative.
  bool isAnnotative() const { return m_annotative; }
  // The annotation framework sets it on an object that is not open.
  void setAnnotative(bool on);

  // Database internals.
  void attachStub(OdDbStub* s) { m_pStub = s; }
  OdDbStub* stub() const { return m_pStub; }
  void setOpenMode(OdDb::OpenMode m) { m_mode = m; }

 protected:
  // The empty arguments made only for a trace: most setters pass here with none.
  void traceCall(const char* what) const {
    if (odTraceEnabled()) traceCall(what, std::string());
  }
  void traceCall(const char* what, const std::string& args) const;
  // Asked before the object is erased or unerased; a result other than eOk keeps it as it is.
  virtual OdResult subErase(bool erasing);

  // The writes of the SDK's setters. Each checks that the object is open for write, refuses a bad value with
  // OdError(eInvalidInput) before anything changes, records "Class::what(args) handle" in the trace and stores.
  template <class T, class V>
  void writeValue(const char* what, T& member, const V& value) {
    assertWriteEnabled();
    traceCall(what);
    member = value;
  }
  // A number that must be finite.
  void writeFinite(const char* what, double& member, double value);
  // A point with finite ordinates.
  void writePoint(const char* what, OdGePoint3d& member, const OdGePoint3d& point);
  // Stores the unit vector of a non-zero vector.
  void writeNormal(const char* what, OdGeVector3d& member, const OdGeVector3d& normal);
  // A code of an enumeration within lo..hi; the trace shows the code.
  template <class E>
  void writeEnum(const char* what, E& member, E value, E lo, E hi) {
    assertWriteEnabled();
    if (value < lo || value > hi) throw OdError(eInvalidInput, what);
    // The code's text is made only for a trace: a load sets every enumeration of every object.
    if (odTraceEnabled()) traceCall(what, std::to_string(static_cast<int>(value)));
    member = value;
  }

 private:
  long m_nRefs = 1;
  OdDbStub* m_pStub = nullptr;
  OdDb::OpenMode m_mode = OdDb::kNotOpen;
  OdDbObjectId m_ownerId;
  std::map<OdString, OdResBufPtr> m_xdata;
  OdArray<OdString> m_xdataOrder;
  OdDbObjectId m_extDict;
  std::map<OdString, OdDbObjectId> m_fields;
  bool m_annotative = false;
};

// A database object class with a constructor that makes a heap instance with reference count 1.
#define OD_DB_DEFINE_MEMBERS(Class, Parent)                                      \
  OD_RX_DEFINE_QUERYX(Class, Parent)                                             \
  OdRxObjectPtr Class::pseudoConstructor() {                                     \
    return OdRxObjectPtr(static_cast<OdRxObject*>(new Class()), kOdRxObjAttach); \
  }                                                                              \
  OD_RX_DEFINE_INIT(Class, Parent, #Class, &Class::pseudoConstructor)

#define OD_DB_DEFINE_MEMBERS_ABSTRACT(Class, Parent) \
  OD_RX_DEFINE_QUERYX(Class, Parent)                 \
  OdRxObjectPtr Class::pseudoConstructor() {         \
    return OdRxObjectPtr();                          \
  }                                                  \
  OD_RX_DEFINE_INIT(Class, Parent, #Class, nullptr)

// Makes a new object of a database class.
template <class T>
OdSmartPtr<T> odCreateObject() {
  return OdSmartPtr<T>(new T(), kOdRxObjAttach);
}
