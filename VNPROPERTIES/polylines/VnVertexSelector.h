#pragma once
// The vertex selector: an entity with a vertex list shows one "Vertex" row whose value numbers its selectable
// vertices 1 to N, and rows of the chosen vertex that take its 0-based index from the extra variant the host
// hands every per-vertex getter and setter. Polylines, meshes, splines and leaders use it.
#include <vector>

#include "Db2dPolyline.h"
#include "module/VnPropertyPE.h"

// The list of count vertex numbers from first on (1 to N for vertex lists, 0 to 3 for the corners of faces, solids
// and traces), each the 32-bit integer as value and tag; the first vertex current, none (-1) in an empty list.
CVnVariant vnVertexList(int count, int first = 1);
// The chosen vertex: the extra variant's 32-bit integer, index 0 for any other variant.
int vnVertexIndex(const CVnVariant& extra);
// The selector's setter: the pick lives in the host, so it writes nothing and answers 5100.
int vnKeepVertexPick(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                     const CVnVariant& extra);

// The corner lists of faces, 2D solids and traces: the four corners numbered 0 to 3 (value and tag), the first
// current.
CVnVariant vnCornerList();
// The chosen corner: the extra variant's 32-bit integer, index 0 for any other variant; an index outside 0 to 3
// (a negative one too) names the last corner.
int vnCornerIndex(const CVnVariant& extra);
// The corners a whole list sets, in world coordinates: at most the first four elements. False, and nothing to
// write, unless the value is a list and every element read holds a 3D point.
bool vnCornersOfList(const CVnVariant& list, std::vector<OdGePoint3d>& corners);

// "Vertex" over the count of selectable vertices of a T: a list with the vertex editor.
template <class T, int (*Count)(const T*)>
VnRow vnVertexRow(const char* category = "Geometry");
// "Vertex X", "Vertex Y" or "Vertex Z" of the chosen vertex, under "Geometry" with the vertex editor of the axis;
// a class may name it otherwise (the leader's "Vertex x").
VnRow vnVertexOrdinateRow(VnAxis axis, VnGetMethod get, VnSetMethod set, const char* name = nullptr);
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
