#pragma once
// Polygon meshes: M by N vertices, each a database object the mesh owns, with a closure and a surface density
// per direction and a surface-fit type. The vertex list may hold more than M x N vertices (a fitted surface's).
#include "DbObjectIterator.h"
#include "DbPolygonMeshVertex.h"

namespace OdDb {
// Int-based, so that a setter sees any other code and can refuse it.
enum PolyMeshType : int {
  kSimpleMesh = 0,
  kQuadSurfaceMesh = 5,
  kCubicSurfaceMesh = 6,
  kBezierSurfaceMesh = 8,
};
}  // namespace OdDb

class OD_SDK_API OdDbPolygonMesh : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbPolygonMesh);

 public:
  static OdSmartPtr<OdDbPolygonMesh> createObject() { return odCreateObject<OdDbPolygonMesh>(); }

  // Adds the vertex to the mesh's database, owned by the mesh, and answers its id. Raises
  // OdError(eNullObjectId) while the mesh is outside a database.
  OdDbObjectId appendVertex(OdDbPolygonMeshVertex* vertex, const OdDbHandle& handle = OdDbHandle());
  // From the first vertex, erased ones passed over.
  OdDbObjectIteratorPtr vertexIterator() const;
  // Every vertex id in order, erased ones included.
  const OdDbObjectIdArray& vertexIds() const { return m_vertices; }

  short mSize() const { return m_mSize; }
  void setMSize(short n);
  short nSize() const { return m_nSize; }
  void setNSize(short n);
  bool isMClosed() const { return m_mClosed; }
  void makeMClosed();
  void makeMOpen();
  bool isNClosed() const { return m_nClosed; }
  void makeNClosed();
  void makeNOpen();
  short mSurfaceDensity() const { return m_mDensity; }
  void setMSurfaceDensity(short density);
  short nSurfaceDensity() const { return m_nDensity; }
  void setNSurfaceDensity(short density);
  OdDb::PolyMeshType polyMeshType() const { return m_type; }
  // Stores the type and fits nothing. Raises OdError(eInvalidInput) for a code other than 0, 5, 6 and 8.
  void setPolyMeshType(OdDb::PolyMeshType type);

 private:
  OdDbObjectIdArray m_vertices = odSubObjectList();
  short m_mSize = 0, m_nSize = 0, m_mDensity = 6, m_nDensity = 6;
  bool m_mClosed = false, m_nClosed = false;
  OdDb::PolyMeshType m_type = OdDb::kSimpleMesh;
};
using OdDbPolygonMeshPtr = OdSmartPtr<OdDbPolygonMesh>;
