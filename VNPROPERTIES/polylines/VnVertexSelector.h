#pragma once
// The vertex selector: an entity with a vertex list shows one "Vertex" row whose value numbers its selectable
// vertices 1 to N, and rows of the chosen vertex that take its 0-based index from the extra variant the host
// hands every per-vertex getter and setter. Polylines, meshes, splines and leaders use it.
#include "Db2dPolyline.h"
#include "module/VnPropertyPE.h"

// The list of the vertex numbers 1 to count, each the 32-bit integer as value and tag; the first vertex current,
// none (-1) in an empty list.
CVnVariant vnVertexList(int count);
// The chosen vertex: the extra variant's 32-bit integer, index 0 for any other variant.
int vnVertexIndex(const CVnVariant& extra);
// The selector's setter: the pick lives in the host, so it writes nothing and answers 5100.
int vnKeepVertexPick(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                     const CVnVariant& extra);

// "Vertex" over the count of selectable vertices of a T: a list with the vertex editor.
template <class T, int (*Count)(const T*)>
VnRow vnVertexRow(const char* category = "Geometry");
// "Vertex X", "Vertex Y" or "Vertex Z" of the chosen vertex, under "Geometry" with the vertex editor of the axis.
VnRow vnVertexOrdinateRow(VnAxis axis, VnGetMethod get, VnSetMethod set);
// "Start segment width" or "End segment width" of the segment that starts at the chosen vertex.
VnRow vnSegmentWidthRow(bool start, VnGetMethod get, VnSetMethod set);

// The selectable vertices of an owner's iterator, in order, erased ones passed over: how many the filter keeps,
// and the one it keeps at a 0-based index, open for read (null when the walk ends first, a negative index too).
template <class V, class Keep>
int vnCountVertices(OdDbObjectIterator* it, Keep keep);
template <class V, class Keep>
OdSmartPtr<V> vnVertexAt(OdDbObjectIterator* it, int index, Keep keep);

// A 2D polyline's selectable vertices: plain ones and spline control vertices, not the ones smoothing makes.
bool vnIsSelectable2dVertex(const OdDb2dVertex* vertex);
int vn2dVertexCount(const OdDb2dPolyline* pline);
OdDb2dVertexPtr vn2dVertexAt(const OdDb2dPolyline* pline, int index);

template <class T, int (*Count)(const T*)>
VnRow vnVertexRow(const char* category) {
  VnGetMethod get = [](OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    return vnGet<T>(o, [](T* p) { return vnVertexList(Count(p)); });
  };
  return vnRow(category, "Vertex", get, vnKeepVertexPick, L":/Geometry/Geometry_Vertex.png")
      .typed(CVnVariant::kCollection, CVnPropertyType::kVertexGUID);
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
