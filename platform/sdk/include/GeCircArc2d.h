#pragma once
// A 2D circular arc. Its angles run counter-clockwise from the X axis, the end angle above the start angle, so
// radius() * (endAng() - startAng()) is its length whichever way it turns.
#include "Ge.h"

class OD_SDK_API OdGeCircArc2d {
 public:
  OdGeCircArc2d() = default;
  // The arc from start to end whose bulge is the tangent of a quarter of its included angle (bulgeFlag false) or
  // its height over the chord (bulgeFlag true); a positive bulge turns counter-clockwise. A zero bulge or
  // coincident ends give an arc of radius 0.
  OdGeCircArc2d(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, bool bulgeFlag = true);

  OdGePoint2d center() const { return m_center; }
  double radius() const { return m_radius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  bool isClockWise() const { return m_clockwise; }
  double length() const { return m_radius * (m_endAng - m_startAng); }

 private:
  OdGePoint2d m_center;
  double m_radius = 0.0, m_startAng = 0.0, m_endAng = 0.0;
  bool m_clockwise = false;
};
