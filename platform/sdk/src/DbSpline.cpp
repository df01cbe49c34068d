/*
 * Keeps a spline as a NURBS definition and, beside it, fit points with a tolerance and optional
 * end tangents. Points, parameters, lengths and areas are worked out from the NURBS data alone:
 * each query builds a temporary OdNurbs with curveOf and returns an error code if it is not valid.
 * Setting the fit data leaves the control points as they are. The bulk setters check their
 * arguments before they assign a field, so a refused argument leaves the old data in place.
 */
#include "DbSpline.h"

#include <cmath>

#include "CurveGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDbSpline, OdDbCurve)

namespace {
bool isFinite(const OdGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
bool isFinite(const OdGeVector3d& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Throws instead of returning a code, so the indexed getters and setters report a bad index by
// exception, and eOk is the only result they return. On an empty list index 0 throws too.
void checkIndex(int index, size_t count) {
  if (index < 0 || static_cast<size_t>(index) >= count) throw OdError_InvalidIndex();
}
}  // namespace

namespace {
// Copies the stored fields into a curve for one query. Weights go along only when the spline is
// rational, so weights stored with a nonrational spline do not affect the result.
OdNurbs curveOf(int degree, bool rational, const std::vector<OdGePoint3d>& control, const std::vector<double>& knots,
                const std::vector<double>& weights) {
  OdNurbs c;
  c.degree = degree;
  c.control = control;
  c.knots = knots;
  if (rational) c.weights = weights;
  return c;
}
}  // namespace

bool OdDbSpline::isClosed() const {
  if (m_closed) return true;
  OdGePoint3d s, e;
  // Without the flag, the spline counts as closed when its evaluated ends meet. An invalid curve
  // has no end points and gives false, and a lone control point is not taken for a closed curve.
  return getStartPoint(s) == eOk && getEndPoint(e) == eOk && m_control.size() > 1 && s.isEqualTo(e);
}

// Control and fit points are tested together, so one fit point off the plane gives false even if
// the curve itself is flat.
bool OdDbSpline::isPlanar() const {
  std::vector<OdGePoint3d> points(m_control);
  points.insert(points.end(), m_fit.begin(), m_fit.end());
  return odPointsArePlanar(points, 1e-10);
}

OdResult OdDbSpline::getControlPointAt(int index, OdGePoint3d& point) const {
  checkIndex(index, m_control.size());
  point = m_control[static_cast<size_t>(index)];
  return eOk;
}

OdResult OdDbSpline::setControlPointAt(int index, const OdGePoint3d& point) {
  assertWriteEnabled();
  checkIndex(index, m_control.size());
  writePoint("setControlPointAt", m_control[static_cast<size_t>(index)], point);
  return eOk;
}

OdResult OdDbSpline::getFitPointAt(int index, OdGePoint3d& point) const {
  checkIndex(index, m_fit.size());
  point = m_fit[static_cast<size_t>(index)];
  return eOk;
}

OdResult OdDbSpline::setFitPointAt(int index, const OdGePoint3d& point) {
  assertWriteEnabled();
  checkIndex(index, m_fit.size());
  writePoint("setFitPointAt", m_fit[static_cast<size_t>(index)], point);
  return eOk;
}

OdResult OdDbSpline::getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const {
  // The caller's vectors stay untouched in this case.
  if (!m_hasTangents) return eNotApplicable;
  startTangent = m_startTangent;
  endTangent = m_endTangent;
  return eOk;
}

void OdDbSpline::setFitTol(double tol) {
  // The negated test refuses NaN as well as negative values, since any comparison with NaN is
  // false.
  if (!(tol >= 0.0)) throw OdError(eInvalidInput, "fit tolerance");
  writeFinite("setFitTol", m_fitTol, tol);
}

void OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                              OdGePoint3dArray& controlPoints, OdGeDoubleArray& knots, OdGeDoubleArray& weights,
                              double& controlPtTol, double& knotTol) const {
  degree = m_degree;
  rational = m_rational;
  closed = m_closed;
  periodic = m_periodic;
  controlPoints.clear();
  for (const OdGePoint3d& p : m_control) controlPoints.append(p);
  knots.clear();
  for (double k : m_knots) knots.append(k);
  weights.clear();
  for (double w : m_weights) weights.append(w);
  controlPtTol = m_controlTol;
  knotTol = m_knotTol;
}

void OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                              OdGePoint3dArray& controlPoints, OdGeKnotVector& knots, OdGeDoubleArray& weights,
                              double& controlPtTol) const {
  OdGeDoubleArray list;
  double knotTol = 0.0;
  getNurbsData(degree, rational, closed, periodic, controlPoints, list, weights, controlPtTol, knotTol);
  // The result keeps the tolerance of the caller's knot vector; the stored knot tolerance, read
  // into a local, is dropped.
  knots = OdGeKnotVector(knots.tolerance());
  for (double k : list) knots.append(k);
}

void OdDbSpline::setNurbsData(int degree, bool rational, bool closed, bool periodic,
                              const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& knots,
                              const OdGeDoubleArray& weights, double controlPtTol, double knotTol) {
  assertWriteEnabled();
  if (degree < 1) throw OdError(eInvalidInput, "spline degree");
  for (const OdGePoint3d& p : controlPoints)
    if (!isFinite(p)) throw OdError(eInvalidInput, "non-finite point");
  for (double k : knots)
    if (!std::isfinite(k)) throw OdError(eInvalidInput, "non-finite knot");
  // Weights must be finite and above zero, even when rational is false.
  for (double w : weights)
    if (!(w > 0.0) || !std::isfinite(w)) throw OdError(eInvalidInput, "weight");
  if (!std::isfinite(controlPtTol) || !std::isfinite(knotTol)) throw OdError(eInvalidInput, "tolerance");
  traceCall("setNurbsData");
  m_degree = degree;
  m_rational = rational;
  m_closed = closed;
  m_periodic = periodic;
  m_control.assign(controlPoints.begin(), controlPoints.end());
  m_knots.assign(knots.begin(), knots.end());
  m_weights.assign(weights.begin(), weights.end());
  m_controlTol = controlPtTol;
  m_knotTol = knotTol;
}

void OdDbSpline::setNurbsData(int degree, bool closed, const OdArray<OdGePoint3d>& controlPoints) {
  if (degree < 1 || degree > 3) throw OdError(eInvalidInput, "spline degree");
  OdGePoint3dArray points(controlPoints);
  // A curve of degree p needs at least p + 1 control points, so short lists lower the degree: 3
  // points at degree 3 give min(3, 2) = 2. The outer max keeps it at 1 for one point or none.
  const int p = std::max(1, std::min(degree, static_cast<int>(points.size()) - 1));
  // A closed curve repeats its first p points at the end: 5 points at degree 3 become 8. The size
  // test matters for an empty list, where p is still 1.
  if (closed)
    for (int i = 0; i < p && static_cast<size_t>(i) < controlPoints.size(); ++i)
      points.append(controlPoints[static_cast<unsigned>(i)]);
  OdGeDoubleArray knots;
  // The knots depend on the number of points after wrapping, so this has to follow the loop above.
  for (double k : odUniformKnots(points.size(), p, closed)) knots.append(k);
  // The closed flag also sets periodic. Write access and finite points are checked in the called
  // overload.
  setNurbsData(p, false, closed, closed, points, knots, OdGeDoubleArray(), 1e-10, 1e-10);
}

OdResult OdDbSpline::getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                                OdGeVector3d& startTangent, OdGeVector3d& endTangent) const {
  fitPoints.clear();
  for (const OdGePoint3d& p : m_fit) fitPoints.append(p);
  degree = m_degree;
  fitTolerance = m_fitTol;
  tangentsExist = m_hasTangents;
  // The tangent arguments are written only when tangentsExist comes back true.
  if (m_hasTangents) {
    startTangent = m_startTangent;
    endTangent = m_endTangent;
  }
  return eOk;
}

void OdDbSpline::setFitData(const OdGePoint3dArray& fitPoints, double fitTolerance) {
  assertWriteEnabled();
  for (const OdGePoint3d& p : fitPoints)
    if (!isFinite(p)) throw OdError(eInvalidInput, "non-finite point");
  if (!(fitTolerance >= 0.0) || !std::isfinite(fitTolerance)) throw OdError(eInvalidInput, "fit tolerance");
  traceCall("setFitData");
  m_fit.assign(fitPoints.begin(), fitPoints.end());
  m_fitTol = fitTolerance;
}

void OdDbSpline::setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent) {
  assertWriteEnabled();
  // A tangent of zero length gives no direction, so both must be finite and nonzero.
  if (!isFinite(startTangent) || !isFinite(endTangent) || startTangent.isZeroLength() || endTangent.isZeroLength())
    throw OdError(eInvalidInput, "fit tangent");
  traceCall("setFitTangents");
  m_hasTangents = true;
  m_startTangent = startTangent;
  m_endTangent = endTangent;
}

void OdDbSpline::clearFitTangents() {
  // The vectors keep their old values, but getFitTangents and getFitData test the flag before they
  // read them.
  writeValue("clearFitTangents", m_hasTangents, false);
}

OdResult OdDbSpline::getStartPoint(OdGePoint3d& p) const {
  const OdNurbs c = curveOf(m_degree, m_rational, m_control, m_knots, m_weights);
  if (!c.isValid()) return eNotApplicable;
  // Evaluated at the start parameter, because with unclamped knots the curve need not begin at its
  // first control point.
  p = c.pointAt(c.startParam());
  return eOk;
}

OdResult OdDbSpline::getEndPoint(OdGePoint3d& p) const {
  const OdNurbs c = curveOf(m_degree, m_rational, m_control, m_knots, m_weights);
  if (!c.isValid()) return eNotApplicable;
  p = c.pointAt(c.endParam());
  return eOk;
}

OdResult OdDbSpline::getPointAtParam(double param, OdGePoint3d& p) const {
  const OdNurbs c = curveOf(m_degree, m_rational, m_control, m_knots, m_weights);
  // An invalid curve and a parameter out of range give the same code here, while getDistAtParam
  // tells them apart. NaN fails the range test.
  if (!c.isValid() || !(param >= c.startParam() && param <= c.endParam())) return eInvalidInput;
  p = c.pointAt(param);
  return eOk;
}

OdResult OdDbSpline::getArea(double& area) const {
  const OdNurbs c = curveOf(m_degree, m_rational, m_control, m_knots, m_weights);
  OdGeVector3d n;
  // The planarity test also fills n, which the area below needs.
  if (!c.isValid() || !isClosed() || !odPointsArePlanar(m_control, 1e-10, &n)) return eNotApplicable;
  // Points on one line enclose nothing and fix no single plane, so the area is zero without using
  // n.
  if (odPointsAreCollinear(m_control, 1e-10)) {
    area = 0.0;
    return eOk;
  }
  // The sign depends on which way the curve runs around n, so it is dropped.
  area = std::fabs(c.area(n));
  return eOk;
}

OdResult OdDbSpline::getEndParam(double& param) const {
  const OdNurbs c = curveOf(m_degree, m_rational, m_control, m_knots, m_weights);
  if (!c.isValid()) return eNotApplicable;
  param = c.endParam();
  return eOk;
}

OdResult OdDbSpline::getDistAtParam(double param, double& dist) const {
  const OdNurbs c = curveOf(m_degree, m_rational, m_control, m_knots, m_weights);
  if (!c.isValid()) return eNotApplicable;
  if (!(param >= c.startParam() && param <= c.endParam())) return eInvalidInput;
  dist = c.length(c.startParam(), param);
  return eOk;
}
