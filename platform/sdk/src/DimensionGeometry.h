#pragma once
// Plane geometry the dimension kinds measure with: points in the plane of the dimension's normal.
#include <cmath>

#include "Ge.h"

// The vector's coordinates along the arbitrary axes of the plane of the normal.
inline OdGeVector2d odInPlane(const OdGeVector3d& v, const OdGeVector3d& normal) {
  OdGeVector3d x, y;
  odGeArbitraryAxes(normal, x, y);
  return OdGeVector2d(v.dotProduct(x), v.dotProduct(y));
}

// The counter-clockwise turn from a to b, in [0, 2pi).
inline double odTurn(const OdGeVector2d& a, const OdGeVector2d& b) {
  double t = b.angle() - a.angle();
  return t < 0.0 ? t + Oda2PI : t;
}

// The angle swept from a to b on the side that holds through: counter-clockwise when through lies within that
// turn, clockwise otherwise.
inline double odSweepThrough(const OdGeVector2d& a, const OdGeVector2d& b, const OdGeVector2d& through) {
  const double t = odTurn(a, b);
  return odTurn(a, through) <= t ? t : Oda2PI - t;
}
