/*
 * Shoelace area of a ring closed implicitly: positive when counter-clockwise, zero when empty.
 */
#include "GeCurve2d.h"

double odGeSignedArea(const OdGePoint2dArray& ring) {
  double a = 0.0;
  for (unsigned i = 0; i < ring.size(); ++i) {
    const OdGePoint2d& p = ring[i];
    const OdGePoint2d& q = ring[(i + 1) % ring.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2.0;
}
