#pragma once
// An axis-aligned box. A new box is empty: its minimum corner at 1e20 and its maximum at -1e20 on every axis.
#include "Ge.h"

class OD_SDK_API OdGeExtents3d {
 public:
  OdGeExtents3d() = default;
  OdGeExtents3d(const OdGePoint3d& min, const OdGePoint3d& max) : m_min(min), m_max(max) {}
  const OdGePoint3d& minPoint() const { return m_min; }
  const OdGePoint3d& maxPoint() const { return m_max; }
  void set(const OdGePoint3d& min, const OdGePoint3d& max) {
    m_min = min;
    m_max = max;
  }
  // Empty while some minimum exceeds its maximum.
  bool isValidExtents() const { return m_min.x <= m_max.x && m_min.y <= m_max.y && m_min.z <= m_max.z; }
  OdGeExtents3d& addPoint(const OdGePoint3d& p) {
    for (int i = 0; i < 3; ++i) {
      if (p[i] < m_min[i]) m_min[i] = p[i];
      if (p[i] > m_max[i]) m_max[i] = p[i];
    }
    return *this;
  }
  OdGeExtents3d& addExt(const OdGeExtents3d& e) {
    if (e.isValidExtents()) addPoint(e.m_min).addPoint(e.m_max);
    return *this;
  }

 private:
  OdGePoint3d m_min{1e20, 1e20, 1e20}, m_max{-1e20, -1e20, -1e20};
};
