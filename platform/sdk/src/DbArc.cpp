/*
 * Describes a circular arc by centre, normal, radius and two angles in radians, and answers curve
 * queries from them. The parameter is the angle itself, running from the start angle up by the
 * sweep.
 */
#include "DbArc.h"

#include <cmath>

#include "CurveGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDbArc, OdDbCurve)

void OdDbArc::setCenter(const OdGePoint3d& p) {
  writePoint("setCenter", m_center, p);
}
void OdDbArc::setRadius(double r) {
  if (!(r > 0.0)) throw OdError(eInvalidInput, "radius");
  writeFinite("setRadius", m_radius, r);
}
void OdDbArc::setThickness(double t) {
  writeFinite("setThickness", m_thickness, t);
}
void OdDbArc::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
void OdDbArc::setStartAngle(double a) {
  writeFinite("setStartAngle", m_start, a);
}
void OdDbArc::setEndAngle(double a) {
  writeFinite("setEndAngle", m_end, a);
}

double OdDbArc::sweep() const {
  // Start 3π/2 and end π/2 differ by -π, which becomes a sweep of π. Equal angles give 0, and so
  // does a tiny negative difference that rounds up to a full turn.
  double s = std::fmod(m_end - m_start, Oda2PI);
  if (s < 0.0) s += Oda2PI;
  return s >= Oda2PI ? 0.0 : s;
}

OdResult OdDbArc::getStartPoint(OdGePoint3d& p) const {
  return getPointAtParam(m_start, p);
}
OdResult OdDbArc::getEndPoint(OdGePoint3d& p) const {
  return getPointAtParam(m_end, p);
}
OdResult OdDbArc::getPointAtParam(double param, OdGePoint3d& p) const {
  if (!std::isfinite(param)) return eInvalidInput;
  p = odCirclePoint(m_center, m_normal, m_radius, param);
  return eOk;
}
OdResult OdDbArc::getEndParam(double& param) const {
  param = m_start + sweep();
  return eOk;
}
OdResult OdDbArc::getDistAtParam(double param, double& dist) const {
  // With those angles the range is 3π/2 to 5π/2, so the raw end angle π/2 is refused; getEndParam
  // gives the usable value. NaN fails the test too.
  if (!(param >= m_start && param <= m_start + sweep())) return eInvalidInput;
  dist = m_radius * (param - m_start);
  return eOk;
}
