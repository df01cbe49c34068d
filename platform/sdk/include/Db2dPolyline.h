#pragma once
// The 2D polyline, whose vertices are database objects of their own.
#include "Db2dVertex.h"
#include "DbCurve.h"
#include "DbObjectIterator.h"

namespace OdDb {
// Int-based, so that a setter sees any other code and can refuse it.
enum Poly2dType : int { k2dSimplePoly = 0, k2dFitCurvePoly = 1, k2dQuadSplinePoly = 2, k2dCubicSplinePoly = 3 };
}  // namespace OdDb

class OD_SDK_API OdDb2dPolyline : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDb2dPolyline);

 public:
  static OdSmartPtr<OdDb2dPolyline> createObject() { return odCreateObject<OdDb2dPolyline>(); }

  // Adds the vertex to the polyline's database, owned by the polyline, and answers its id. A vertex already in
  // that database is taken as it is. Raises OdError(eNullObjectId) while the polyline is outside a database.
  OdDbObjectId appendVertex(OdDb2dVertex* vertex, const OdDbHandle& handle = OdDbHandle());
  // From the first vertex, erased ones passed over.
  OdDbObjectIteratorPtr vertexIterator() const;
  // Every vertex id in order, erased ones included.
  const OdDbObjectIdArray& vertexIds() const { return m_vertices; }

  // Raises OdError(eInvalidInput) outside 0 to 3.
  OdDb::Poly2dType polyType() const { return m_type; }
  void setPolyType(OdDb::Poly2dType t);
  bool isLinetypeGenerationOn() const { return m_ltgen; }
  void setLinetypeGenerationOn();
  void setLinetypeGenerationOff();
  // The widths new vertices start with.
  double defaultStartWidth() const { return m_defaultStart; }
  void setDefaultStartWidth(double w);
  double defaultEndWidth() const { return m_defaultEnd; }
  void setDefaultEndWidth(double w);
  bool isClosed() const { return m_closed; }
  void makeClosed();
  void makeOpen();
  double elevation() const { return m_elevation; }
  void setElevation(double e);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

  // Smoothing. Each first takes away the vertices an earlier smoothing made and turns control vertices back into
  // plain ones. curveFit puts a curve-fit vertex between each two vertices (also between the last and the first
  // of a closed polyline); splineFit makes the vertices the control frame of a quadratic or cubic spline and puts
  // the spline-fit vertices, segments per frame span, before them. Raise OdError(eInvalidInput) for another type.
  void straighten();
  void curveFit();
  void splineFit(OdDb::Poly2dType splineType, short splineSegs);

  // The drawn curve in the polyline's plane: the spline-fit vertices of a spline-fit polyline, else every vertex
  // but control vertices. The parameter counts its segments.
  OdResult getArea(double& area) const override;
  OdResult getEndParam(double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;

 private:
  // Erases the vertices a smoothing made and makes control vertices plain ones again.
  void unfit();
  OdDbObjectId insertVertex(unsigned int at, const OdGePoint3d& position, OdDb::Vertex2dType type, double startWidth,
                            double endWidth, const OdDbEntity* like);
  OdDbObjectIdArray m_vertices = odSubObjectList();
  OdDb::Poly2dType m_type = OdDb::k2dSimplePoly;
  bool m_ltgen = false, m_closed = false;
  double m_defaultStart = 0.0, m_defaultEnd = 0.0, m_elevation = 0.0, m_thickness = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDb2dPolylinePtr = OdSmartPtr<OdDb2dPolyline>;
