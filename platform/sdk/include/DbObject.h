#pragma once
// Handles, object ids and the database object.
#include <cstdint>
#include <map>

#include "CmColor.h"
#include "Ge.h"
#include "ResBuf.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbObject;
using OdDbObjectPtr = OdSmartPtr<OdDbObject>;

namespace OdDb {
enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };
}

class OD_SDK_API OdDbHandle {
 public:
  OdDbHandle() = default;
  OdDbHandle(std::uint64_t v) : m_v(v) {}
  // Hexadecimal digits, upper case, no leading zeros.
  OdString ascii() const;
  static bool fromAscii(const OdString& s, OdDbHandle& out);
  bool isNull() const { return m_v == 0; }
  operator std::uint64_t() const { return m_v; }

 private:
  std::uint64_t m_v = 0;
};

struct OdDbStub;

class OD_SDK_API OdDbObjectId {
 public:
  OdDbObjectId() = default;
  explicit OdDbObjectId(OdDbStub* s) : m_stub(s) {}
  static const OdDbObjectId kNull;

  bool isNull() const { return m_stub == nullptr; }
  bool isValid() const { return m_stub != nullptr; }
  bool isErased() const;
  OdDbHandle getHandle() const;
  OdDbDatabase* database() const;
  // Null when the id is null, the object is erased (unless openErased) or absent.
  OdDbObjectPtr openObject(OdDb::OpenMode mode = OdDb::kForRead, bool openErased = false) const;
  // Raises OdError when the object cannot be opened.
  OdDbObjectPtr safeOpenObject(OdDb::OpenMode mode = OdDb::kForRead, bool openErased = false) const;
  // The object without opening it (host and tests only).
  OdDbObject* objectUnopened() const;

  friend bool operator==(const OdDbObjectId& a, const OdDbObjectId& b) { return a.m_stub == b.m_stub; }
  friend bool operator!=(const OdDbObjectId& a, const OdDbObjectId& b) { return a.m_stub != b.m_stub; }
  friend bool operator<(const OdDbObjectId& a, const OdDbObjectId& b) { return a.m_stub < b.m_stub; }
  OdDbStub* stub() const { return m_stub; }

 private:
  OdDbStub* m_stub = nullptr;
};
using OdDbObjectIdArray = OdArray<OdDbObjectId>;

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
  void upgradeOpen();
  void downgradeOpen();
  // Raises OdError(eNotOpenForWrite) when the object is not open for write.
  void assertWriteEnabled() const;
  void assertReadEnabled() const;

  bool isErased() const;
  OdResult erase(bool erasing = true);

  // XData: the chain of one application, starting with its 1001 name; null when none.
  OdResBufPtr xData(const OdString& appName = OdString()) const;
  // A chain holding only the 1001 name removes the application's XData.
  OdResult setXData(const OdResBufPtr& chain);
  OdArray<OdString> xDataApps() const;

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
  void setAnnotative(bool on) { m_annotative = on; }

  // Database internals.
  void attachStub(OdDbStub* s) { m_pStub = s; }
  OdDbStub* stub() const { return m_pStub; }
  void setOpenMode(OdDb::OpenMode m) { m_mode = m; }

 protected:
  void traceCall(const char* what, const std::string& args = std::string()) const;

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
#define OD_DB_DEFINE_MEMBERS(Class, Parent)                                                        \
  OD_RX_DEFINE_QUERYX(Class, Parent)                                                               \
  OdRxObjectPtr Class::pseudoConstructor() {                                                       \
    return OdRxObjectPtr(static_cast<OdRxObject*>(new Class()), kOdRxObjAttach);                   \
  }                                                                                                \
  OD_RX_DEFINE_INIT(Class, Parent, #Class, &Class::pseudoConstructor)

#define OD_DB_DEFINE_MEMBERS_ABSTRACT(Class, Parent) \
  OD_RX_DEFINE_QUERYX(Class, Parent)                 \
  OdRxObjectPtr Class::pseudoConstructor() { return OdRxObjectPtr(); } \
  OD_RX_DEFINE_INIT(Class, Parent, #Class, nullptr)

// Makes a new object of a database class.
template <class T>
OdSmartPtr<T> odCreateObject() {
  return OdSmartPtr<T>(new T(), kOdRxObjAttach);
}

class OD_SDK_API OdDbDictionary : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbDictionary);

 public:
  static OdSmartPtr<OdDbDictionary> createObject() { return odCreateObject<OdDbDictionary>(); }
  OdDbObjectId getAt(const OdString& name) const;
  OdDbObjectPtr getAt(const OdString& name, OdDb::OpenMode mode) const;
  bool has(const OdString& name) const { return !getAt(name).isNull(); }
  OdDbObjectId setAt(const OdString& name, const OdDbObjectId& id);
  OdResult remove(const OdString& name);
  unsigned int numEntries() const { return m_entries.size(); }
  OdString nameAt(unsigned int i) const { return m_entries[i].first; }
  OdDbObjectId idAt(unsigned int i) const { return m_entries[i].second; }

 private:
  OdArray<std::pair<OdString, OdDbObjectId>> m_entries;
};
using OdDbDictionaryPtr = OdSmartPtr<OdDbDictionary>;
