/*
 * Implements chains of typed values linked through m_next and kept alive by reference counts. A
 * group code decides, through kindOf, which kind of value a node carries. The makers build single
 * nodes, while copying, comparing and freeing work on the whole chain from the node they are
 * called on. Object ids travel as handle text and are looked up in a database only when read.
 */
#include "ResBuf.h"

#include "DbDatabase.h"

OD_RX_DEFINE_QUERYX(OdResBuf, OdRxObject)
OdRxObjectPtr OdResBuf::pseudoConstructor() {
  return OdRxObjectPtr(new OdResBuf(), kOdRxObjAttach);
}
OD_RX_DEFINE_INIT(OdResBuf, OdRxObject, "OdResBuf", &OdResBuf::pseudoConstructor)

OdResBuf::DataKind OdResBuf::kindOf(int t) {
  if (t == kDxfXdHandle) return kHandle;
  if (t >= 1000 && t <= 1004) return kString;
  if (t >= 1010 && t <= 1013) return kPoint;
  if (t >= 1040 && t <= 1042) return kDouble;
  // The named codes are tested ahead of the wider ranges below, so one that falls in such a range
  // keeps its own kind.
  if (t == kDxfXdInteger16) return kInt16;
  if (t == kDxfXdInteger32) return kInt32;
  // Xrecord codes follow the drawing format's ranges.
  if ((t >= 0 && t <= 9) || (t >= 300 && t <= 309)) return kString;
  if (t >= 10 && t <= 39) return kPoint;
  if ((t >= 40 && t <= 59) || (t >= 140 && t <= 149)) return kDouble;
  if ((t >= 60 && t <= 79) || (t >= 170 && t <= 179) || (t >= 270 && t <= 289)) return kInt16;
  if ((t >= 90 && t <= 99) || (t >= 1060 && t <= 1071)) return kInt32;
  if (t >= 320 && t <= 369) return kHandle;
  return kNone;
}

OdResBufPtr OdResBuf::newRb(int restype) {
  OdResBufPtr p(new OdResBuf(), kOdRxObjAttach);
  p->m_type = restype;
  return p;
}
// The overload alone picks the field that is filled; restype is not checked against it, so the
// caller must pass a matching code.
OdResBufPtr OdResBuf::newRb(int restype, const OdString& s) {
  auto p = newRb(restype);
  p->m_string = s;
  return p;
}
OdResBufPtr OdResBuf::newRb(int restype, double d) {
  auto p = newRb(restype);
  p->m_double = d;
  return p;
}
OdResBufPtr OdResBuf::newRb(int restype, int i) {
  auto p = newRb(restype);
  p->m_int = i;
  return p;
}
OdResBufPtr OdResBuf::newRb(int restype, const OdGePoint3d& pt) {
  auto p = newRb(restype);
  p->m_point = pt;
  return p;
}

OdResBufPtr OdResBuf::last() const {
  OdResBufPtr p(const_cast<OdResBuf*>(this));
  while (!p->m_next.isNull()) p = p->m_next;
  return p;
}

// The copy shares no nodes with the source and starts at this node, not at the head of a chain
// that leads to it.
OdResBufPtr OdResBuf::copyChain() const {
  OdResBufPtr head, tail;
  for (const OdResBuf* s = this; s; s = s->m_next.get()) {
    OdResBufPtr n = newRb(s->m_type);
    n->m_string = s->m_string;
    n->m_double = s->m_double;
    n->m_int = s->m_int;
    n->m_point = s->m_point;
    if (tail.isNull())
      head = n;
    else
      tail->m_next = n;
    tail = n;
  }
  return head;
}

// Chains must match in length and order. Every value field is compared whatever the type, and
// doubles exactly, without tolerance.
bool OdResBuf::isEqualTo(const OdResBuf& o) const {
  const OdResBuf* a = this;
  const OdResBuf* b = &o;
  while (a && b) {
    if (a->m_type != b->m_type || a->m_string != b->m_string || a->m_double != b->m_double || a->m_int != b->m_int ||
        a->m_point != b->m_point)
      return false;
    a = a->m_next.get();
    b = b->m_next.get();
  }
  return a == nullptr && b == nullptr;
}

// Frees the chain in a loop, since deleting through nested links could exhaust the stack on a long
// chain.
void OdResBuf::release() {
  if (--m_nRefs != 0) return;
  OdResBuf* p = this;
  while (p) {
    // Detaching takes over the link's reference, so deleting p leaves next alone and its count is
    // lowered by hand. In A-B-C with C also held elsewhere, releasing A frees A and B and leaves
    // C.
    OdResBuf* next = p->m_next.detach();
    delete p;
    p = next && --next->m_nRefs == 0 ? next : nullptr;
  }
}

OdDbObjectId OdResBuf::getObjectId(OdDbDatabase* db) const {
  OdDbHandle h;
  if (!db || kindOf(m_type) != kHandle || !OdDbHandle::fromAscii(m_string, h)) return OdDbObjectId();
  return db->getOdDbObjectId(h);
}

void OdResBuf::setObjectId(const OdDbObjectId& id) {
  // The type is left alone, so getObjectId reads this back only on a node with a handle code.
  m_string = id.getHandle().ascii();
}
