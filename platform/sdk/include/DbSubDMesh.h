#pragma once
// Subdivision meshes: vertices in world coordinates and faces that list vertex indices.
#include <vector>

#include "DbEntity.h"
#include "GeExtents3d.h"
#include "GePoint3dArray.h"

class OD_SDK_API OdDbSubDMesh : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbSubDMesh);

 public:
  static OdSmartPtr<OdDbSubDMesh> createObject() { return odCreateObject<OdDbSubDMesh>(); }

  // The vertices in the mesh's own order; fill the array afresh.
  OdResult getVertices(OdGePoint3dArray& vertices) const;
  OdResult setVertices(const OdGePoint3dArray& vertices);
  // One list of vertex indices per face. Raises OdError(eInvalidInput) for an index outside the vertices.
  const std::vector<std::vector<int>>& faces() const { return m_faces; }
  void setFaces(const std::vector<std::vector<int>>& faces);
  OdResult numOfFaces(int& count) const;
  OdResult numOfVertices(int& count) const;
  // The box around the vertices; eInvalidInput, the box untouched, for a mesh without vertices.
  OdResult getGeomExtents(OdGeExtents3d& extents) const;

 private:
  OdGePoint3dArray m_vertices;
  std::vector<std::vector<int>> m_faces;
};
using OdDbSubDMeshPtr = OdSmartPtr<OdDbSubDMesh>;
