#pragma once
// The spline: NURBS data (degree, control points, knots, weights) and, beside them, the fit data it was drawn
// through (fit points, a tolerance, end tangents). The parameter runs over the knots' domain. Each part is kept as
// given, so that a drawing reads back what it wrote: data whose counts do not make a curve give a spline without
// length or area, and the fit data are not refitted when a point changes.
#include <vector>

#include "DbCurve.h"
#include "GeDoubleArray.h"
#include "GeKnotVector.h"
#include "GePoint3dArray.h"

class OD_SDK_API OdDbSpline : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDbSpline);

 public:
  static OdSmartPtr<OdDbSpline> createObject() { return odCreateObject<OdDbSpline>(); }

  int degree() const { return m_degree; }
  bool isRational() const { return m_rational; }
  bool isPeriodic() const { return m_periodic; }
  // Closed when so made, or when its ends meet.
  bool isClosed() const;
  // Whether its control and fit points lie in one plane (a straight spline does).
  bool isPlanar() const;

  int numControlPoints() const { return static_cast<int>(m_control.size()); }
  // Both raise OdError_InvalidIndex outside 0..numControlPoints()-1.
  OdResult getControlPointAt(int index, OdGePoint3d& point) const;
  OdResult setControlPointAt(int index, const OdGePoint3d& point);
  int numFitPoints() const { return static_cast<int>(m_fit.size()); }
  // Both raise OdError_InvalidIndex outside 0..numFitPoints()-1.
  OdResult getFitPointAt(int index, OdGePoint3d& point) const;
  OdResult setFitPointAt(int index, const OdGePoint3d& point);
  // eNotApplicable, leaving the vectors, when the spline has no fit tangents.
  OdResult getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  double fitTolerance() const { return m_fitTol; }
  // Raises OdError(eInvalidInput) for a negative or non-finite tolerance.
  void setFitTol(double tol);

  void getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic, OdGePoint3dArray& controlPoints,
                    OdGeDoubleArray& knots, OdGeDoubleArray& weights, double& controlPtTol, double& knotTol) const;
  // The knots into a knot vector, which keeps its own tolerance.
  void getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic, OdGePoint3dArray& controlPoints,
                    OdGeKnotVector& knots, OdGeDoubleArray& weights, double& controlPtTol) const;
  // The weights count when the spline is rational. Raises OdError(eInvalidInput) for a degree below 1, a weight
  // that is not above zero or a value that is not finite.
  void setNurbsData(int degree, bool rational, bool closed, bool periodic, const OdGePoint3dArray& controlPoints,
                    const OdGeDoubleArray& knots, const OdGeDoubleArray& weights, double controlPtTol, double knotTol);
  // A uniform B-spline over the control points: clamped to its ends when open, periodic when closed (the first
  // degree points repeat at the end). Raises OdError(eInvalidInput) for a degree outside 1 to 3 or a non-finite
  // point.
  void setNurbsData(int degree, bool closed, const OdArray<OdGePoint3d>& controlPoints);

  OdResult getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                      OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  // Raises OdError(eInvalidInput) for a non-finite point or a negative tolerance.
  void setFitData(const OdGePoint3dArray& fitPoints, double fitTolerance);
  // Raises OdError(eInvalidInput) for a non-finite or zero vector.
  void setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  void clearFitTangents();

  OdResult getStartPoint(OdGePoint3d& p) const override;
  OdResult getEndPoint(OdGePoint3d& p) const override;
  OdResult getPointAtParam(double param, OdGePoint3d& p) const override;
  // The area a closed planar spline encloses; eNotApplicable for any other.
  OdResult getArea(double& area) const override;
  OdResult getEndParam(double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;

 private:
  int m_degree = 3;
  bool m_rational = false, m_closed = false, m_periodic = false;
  std::vector<OdGePoint3d> m_control;
  std::vector<double> m_knots, m_weights;
  double m_controlTol = 1e-10, m_knotTol = 1e-10;
  std::vector<OdGePoint3d> m_fit;
  double m_fitTol = 0.0;
  bool m_hasTangents = false;
  OdGeVector3d m_startTangent, m_endTangent;
};
using OdDbSplinePtr = OdSmartPtr<OdDbSpline>;
