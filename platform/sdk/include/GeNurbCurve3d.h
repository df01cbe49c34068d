#pragma once
// A NURBS curve of the geometry library, as far as the module asks it.
#include "GeKnotVector.h"
#include "GePoint3dArray.h"

class OD_SDK_API OdGeNurbCurve3d {
 public:
  OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                  bool isPeriodic = false)
      : m_degree(degree), m_knots(knots), m_control(controlPoints), m_periodic(isPeriodic) {}
  int degree() const { return m_degree; }
  int numControlPoints() const { return static_cast<int>(m_control.size()); }
  bool isPeriodic() const { return m_periodic; }
  // Whether the curve is a straight line: its control points lie on one line within the tolerance of points.
  bool isLinear(const OdGeTol& tol = OdGeContext::gTol) const;

 private:
  int m_degree;
  OdGeKnotVector m_knots;
  OdGePoint3dArray m_control;
  bool m_periodic;
};
