#pragma once
// Object ids: an object of a database, open or not.
#include "DbHandle.h"
#include "OdArray.h"
#include "OdaDefs.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbObject;
using OdDbObjectPtr = OdSmartPtr<OdDbObject>;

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

// An owner's list of its sub-objects, made with room for a few with the owner: it then lies beside the owner in
// memory, and a large selection reads it with the owner's own cache lines.
inline OdDbObjectIdArray odSubObjectList() {
  return OdDbObjectIdArray(8);
}
