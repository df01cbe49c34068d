#pragma once
// An axis-aligned box; a new one is empty (its minimum above its maximum) until a point is added.
#include "Ge.h"

class OD_SDK_API OdGeExtents3d {
 public:
  OdGeExtents3d() = default;
  OdGeExtents3d(const OdGePoint3d& min, const OdGePoint3d& max) : m_min(min), m_max(max) {}
  const OdGePoint3d& minPoint() const { return m_min; }
  const OdGePoint3d& maxPoint() const { return m_max; }
  bool isValidExtents() const { return m_min.x <= m_max.x && m_min.y <= m_max.y && m_min.z <= m_max.z; }
  void addPoint(const OdGePoint3d& p) {
    for (int a = 0; a < 3; ++a) {
      if (p[a] < m_min[a]) m_min[a] = p[a];
      if (p[a] > m_max[a]) m_max[a] = p[a];
    }
  }

 private:
  OdGePoint3d m_min{1e20, 1e20, 1e20}, m_max{-1e20, -1e20, -1e20};
};
