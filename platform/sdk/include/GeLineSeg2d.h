#pragma once
// A bounded 2D line segment.
#include "GeCurve2d.h"

class OD_SDK_API OdGeLineSeg2d : public OdGeCurve2d {
 public:
  OdGeLineSeg2d() = default;
  OdGeLineSeg2d(const OdGePoint2d& start, const OdGePoint2d& end) : m_start(start), m_end(end) {}
  OdGeLineSeg2d& set(const OdGePoint2d& start, const OdGePoint2d& end) {
    m_start = start;
    m_end = end;
    return *this;
  }
  OdGe::EntityId type() const override { return OdGe::kLineSeg2d; }
  OdGeCurve2d* copy() const override { return new OdGeLineSeg2d(*this); }
  OdGePoint2d startPoint() const override { return m_start; }
  OdGePoint2d endPoint() const override { return m_end; }
  double length() const { return m_start.distanceTo(m_end); }
  void getSamplePoints(double, OdGePoint2dArray& pointArray) const override {
    pointArray.clear();
    pointArray.append(m_start);
    pointArray.append(m_end);
  }

 private:
  OdGePoint2d m_start, m_end;
};
