/*
 * Takes the magnitude of a typed size, so -5 gives 5; a refused value leaves size untouched.
 */
#include "curves/VnCurveRows.h"

bool vnTypedSize(const CVnVariant& value, double& size) {
  const double v = value.GetDouble();
  if (!std::isfinite(v) || v == 0.0) return false;
  size = std::fabs(v);
  return true;
}
