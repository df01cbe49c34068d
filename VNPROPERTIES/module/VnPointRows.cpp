/*
 * Asks a curve for an end point and resets it to the origin on failure, discarding any partial
 * result.
 */
#include "module/VnPointRows.h"

OdGePoint3d vnCurveStart(const OdDbCurve* curve) {
  OdGePoint3d p = OdGePoint3d::kOrigin;
  if (curve->getStartPoint(p) != eOk) p = OdGePoint3d::kOrigin;
  return p;
}

OdGePoint3d vnCurveEnd(const OdDbCurve* curve) {
  OdGePoint3d p = OdGePoint3d::kOrigin;
  if (curve->getEndPoint(p) != eOk) p = OdGePoint3d::kOrigin;
  return p;
}
