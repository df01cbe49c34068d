#include "curves/VnCurveRows.h"

bool vnTypedSize(const CVnVariant& value, double& size) {
  const double v = value.GetDouble();
  if (!std::isfinite(v) || v == 0.0) return false;
  size = std::fabs(v);
  return true;
}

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
