#include "DbObjectIterator.h"

#include <algorithm>

#include "DbDatabase.h"

namespace {
// Entries whose objects a walk asks for ahead of itself, and the bytes asked for of each: a vertex's or a face
// record's own members lie past the entity's.
constexpr int kAhead = 4;
constexpr int kBytes = 384;
}  // namespace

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

// A large selection finds an owner's sub-objects far from the cache, and a walk that opens each would wait on
// each in turn: when it opens one, the objects of the next few entries are asked for. A walk that only counts or
// steps opens none and asks for none.
void OdDbObjectIterator::prefetch() const {
  const int end = std::min(m_pos + 1 + kAhead, static_cast<int>(m_ids.size()));
  for (int i = std::max(m_pos + 1, m_prefetched); i < end; ++i)
    if (const OdDbStub* s = m_ids[i].stub(); s && s->object)
      for (int at = 0; at < kBytes; at += 64) __builtin_prefetch(reinterpret_cast<const char*>(s->object) + at);
  m_prefetched = std::max(m_prefetched, end);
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
  if (!done()) prefetch();
  OdDbObjectPtr o = objectId().openObject(mode, openErased);
  return OdDbEntity::cast(o.get());
}
