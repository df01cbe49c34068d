#pragma once
// The vertices of 2D polylines.
#include "DbVertex.h"

namespace OdDb {
// Int-based, so that a setter sees any other code and can refuse it.
enum Vertex2dType : int { k2dVertex = 0, k2dSplineCtlVertex = 1, k2dSplineFitVertex = 2, k2dCurveFitVertex = 3 };
}  // namespace OdDb

class OD_SDK_API OdDb2dVertex : public OdDbVertex {
  OD_RX_DECLARE_MEMBERS(OdDb2dVertex);

 public:
  static OdSmartPtr<OdDb2dVertex> createObject() { return odCreateObject<OdDb2dVertex>(); }
  // In the polyline's own coordinate system; Z is the polyline's elevation.
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  double startWidth() const { return m_startWidth; }
  void setStartWidth(double w);
  double endWidth() const { return m_endWidth; }
  void setEndWidth(double w);
  double bulge() const { return m_bulge; }
  void setBulge(double b);
  OdDb::Vertex2dType vertexType() const { return m_type; }
  void setVertexType(OdDb::Vertex2dType t);

 private:
  OdGePoint3d m_position;
  double m_startWidth = 0.0, m_endWidth = 0.0, m_bulge = 0.0;
  OdDb::Vertex2dType m_type = OdDb::k2dVertex;
};
using OdDb2dVertexPtr = OdSmartPtr<OdDb2dVertex>;
