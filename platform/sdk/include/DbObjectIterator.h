#pragma once
// Iterators over an owner's sub-objects.
#include "DbEntity.h"

// Walks the ids of an owner's sub-objects in order: the owner's own list, which the iterator keeps alive with its
// owner, so that making one copies nothing.
class OD_SDK_API OdDbObjectIterator : public OdRxObject {
 public:
  OdDbObjectIterator(const OdDbObject* owner, const OdDbObjectIdArray& ids);
  // ids: a member of owner.
  static OdSmartPtr<OdDbObjectIterator> createObject(const OdDbObject* owner, const OdDbObjectIdArray& ids);

  // To the first (or last) entry; erased entries are passed over when skipErased.
  void start(bool atBeginning = true, bool skipErased = true);
  // Past the last (or before the first) entry.
  bool done() const { return m_pos < 0 || m_pos >= static_cast<int>(m_ids.size()); }
  void step(bool forward = true, bool skipErased = true);
  // The null id when done.
  OdDbObjectId objectId() const { return done() ? OdDbObjectId() : m_ids[m_pos]; }
  // The entry opened; null when done or when it cannot be opened.
  OdSmartPtr<OdDbEntity> entity(OdDb::OpenMode mode = OdDb::kForRead, bool openErased = false) const;

  void addRef() override { ++m_nRefs; }
  void release() override {
    if (--m_nRefs == 0) delete this;
  }
  long numRefs() const override { return m_nRefs; }

 private:
  void skip(int delta, bool skipErased);
  void prefetch() const;
  OdSmartPtr<OdDbObject> m_owner;
  const OdDbObjectIdArray& m_ids;
  int m_pos = 0;
  mutable int m_prefetched = 0;  // entries below it are asked for already
  long m_nRefs = 1;
};
using OdDbObjectIteratorPtr = OdSmartPtr<OdDbObjectIterator>;
