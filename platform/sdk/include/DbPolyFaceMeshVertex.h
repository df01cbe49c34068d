/*
 * Stores the position of one polyface mesh vertex as a database object.
 * OdDbPolyFaceMesh::appendVertex puts it under the mesh's ownership and ahead of the face records.
 */
#pragma once
// The vertex records of polyface meshes.
#include "DbVertex.h"

class OD_SDK_API OdDbPolyFaceMeshVertex : public OdDbVertex {
  OD_RX_DECLARE_MEMBERS(OdDbPolyFaceMeshVertex);

 public:
  static OdSmartPtr<OdDbPolyFaceMeshVertex> createObject() { return odCreateObject<OdDbPolyFaceMeshVertex>(); }
  // In world coordinates.
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);

 private:
  OdGePoint3d m_position;
};
using OdDbPolyFaceMeshVertexPtr = OdSmartPtr<OdDbPolyFaceMeshVertex>;
