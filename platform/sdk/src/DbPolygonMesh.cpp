/*
 * Keeps a polygon mesh as a list of vertex ids plus its M and N sizes, closed flags, surface
 * densities and type. Vertices are database objects owned by the mesh, so the mesh must itself be
 * in a database before the first is appended. The list holds them in the order of the calls, and
 * the iterator walks that same list.
 */
#include "DbPolygonMesh.h"

#include "DbDatabase.h"

OD_DB_DEFINE_MEMBERS(OdDbPolygonMeshVertex, OdDbVertex)
OD_DB_DEFINE_MEMBERS(OdDbPolygonMesh, OdDbEntity)

void OdDbPolygonMeshVertex::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}

OdDbObjectId OdDbPolygonMesh::appendVertex(OdDbPolygonMeshVertex* vertex, const OdDbHandle& handle) {
  assertWriteEnabled();
  if (!vertex) throw OdError(eNullPtr);
  OdDbDatabase* db = database();
  // The vertex needs an owner id and a database to be added to, and a mesh outside a database has
  // neither.
  if (!db) throw OdError(eNullObjectId, "a polygon mesh takes vertices once it is in a database");
  traceCall("appendVertex");
  vertex->setDatabaseDefaults(db);
  OdDbObjectId id = db->addOdDbObject(vertex, objectId(), handle);
  // The id exists only once the database has taken the vertex, so the list grows last.
  m_vertices.append(id);
  return id;
}

OdDbObjectIteratorPtr OdDbPolygonMesh::vertexIterator() const {
  return OdDbObjectIterator::createObject(this, m_vertices);
}

void OdDbPolygonMesh::setMSize(short n) {
  writeValue("setMSize", m_mSize, n);
}
void OdDbPolygonMesh::setNSize(short n) {
  writeValue("setNSize", m_nSize, n);
}
void OdDbPolygonMesh::makeMClosed() {
  // Open and closed are one flag per direction, so makeMOpen simply undoes this.
  writeValue("makeMClosed", m_mClosed, true);
}
void OdDbPolygonMesh::makeMOpen() {
  writeValue("makeMOpen", m_mClosed, false);
}
void OdDbPolygonMesh::makeNClosed() {
  writeValue("makeNClosed", m_nClosed, true);
}
void OdDbPolygonMesh::makeNOpen() {
  writeValue("makeNOpen", m_nClosed, false);
}
void OdDbPolygonMesh::setMSurfaceDensity(short density) {
  assertWriteEnabled();
  traceCall("setMSurfaceDensity", std::to_string(density));
  m_mDensity = density;
}
void OdDbPolygonMesh::setNSurfaceDensity(short density) {
  assertWriteEnabled();
  traceCall("setNSurfaceDensity", std::to_string(density));
  m_nDensity = density;
}
void OdDbPolygonMesh::setPolyMeshType(OdDb::PolyMeshType type) {
  assertWriteEnabled();
  // Only these four types are accepted; another number cast to the enum throws and leaves m_type
  // unchanged.
  if (type != OdDb::kSimpleMesh && type != OdDb::kQuadSurfaceMesh && type != OdDb::kCubicSurfaceMesh &&
      type != OdDb::kBezierSurfaceMesh)
    throw OdError(eInvalidInput, "polygon mesh type");
  traceCall("setPolyMeshType", std::to_string(static_cast<int>(type)));
  m_type = type;
}
