#pragma once
// A 2D circular arc. Its angles run counter-clockwise from the X axis, the end angle above the start angle, so
// radius() * (endAng() - startAng()) is its length whichever way it turns.
#include "GeCurve2d.h"

class OD_SDK_API OdGeCircArc2d : public OdGeCurve2d {
 public:
  OdGeCircArc2d() = default;
  // The arc from start to end whose bulge is the tangent of a quarter of its included angle (bulgeFlag false) or
  // its height over the chord (bulgeFlag true); a positive bulge turns counter-clockwise. A zero bulge or
  // coincident ends give an arc of radius 0.
  OdGeCircArc2d(const OdGePoint2d& start, const OdGePoint2d& end, double bulge, bool bulgeFlag = true);
  // The arc about a centre from the start to the end angle (end above start); a clockwise arc runs from the end
  // angle back to the start angle.
  OdGeCircArc2d(const OdGePoint2d& center, double radius, double startAng, double endAng, bool isClockWise = false)
      : m_center(center), m_radius(radius), m_startAng(startAng), m_endAng(endAng), m_clockwise(isClockWise) {}

  OdGe::EntityId type() const override { return OdGe::kCircArc2d; }
  OdGeCurve2d* copy() const override { return new OdGeCircArc2d(*this); }
  // The ends in the arc's own direction.
  OdGePoint2d startPoint() const override;
  OdGePoint2d endPoint() const override;
  void getSamplePoints(double approxEps, OdGePoint2dArray& pointArray) const override;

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
