#pragma once
// The coordinate rows that polyface and polygon meshes share: the chosen vertex is reached by stepping the mesh's
// record sequence from the first record as many times as the index says (a negative index steps not at all), and
// shown in the working plane of the vertex's own database. An index that reaches no vertex record shows nothing
// and takes no value.
#include <type_traits>

#include "DbObjectIterator.h"
#include "DbPolyFaceMesh.h"
#include "module/VnVertexSelector.h"

template <class T, class V>
struct VnMeshVertexRows {
  static OdSmartPtr<V> vertexAt(const T* mesh, const CVnVariant& extra, OdDb::OpenMode mode) {
    OdDbObjectIteratorPtr it = mesh->vertexIterator();
    for (int k = vnVertexIndex(extra); k > 0 && !it->done(); --k) it->step();
    if (it->done()) return OdSmartPtr<V>();
    OdDbObjectPtr record = it->objectId().openObject(mode);
    return V::cast(record.get());
  }
  // The vertices the "Vertex" list numbers: every vertex record of the sequence, counted without opening any.
  // A polyface mesh keeps its vertex records ahead of its face records and counts them; a polygon mesh holds
  // vertex records only.
  static int count(const T* mesh) {
    if constexpr (std::is_same_v<T, OdDbPolyFaceMesh>) {
      return mesh->numVertices();
    } else {
      int n = 0;
      for (OdDbObjectIteratorPtr it = mesh->vertexIterator(); !it->done(); it->step()) ++n;
      return n;
    }
  }
  // The chosen vertex's position, found once per request while the mesh is open for read only: the three
  // ordinate rows ask for the same vertex, and a large selection finds each vertex record out of the cache.
  struct Kept {
    unsigned long long request = 0;
    const T* mesh = nullptr;
    int index = 0;
    bool found = false;
    OdGePoint3d position;
  };
  static Kept& kept() {
    static Kept k;
    return k;
  }
  static const OdGePoint3d* positionAt(T* mesh, const CVnVariant& extra) {
    Kept& k = kept();
    const int index = vnVertexIndex(extra);
    const unsigned long long request = vnRequest();
    const bool readOnly = mesh->openMode() == OdDb::kForRead;
    if (!readOnly || k.request == 0 || k.request != request || k.mesh != mesh || k.index != index) {
      k.request = 0;
      OdSmartPtr<V> v = vertexAt(mesh, extra, OdDb::kForRead);
      k.found = !v.isNull() && v->isReadEnabled();
      if (k.found) k.position = v->position();
      if (readOnly) {
        k.request = request;
        k.mesh = mesh;
        k.index = index;
      }
    }
    return k.found ? &k.position : nullptr;
  }
  template <int A>
  static CVnVariant get(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
    return vnGet<T>(o, [&](T* p) {
      const OdGePoint3d* at = positionAt(p, extra);
      return at ? vnWorkingPlaneOrdinate(p, *at, A) : CVnVariant();
    });
  }
  // The mesh is the object the palette writes, so it must be open for write as well as the vertex.
  template <int A>
  static int set(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant& extra) {
    // A write moves the vertex the kept position was read from.
    kept().request = 0;
    return vnSet<T>(o, value, CVnVariant::kDouble, [&](T* p) {
      OdSmartPtr<V> v = vertexAt(p, extra, OdDb::kForWrite);
      return vnSetWorkingPlaneOrdinate<V>(v.get(), value, A, &V::position, &V::setPosition);
    });
  }
  // "Vertex", then "Vertex X", "Vertex Y" and "Vertex Z".
  static VnRow listRow() { return vnVertexRow<T, count>(); }
  template <VnAxis A>
  static VnRow ordinateRow() {
    return vnVertexOrdinateRow(A, get<A>, set<A>);
  }
};

// A vertex in a mesh listing: the heading line alone, the record's handle and its position as stored.
template <class V>
void vnPrintMeshVertex(VnPrintOut& out, const char* heading, const V* v) {
  out.context().PrintString(vnTr("info_items", heading));
  out.text("Handle", CVnString(v->getDbHandle().ascii()));
  out.point("at point", v->position());
}
