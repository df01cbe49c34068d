#pragma once
// The plane an entity lies in after a transform, from the images of two of its directions.
#include <cmath>

#include "Ge.h"

// The unit normal of the plane of the two transformed directions, and the angle of the first from the plane's
// arbitrary X axis. False when either direction vanished, overflowed or both became parallel: the entity cannot
// take the transform.
inline bool odTransformedPlane(const OdGeVector3d& first, const OdGeVector3d& second, OdGeVector3d& normal,
                               double& angle) {
  const double a = first.length(), b = second.length();
  if (!(a > 0.0 && b > 0.0 && std::isfinite(a) && std::isfinite(b))) return false;
  const OdGeVector3d n = (first / a).crossProduct(second / b);
  if (n.isZeroLength()) return false;
  normal = n.normal();
  OdGeVector3d ax, ay;
  odGeArbitraryAxes(normal, ax, ay);
  angle = std::atan2(first.dotProduct(ay), first.dotProduct(ax));
  return true;
}
