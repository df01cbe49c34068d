/*
 * Holds one factor per axis, each 1.0 by default, so a new scale changes nothing.
 */
#pragma once
#include "OdString.h"

// Scale factors along X, Y and Z.
class OD_SDK_API OdGeScale3d {
 public:
  OdGeScale3d() = default;
  explicit OdGeScale3d(double s) : sx(s), sy(s), sz(s) {}
  OdGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
  // Exact comparison with no tolerance: factors of 0.1 + 0.2 and 0.3 count as different.
  bool operator==(const OdGeScale3d& o) const { return sx == o.sx && sy == o.sy && sz == o.sz; }
  bool operator!=(const OdGeScale3d& o) const { return !(*this == o); }
  double sx = 1.0, sy = 1.0, sz = 1.0;
};
