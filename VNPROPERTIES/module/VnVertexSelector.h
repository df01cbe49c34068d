#pragma once
// The vertex selector: an entity with a vertex list shows one "Vertex" row whose value numbers its selectable
// vertices 1 to N, and rows of the chosen vertex that take its 0-based index from the extra variant the host
// hands every per-vertex getter and setter. Polylines, meshes, splines and leaders use it.
#include "DbObjectIterator.h"
#include "module/VnPointRows.h"

// The list of count vertex numbers from first on (1 to N for vertex lists, 0 to 3 for the corners of faces, solids
// and traces), each the 32-bit integer as value and tag; the first vertex current, none (-1) in an empty list.
CVnVariant vnVertexList(int count, int first = 1);
// The chosen vertex: the extra variant's 32-bit integer, index 0 for any other variant.
int vnVertexIndex(const CVnVariant& extra);
// The selector's setter: the pick lives in the host, so it writes nothing and answers 5100.
int vnKeepVertexPick(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                     const CVnVariant& extra);

// "Vertex" over the count of selectable vertices of a T: a list with the vertex editor.
template <class T, int (*Count)(const T*)>
VnRow vnVertexRow(const char* category = "Geometry");
// "Vertex X", "Vertex Y" or "Vertex Z" of the chosen vertex, under "Geometry" with the vertex editor of the axis;
// a class may name it otherwise (the leader's "Vertex x").
VnRow vnVertexOrdinateRow(VnAxis axis, VnGetMethod get, VnSetMethod set, const char* name = nullptr);
// The same over the accessors of the point at an index (Index: the vertex index of the extra variant unless given).
template <class T, VnPointRead<T> Read, VnPointWrite<T> Write, VnAxis A, VnIndexOf Index = vnVertexIndex>
VnRow vnVertexOrdinateRow() {
  return vnVertexOrdinateRow(A, vnframe::getIndexedOrdinate<T, Read, A, Index>,
                             vnframe::setIndexedOrdinate<T, Read, Write, A, Index>);
}

// The selectable vertices of an owner's iterator, in order, erased ones passed over: how many the filter keeps,
// and the one it keeps at a 0-based index, open for read (null when the walk ends first, a negative index too).
template <class V, class Keep>
int vnCountVertices(OdDbObjectIterator* it, Keep keep);
template <class V, class Keep>
OdSmartPtr<V> vnVertexAt(OdDbObjectIterator* it, int index, Keep keep);

template <class T, int (*Count)(const T*)>
VnRow vnVertexRow(const char* category) {
  VnGetMethod get = [](OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    return vnGet<T>(o, [](T* p) { return vnVertexList(Count(p)); });
  };
  return vnRow(category, "Vertex", get, vnKeepVertexPick, L":/Geometry/Geometry_Vertex.png")
      .typed(kVnTypeCollection, CVnPropertyType::kVertexGUID);
}

template <class V, class Keep>
int vnCountVertices(OdDbObjectIterator* it, Keep keep) {
  int n = 0;
  for (; !it->done(); it->step()) {
    OdSmartPtr<V> v = V::cast(it->entity(OdDb::kForRead).get());
    if (!v.isNull() && keep(v.get())) ++n;
  }
  return n;
}

template <class V, class Keep>
OdSmartPtr<V> vnVertexAt(OdDbObjectIterator* it, int index, Keep keep) {
  if (index < 0) return OdSmartPtr<V>();
  for (int n = 0; !it->done(); it->step()) {
    OdSmartPtr<V> v = V::cast(it->entity(OdDb::kForRead).get());
    if (v.isNull() || !keep(v.get())) continue;
    if (n++ == index) return v;
  }
  return OdSmartPtr<V>();
}
