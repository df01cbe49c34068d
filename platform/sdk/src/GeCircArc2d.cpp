#include "GeCircArc2d.h"

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, bool bulgeFlag) {
  const OdGeVector2d chord = end - start;
  const double c = chord.length();
  if (bulgeFlag && c > 0.0) bulge = 2.0 * bulge / c;
  if (!(c > 0.0) || bulge == 0.0 || !std::isfinite(bulge)) {
    m_center = start;
    return;
  }
  m_clockwise = bulge < 0.0;
  const double theta = 4.0 * std::atan(std::fabs(bulge));
  m_radius = c / (2.0 * std::sin(theta / 2.0));
  // The centre lies off the chord's middle, to the left of a counter-clockwise arc under a half circle.
  const OdGeVector2d left(-chord.y / c, chord.x / c);
  const double offset = m_radius * std::cos(theta / 2.0) * (m_clockwise ? -1.0 : 1.0);
  m_center = OdGePoint2d((start.x + end.x) / 2.0 + left.x * offset, (start.y + end.y) / 2.0 + left.y * offset);
  // A clockwise arc is the counter-clockwise one from its end back to its start.
  const OdGePoint2d from = m_clockwise ? end : start;
  double a = (from - m_center).angle();
  if (a < 0.0) a += Oda2PI;
  m_startAng = a;
  m_endAng = a + theta;
}

namespace {
OdGePoint2d pointAtAngle(const OdGePoint2d& c, double r, double a) {
  return OdGePoint2d(c.x + r * std::cos(a), c.y + r * std::sin(a));
}
}  // namespace

OdGePoint2d OdGeCircArc2d::startPoint() const {
  return pointAtAngle(m_center, m_radius, m_clockwise ? m_endAng : m_startAng);
}

OdGePoint2d OdGeCircArc2d::endPoint() const {
  return pointAtAngle(m_center, m_radius, m_clockwise ? m_startAng : m_endAng);
}

void OdGeCircArc2d::getSamplePoints(double approxEps, OdGePoint2dArray& pointArray) const {
  pointArray.clear();
  const double sweep = m_endAng - m_startAng;
  // A chord of angle a lies r (1 - cos(a / 2)) from its arc.
  int n = 1;
  if (m_radius > 0.0 && std::isfinite(sweep) && approxEps > 0.0 && approxEps < m_radius) {
    const double step = 2.0 * std::acos(1.0 - approxEps / m_radius);
    n = static_cast<int>(std::ceil(std::fabs(sweep) / step));
    n = n < 1 ? 1 : (n > 4096 ? 4096 : n);
  }
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    pointArray.append(pointAtAngle(m_center, m_radius, m_clockwise ? m_endAng - t * sweep : m_startAng + t * sweep));
  }
}
