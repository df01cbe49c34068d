/*
 * Stores two end points by value and works out the length from them on each call. A default
 * segment has both ends at the origin and so length 0.
 */
#pragma once
// A bounded 2D line segment.
#include "Ge.h"

class OD_SDK_API OdGeLineSeg2d {
 public:
  OdGeLineSeg2d() = default;
  OdGeLineSeg2d(const OdGePoint2d& start, const OdGePoint2d& end) : m_start(start), m_end(end) {}
  OdGeLineSeg2d& set(const OdGePoint2d& start, const OdGePoint2d& end) {
    m_start = start;
    m_end = end;
    return *this;
  }
  OdGePoint2d startPoint() const { return m_start; }
  OdGePoint2d endPoint() const { return m_end; }
  double length() const { return m_start.distanceTo(m_end); }

 private:
  OdGePoint2d m_start, m_end;
};
