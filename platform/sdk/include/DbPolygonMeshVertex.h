/*
 * Stores the position of one polygon mesh vertex. It is no kind of OdDbPolyFaceMeshVertex, so
 * neither mesh's appendVertex takes the other's vertices.
 */
#pragma once
// The vertices of polygon meshes.
#include "DbVertex.h"

class OD_SDK_API OdDbPolygonMeshVertex : public OdDbVertex {
  OD_RX_DECLARE_MEMBERS(OdDbPolygonMeshVertex);

 public:
  static OdSmartPtr<OdDbPolygonMeshVertex> createObject() { return odCreateObject<OdDbPolygonMeshVertex>(); }
  // In world coordinates.
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);

 private:
  OdGePoint3d m_position;
};
using OdDbPolygonMeshVertexPtr = OdSmartPtr<OdDbPolygonMeshVertex>;
