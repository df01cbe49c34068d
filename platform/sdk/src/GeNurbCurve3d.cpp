/*
 * Judges a NURBS curve straight when its control points are collinear.
 */
#include "GeNurbCurve3d.h"

#include "CurveGeometry.h"

bool OdGeNurbCurve3d::isLinear(const OdGeTol& tol) const {
  return odPointsAreCollinear(std::vector<OdGePoint3d>(m_control.begin(), m_control.end()), tol.equalPoint());
}
