#pragma once
// The 3D polyline, whose vertices are database objects of their own with free positions.
#include "Db3dPolylineVertex.h"
#include "DbSpline.h"
#include "GePoint3dArray.h"

namespace OdDb {
// Int-based, so that a setter sees any other code and can refuse it.
enum Poly3dType : int { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
}  // namespace OdDb

class OD_SDK_API OdDb3dPolyline : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDb3dPolyline);

 public:
  static OdSmartPtr<OdDb3dPolyline> createObject() { return odCreateObject<OdDb3dPolyline>(); }

  // Adds the vertex to the polyline's database, owned by the polyline, and answers its id. A polyline outside a
  // database (a temporary outline) keeps the vertex itself and answers the null id.
  OdDbObjectId appendVertex(OdDb3dPolylineVertex* vertex, const OdDbHandle& handle = OdDbHandle());
  // The vertex positions of a polyline outside a database, in order.
  OdGePoint3dArray positionsOutsideDatabase() const;
  // From the first vertex, erased ones passed over.
  OdDbObjectIteratorPtr vertexIterator() const;
  // Every vertex id in order, erased ones included.
  const OdDbObjectIdArray& vertexIds() const { return m_vertices; }

  OdDb::Poly3dType polyType() const { return m_type; }
  // Raises OdError(eInvalidInput) outside 0 to 2.
  void setPolyType(OdDb::Poly3dType t);
  bool isClosed() const { return m_closed; }
  void makeClosed();
  void makeOpen();

  // straighten takes away the fit vertices and makes the control vertices simple ones again. splineFit first
  // does so, then makes the vertices the control frame of a quadratic or cubic spline, each followed by the fit
  // vertices of its frame span, segments of them per span. Raises OdError(eInvalidInput) for another type.
  void straighten();
  void splineFit(OdDb::Poly3dType splineType, short splineSegs);
  // The spline over the vertices that are not fit vertices, of degree 2 or 3 by the polyline type (1 for a simple
  // polyline); eInvalidInput when there are fewer of them than the degree plus one.
  OdResult getSpline(OdDbSplinePtr& spline) const;

  // The drawn curve: the fit vertices of a spline-fit polyline, else every vertex; straight steps between them.
  OdResult getArea(double& area) const override;
  OdResult getEndParam(double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;

 private:
  OdDbObjectIdArray m_vertices = odSubObjectList();
  OdArray<OdSmartPtr<OdDb3dPolylineVertex>> m_outside;
  OdDb::Poly3dType m_type = OdDb::k3dSimplePoly;
  bool m_closed = false;
};
using OdDb3dPolylinePtr = OdSmartPtr<OdDb3dPolyline>;
