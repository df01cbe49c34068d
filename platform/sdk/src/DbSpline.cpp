#include "DbSpline.h"

#include <cmath>

#include "PolylineGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDbSpline, OdDbCurve)

namespace {
// Points close enough that the straight steps between them measure the spline.
constexpr int kStepsPerSpan = 64;
}

OdResult OdDbSpline::getControlPointAt(int index, OdGePoint3d& point) const {
  if (index < 0 || index >= numControlPoints()) throw OdError_InvalidIndex();
  point = m_control[static_cast<size_t>(index)];
  return eOk;
}

void OdDbSpline::setNurbsData(int degree, bool closed, const OdArray<OdGePoint3d>& controlPoints) {
  assertWriteEnabled();
  if (degree < 1 || degree > 3) throw OdError(eInvalidInput, "spline degree");
  for (const OdGePoint3d& p : controlPoints)
    if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
      throw OdError(eInvalidInput, "non-finite point");
  traceCall("setNurbsData");
  m_degree = degree;
  m_closed = closed;
  m_control.assign(controlPoints.begin(), controlPoints.end());
}

OdResult OdDbSpline::getEndParam(double& param) const {
  param = 1.0;
  return eOk;
}

OdResult OdDbSpline::getDistAtParam(double param, double& dist) const {
  if (!(param >= 0.0 && param <= 1.0)) return eInvalidInput;
  dist = 0.0;
  const size_t n = m_control.size();
  if (n < 2) return eOk;
  const size_t spans = m_closed ? n : n - 1;
  const int steps = static_cast<int>(std::ceil(param * static_cast<double>(spans * kStepsPerSpan)));
  OdGePoint3d prev = odBSplinePoint(m_control, m_degree, m_closed, 0.0);
  for (int i = 1; i <= steps; ++i) {
    OdGePoint3d p = odBSplinePoint(m_control, m_degree, m_closed, param * i / steps);
    dist += prev.distanceTo(p);
    prev = p;
  }
  return eOk;
}
