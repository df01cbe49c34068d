/*
 * Stores an ellipse or elliptical arc as centre, unit normal, major axis vector, radius ratio and
 * two angles, and derives its end points and area. paramAt turns the stored angles into ellipse
 * parameters before getPointAtParam or getArea works with them. sweep decides what counts as a
 * full ellipse, and isClosed and getArea follow that decision.
 */
#include "DbEllipse.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbEllipse, OdDbCurve)

namespace {
bool isRatio(double r) {
  // The comparison is also false for NaN, so callers need no separate finite test.
  return r > 0.0 && r <= 1.0;
}
bool isFinite(const OdGeVector3d& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void OdDbEllipse::setCenter(const OdGePoint3d& p) {
  writePoint("setCenter", m_center, p);
}
void OdDbEllipse::setRadiusRatio(double ratio) {
  if (!isRatio(ratio)) throw OdError(eInvalidInput, "radius ratio");
  writeValue("setRadiusRatio", m_ratio, ratio);
}
void OdDbEllipse::setStartAngle(double a) {
  writeFinite("setStartAngle", m_start, a);
}
void OdDbEllipse::setEndAngle(double a) {
  writeFinite("setEndAngle", m_end, a);
}

void OdDbEllipse::get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis, double& radiusRatio,
                      double& startAngle, double& endAngle) const {
  center = m_center;
  unitNormal = m_normal;
  majorAxis = m_major;
  radiusRatio = m_ratio;
  startAngle = m_start;
  endAngle = m_end;
}

void OdDbEllipse::set(const OdGePoint3d& center, const OdGeVector3d& unitNormal, const OdGeVector3d& majorAxis,
                      double radiusRatio, double startAngle, double endAngle) {
  // The checks all come before the first assignment, so a refused call leaves the old ellipse
  // whole.
  assertWriteEnabled();
  if (!(std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z)) || !isFinite(unitNormal) ||
      !isFinite(majorAxis) || !std::isfinite(startAngle) || !std::isfinite(endAngle))
    throw OdError(eInvalidInput, "non-finite value");
  if (unitNormal.isZeroLength() || majorAxis.isZeroLength()) throw OdError(eInvalidInput, "zero axis");
  const OdGeVector3d n = unitNormal.normal();
  // The tolerance grows with the axis length, which makes the test depend on the angle to the
  // plane and not on the size of the ellipse.
  if (std::fabs(n.dotProduct(majorAxis)) > 1e-9 * majorAxis.length())
    throw OdError(eInvalidInput, "major axis off the plane");
  if (!isRatio(radiusRatio)) throw OdError(eInvalidInput, "radius ratio");
  traceCall("set");
  m_center = center;
  m_normal = n;
  m_major = majorAxis;
  m_ratio = radiusRatio;
  m_start = startAngle;
  m_end = endAngle;
}

double OdDbEllipse::sweep() const {
  // fmod keeps the sign of the difference: from 350 to 10 degrees it gives -340, and the added
  // turn makes that 20.
  double s = std::fmod(m_end - m_start, Oda2PI);
  if (s < 0.0) s += Oda2PI;
  // A whole turn, and equal angles, are the full ellipse.
  return s <= 1e-10 || Oda2PI - s <= 1e-10 ? Oda2PI : s;
}

bool OdDbEllipse::isClosed() const {
  // The exact comparison works because sweep returns the constant itself for a full ellipse.
  return sweep() == Oda2PI;
}

namespace {
// The angles are measured from the major axis; the point at angle a lies at this parameter.
double paramAt(double angle, double ratio) {
  // With ratio 0.5, an angle of 45 degrees gives a parameter of about 63.4 degrees, where both
  // coordinates are 0.447 of the major radius, so the point does lie at 45 degrees.
  return std::atan2(std::sin(angle), ratio * std::cos(angle));
}
}  // namespace

OdResult OdDbEllipse::getStartPoint(OdGePoint3d& p) const {
  return getPointAtParam(paramAt(m_start, m_ratio), p);
}
OdResult OdDbEllipse::getEndPoint(OdGePoint3d& p) const {
  return getPointAtParam(paramAt(m_end, m_ratio), p);
}
OdResult OdDbEllipse::getPointAtParam(double param, OdGePoint3d& p) const {
  if (!std::isfinite(param)) return eInvalidInput;
  p = m_center + m_major * std::cos(param) + minorAxis() * std::sin(param);
  return eOk;
}
OdResult OdDbEllipse::getArea(double& area) const {
  double t = Oda2PI;
  if (!isClosed()) {
    // atan2 jumps from pi to -pi, so the difference can be negative and is brought back into one
    // turn.
    t = std::fmod(paramAt(m_end, m_ratio) - paramAt(m_start, m_ratio), Oda2PI);
    if (t < 0.0) t += Oda2PI;
  }
  // This is the area between the arc and its chord. For a full ellipse the sine vanishes: radii 4
  // and 2 give 0.5 * 4 * 2 * 2 pi, which is 8 pi.
  area = 0.5 * m_major.length() * minorAxis().length() * (t - std::sin(t));
  return eOk;
}
