#include "CurveGeometry.h"

#include <algorithm>
#include <cmath>

OdGePoint3d odCirclePoint(const OdGePoint3d& center, const OdGeVector3d& normal, double radius, double angle) {
  OdGeVector3d x, y;
  odGeArbitraryAxes(normal, x, y);
  return center + x * (radius * std::cos(angle)) + y * (radius * std::sin(angle));
}

bool OdNurbs::isValid() const {
  const size_t n = control.size();
  if (degree < 1 || n < static_cast<size_t>(degree) + 1 || knots.size() != n + static_cast<size_t>(degree) + 1)
    return false;
  if (!weights.empty() && weights.size() != n) return false;
  for (double w : weights)
    if (!(w > 0.0) || !std::isfinite(w)) return false;
  for (size_t i = 1; i < knots.size(); ++i)
    if (!(knots[i] >= knots[i - 1]) || !std::isfinite(knots[i])) return false;
  return endParam() > startParam();
}

OdGePoint3d OdNurbs::pointAt(double u) const {
  const int n = static_cast<int>(control.size());
  const int p = degree;
  u = std::min(std::max(u, startParam()), endParam());
  // The span [knots[k], knots[k+1]) that holds u; the last non-empty one at the end of the domain.
  int k = p;
  while (k < n - 1 && knots[static_cast<size_t>(k + 1)] <= u) ++k;
  while (k > p && knots[static_cast<size_t>(k)] == knots[static_cast<size_t>(k + 1)]) --k;
  struct H {
    double x, y, z, w;
  };
  std::vector<H> d;
  for (int j = 0; j <= p; ++j) {
    const size_t i = static_cast<size_t>(j + k - p);
    const double w = weights.empty() ? 1.0 : weights[i];
    d.push_back({control[i].x * w, control[i].y * w, control[i].z * w, w});
  }
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j) {
      const double lo = knots[static_cast<size_t>(j + k - p)], hi = knots[static_cast<size_t>(j + 1 + k - r)];
      const double a = hi > lo ? (u - lo) / (hi - lo) : 0.0;
      const H& s = d[static_cast<size_t>(j - 1)];
      H& t = d[static_cast<size_t>(j)];
      t = {s.x + (t.x - s.x) * a, s.y + (t.y - s.y) * a, s.z + (t.z - s.z) * a, s.w + (t.w - s.w) * a};
    }
  const H& h = d[static_cast<size_t>(p)];
  return OdGePoint3d(h.x / h.w, h.y / h.w, h.z / h.w);
}

std::vector<OdGePoint3d> OdNurbs::samples(int perSpan, std::vector<double>* params) const {
  std::vector<OdGePoint3d> out;
  perSpan = std::max(1, perSpan);
  const size_t n = control.size();
  for (size_t k = static_cast<size_t>(degree); k < n; ++k) {
    const double a = knots[k], b = knots[k + 1];
    if (!(b > a)) continue;
    for (int i = out.empty() ? 0 : 1; i <= perSpan; ++i) {
      const double u = i == perSpan ? b : a + (b - a) * i / perSpan;
      out.push_back(pointAt(u));
      if (params) params->push_back(u);
    }
  }
  return out;
}

std::vector<double> odUniformKnots(size_t n, int p, bool periodic) {
  std::vector<double> k;
  const size_t count = n + static_cast<size_t>(p) + 1;
  if (periodic) {
    for (size_t i = 0; i < count; ++i) k.push_back(static_cast<double>(i));
    return k;
  }
  const double spans = static_cast<double>(n) - p;
  for (int i = 0; i <= p; ++i) k.push_back(0.0);
  for (size_t i = 1; i + p < n; ++i) k.push_back(static_cast<double>(i) / spans);
  for (int i = 0; i <= p; ++i) k.push_back(1.0);
  return k;
}

namespace {
// The point farthest from a, and its distance.
size_t farthestFrom(const std::vector<OdGePoint3d>& points, const OdGePoint3d& a, double& dist) {
  size_t best = 0;
  dist = 0.0;
  for (size_t i = 0; i < points.size(); ++i) {
    const double d = points[i].distanceTo(a);
    if (d > dist) {
      dist = d;
      best = i;
    }
  }
  return best;
}
double distanceToLine(const OdGePoint3d& p, const OdGePoint3d& a, const OdGeVector3d& unitDir) {
  return (p - a).crossProduct(unitDir).length();
}
}  // namespace

bool odPointsAreCollinear(const std::vector<OdGePoint3d>& points, double tol) {
  if (points.size() < 3) return true;
  double span = 0.0;
  const OdGePoint3d& a = points.front();
  const OdGePoint3d& b = points[farthestFrom(points, a, span)];
  if (span <= tol) return true;
  const OdGeVector3d dir = (b - a) / span;
  for (const OdGePoint3d& p : points)
    if (distanceToLine(p, a, dir) > tol) return false;
  return true;
}

bool odPointsArePlanar(const std::vector<OdGePoint3d>& points, double tol, OdGeVector3d* normal) {
  if (odPointsAreCollinear(points, tol)) return true;
  double span = 0.0;
  const OdGePoint3d& a = points.front();
  const OdGePoint3d& b = points[farthestFrom(points, a, span)];
  const OdGeVector3d dir = (b - a) / span;
  // The point farthest from the line a-b spans the plane with it.
  size_t c = 0;
  double off = 0.0;
  for (size_t i = 0; i < points.size(); ++i) {
    const double d = distanceToLine(points[i], a, dir);
    if (d > off) {
      off = d;
      c = i;
    }
  }
  OdGeVector3d n = dir.crossProduct(points[c] - a);
  n = n / n.length();
  for (const OdGePoint3d& p : points)
    if (std::fabs((p - a).dotProduct(n)) > tol) return false;
  if (normal) *normal = n;
  return true;
}
