/*
 * Describes a circle by centre, normal and radius, with the angle in radians as curve parameter.
 * Start and end points both come from parameter 0, while the end parameter is a full turn.
 */
#include "DbCircle.h"

#include <cmath>

#include "CurveGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDbCircle, OdDbCurve)

void OdDbCircle::setCenter(const OdGePoint3d& p) {
  writePoint("setCenter", m_center, p);
}
void OdDbCircle::setRadius(double r) {
  // Written as a negated comparison so that NaN is refused along with zero and negative radii.
  if (!(r > 0.0)) throw OdError(eInvalidInput, "radius");
  writeFinite("setRadius", m_radius, r);
}
void OdDbCircle::setThickness(double t) {
  writeFinite("setThickness", m_thickness, t);
}
void OdDbCircle::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}

OdResult OdDbCircle::getStartPoint(OdGePoint3d& p) const {
  return getPointAtParam(0.0, p);
}
OdResult OdDbCircle::getEndPoint(OdGePoint3d& p) const {
  return getPointAtParam(0.0, p);
}
OdResult OdDbCircle::getPointAtParam(double param, OdGePoint3d& p) const {
  if (!std::isfinite(param)) return eInvalidInput;
  p = odCirclePoint(m_center, m_normal, m_radius, param);
  return eOk;
}
OdResult OdDbCircle::getArea(double& area) const {
  area = OdaPI * m_radius * m_radius;
  return eOk;
}
OdResult OdDbCircle::getEndParam(double& param) const {
  param = Oda2PI;
  return eOk;
}
OdResult OdDbCircle::getDistAtParam(double param, double& dist) const {
  // Distance is limited to one turn, though getPointAtParam takes any finite angle. Radius 2 at
  // parameter π gives 2π.
  if (!(param >= 0.0 && param <= Oda2PI)) return eInvalidInput;
  dist = m_radius * param;
  return eOk;
}
