#pragma once
// The vertices of 3D polylines.
#include "Db2dPolyline.h"

namespace OdDb {
// Int-based, so that a setter sees any other code and can refuse it.
enum Vertex3dType : int { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };
}  // namespace OdDb

class OD_SDK_API OdDb3dPolylineVertex : public OdDbVertex {
  OD_RX_DECLARE_MEMBERS(OdDb3dPolylineVertex);

 public:
  static OdSmartPtr<OdDb3dPolylineVertex> createObject() { return odCreateObject<OdDb3dPolylineVertex>(); }
  // In world coordinates.
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  OdDb::Vertex3dType vertexType() const { return m_type; }
  // Raises OdError(eInvalidInput) outside 0 to 2.
  void setVertexType(OdDb::Vertex3dType t);

 private:
  OdGePoint3d m_position;
  OdDb::Vertex3dType m_type = OdDb::k3dSimpleVertex;
};
using OdDb3dPolylineVertexPtr = OdSmartPtr<OdDb3dPolylineVertex>;
