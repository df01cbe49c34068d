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
