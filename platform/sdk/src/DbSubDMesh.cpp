/*
 * Stores a mesh as vertices and faces, each face a list of vertex indices, and keeps the indices
 * in range from both sides: new vertices are checked against the present faces, new faces against
 * the present vertices.
 */
#include "DbSubDMesh.h"

OD_DB_DEFINE_MEMBERS(OdDbSubDMesh, OdDbEntity)

OdResult OdDbSubDMesh::getVertices(OdGePoint3dArray& vertices) const {
  vertices = m_vertices;
  return eOk;
}

OdResult OdDbSubDMesh::setVertices(const OdGePoint3dArray& vertices) {
  for (const OdGePoint3d& p : vertices)
    if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))) return eInvalidInput;
  // To shrink a mesh, replace its faces first: cutting 10 vertices to 4 is refused while a face
  // still uses index 7.
  for (const auto& face : m_faces)
    for (int i : face)
      if (i < 0 || static_cast<unsigned>(i) >= vertices.size()) return eInvalidInput;
  writeValue("setVertices", m_vertices, vertices);
  return eOk;
}

void OdDbSubDMesh::setFaces(const std::vector<std::vector<int>>& faces) {
  for (const auto& face : faces)
    for (int i : face)
      if (i < 0 || static_cast<unsigned>(i) >= m_vertices.size()) throw OdError(eInvalidInput, "face vertex index");
  writeValue("setFaces", m_faces, faces);
}

OdResult OdDbSubDMesh::numOfFaces(int& count) const {
  count = static_cast<int>(m_faces.size());
  return eOk;
}

OdResult OdDbSubDMesh::numOfVertices(int& count) const {
  count = static_cast<int>(m_vertices.size());
  return eOk;
}

OdResult OdDbSubDMesh::getGeomExtents(OdGeExtents3d& extents) const {
  // With no vertices there is no box, and extents stays unchanged.
  if (m_vertices.isEmpty()) return eInvalidInput;
  OdGeExtents3d box;
  for (const OdGePoint3d& p : m_vertices) box.addPoint(p);
  extents = box;
  return eOk;
}
