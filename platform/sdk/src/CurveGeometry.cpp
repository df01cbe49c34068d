/*
 * Evaluates and measures NURBS curves, builds uniform knot vectors and tests whether points are
 * collinear or planar. evaluate() is the core: pointAt() takes its point, while length() and
 * area() feed its derivative to integrate(), which sums adaptive Gauss quadrature over the knot
 * spans. Apart from isValid(), the curve methods index control and knots without checking sizes,
 * so isValid() has to hold before they run.
 */
#include "CurveGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

OdGePoint3d odCirclePoint(const OdGePoint3d& center, const OdGeVector3d& normal, double radius, double angle) {
  OdGeVector3d x, y;
  odGeArbitraryAxes(normal, x, y);
  return center + x * (radius * std::cos(angle)) + y * (radius * std::sin(angle));
}

bool OdNurbs::isValid() const {
  const size_t n = control.size();
  // A cubic with 4 control points needs 8 knots. The degree is tested first so that a negative one
  // never reaches the casts to size_t.
  if (degree < 1 || n < static_cast<size_t>(degree) + 1 || knots.size() != n + static_cast<size_t>(degree) + 1)
    return false;
  if (!weights.empty() && weights.size() != n) return false;
  // The comparisons are negated, here and for the knots, so that a NaN fails too.
  for (double w : weights)
    if (!(w > 0.0) || !std::isfinite(w)) return false;
  for (size_t i = 1; i < knots.size(); ++i)
    if (!(knots[i] >= knots[i - 1]) || !std::isfinite(knots[i])) return false;
  return endParam() > startParam();
}

OdGePoint3d OdNurbs::pointAt(double u) const {
  OdGePoint3d p;
  evaluate(u, p, nullptr);
  return p;
}

void OdNurbs::evaluate(double u, OdGePoint3d& point, OdGeVector3d* derivative) const {
  const int n = static_cast<int>(control.size());
  const int p = degree;
  // A parameter outside the domain is clamped to its nearer end, not extrapolated.
  u = std::min(std::max(u, startParam()), endParam());
  // The span [knots[k], knots[k+1]) that holds u; the last non-empty one at the end of the domain.
  int k = p;
  while (k < n - 1 && knots[static_cast<size_t>(k + 1)] <= u) ++k;
  while (k > p && knots[static_cast<size_t>(k)] == knots[static_cast<size_t>(k + 1)]) --k;
  // Points are carried as (w x, w y, w z, w), so rational curves go through the same linear blends
  // as plain ones and are divided by w once, at the end.
  struct H {
    double x, y, z, w;
  };
  std::vector<H> d;
  d.reserve(static_cast<size_t>(p) + 1);
  for (int j = 0; j <= p; ++j) {
    const size_t i = static_cast<size_t>(j + k - p);
    const double w = weights.empty() ? 1.0 : weights[i];
    d.push_back({control[i].x * w, control[i].y * w, control[i].z * w, w});
  }
  H slope{0, 0, 0, 0};
  for (int r = 1; r <= p; ++r) {
    if (r == p) {
      // The two points left before the last step give the homogeneous curve's derivative.
      const double span = knots[static_cast<size_t>(k + 1)] - knots[static_cast<size_t>(k)];
      // Read before the last round overwrites d[p]. For degree 2 on a single span 0 to 1, with x
      // values 0, 1, 4 and u = 0.5, the two points left are 0.5 and 2.5, so the slope is (2.5 -
      // 0.5) * 2 = 4.
      const H& a = d[static_cast<size_t>(p - 1)];
      const H& b = d[static_cast<size_t>(p)];
      const double f = span > 0.0 ? p / span : 0.0;
      slope = {(b.x - a.x) * f, (b.y - a.y) * f, (b.z - a.z) * f, (b.w - a.w) * f};
    }
    // Runs downwards because d[j] needs d[j - 1] as the previous round left it.
    for (int j = p; j >= r; --j) {
      const double lo = knots[static_cast<size_t>(j + k - p)], hi = knots[static_cast<size_t>(j + 1 + k - r)];
      const double a = hi > lo ? (u - lo) / (hi - lo) : 0.0;
      const H& s = d[static_cast<size_t>(j - 1)];
      H& t = d[static_cast<size_t>(j)];
      t = {s.x + (t.x - s.x) * a, s.y + (t.y - s.y) * a, s.z + (t.z - s.z) * a, s.w + (t.w - s.w) * a};
    }
  }
  const H& h = d[static_cast<size_t>(p)];
  point = OdGePoint3d(h.x / h.w, h.y / h.w, h.z / h.w);
  if (derivative)  // (A / w)' = (A' - w' C) / w
    *derivative = OdGeVector3d((slope.x - slope.w * point.x) / h.w, (slope.y - slope.w * point.y) / h.w,
                               (slope.z - slope.w * point.z) / h.w);
}

namespace {
// Eight-point Gauss-Legendre rule on [-1, 1].
constexpr double kGaussX[] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
                              0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363};
constexpr double kGaussW[] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                              0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};

template <class F>
double gauss(const F& f, double a, double b) {
  const double mid = (a + b) / 2, half = (b - a) / 2;
  double sum = 0.0;
  for (int i = 0; i < 8; ++i) sum += kGaussW[i] * f(mid + half * kGaussX[i]);
  return sum * half;
}

// Bisects until both halves agree with the whole within tol.
template <class F>
double adaptive(const F& f, double a, double b, double whole, double tol, int depth) {
  const double m = (a + b) / 2;
  const double left = gauss(f, a, m), right = gauss(f, m, b);
  // A value that overflowed stops the bisection as well.
  if (depth == 0 || !(std::fabs(left + right - whole) > tol)) return left + right;
  // Each half gets half the tolerance, so the shares still add up to the caller's, and its own
  // estimate becomes the next whole. depth bounds the recursion.
  return adaptive(f, a, m, left, tol / 2, depth - 1) + adaptive(f, m, b, right, tol / 2, depth - 1);
}
}  // namespace

double OdNurbs::integrate(double from, double to, const std::function<double(double)>& f) const {
  // Span by span, where the curve is smooth; a first pass sets the tolerance relative to the whole.
  std::vector<std::pair<double, double>> pieces;
  // Clipping drops what lies outside the domain, and the test below drops the empty spans of
  // repeated knots. With from >= to no piece is left and the result is 0.
  for (size_t k = static_cast<size_t>(degree); k < control.size(); ++k) {
    const double a = std::max(knots[k], from), b = std::min(knots[k + 1], to);
    if (b > a) pieces.emplace_back(a, b);
  }
  std::vector<double> rough;
  double scale = 0.0;
  for (const auto& piece : pieces) {
    rough.push_back(gauss(f, piece.first, piece.second));
    scale += std::fabs(rough.back());
  }
  // Summing absolute values keeps pieces of opposite sign from cancelling to a tolerance near
  // zero. A scale of 100 over 4 pieces allows 2.5e-10 for each.
  const double tol = scale * 1e-11;
  double sum = 0.0;
  for (size_t i = 0; i < pieces.size(); ++i)
    sum += adaptive(f, pieces[i].first, pieces[i].second, rough[i], tol / static_cast<double>(pieces.size()), 40);
  return sum;
}

double OdNurbs::length(double from, double to) const {
  return integrate(from, to, [this](double u) {
    OdGePoint3d p;
    OdGeVector3d d;
    evaluate(u, p, &d);
    return d.length();
  });
}

double OdNurbs::area(const OdGeVector3d& normal) const {
  // Green's theorem in the curve's plane: half the integral of n . (C x C').
  const OdGePoint3d origin = control.front();
  // For a closed curve the reference point does not change the result; taking it on the curve's
  // own frame keeps the products small far from the world origin.
  return 0.5 * integrate(startParam(), endParam(), [&](double u) {
           OdGePoint3d p;
           OdGeVector3d d;
           evaluate(u, p, &d);
           return normal.dotProduct((p - origin).crossProduct(d));
         });
}

// n has to exceed p. Clamped, n = 5 and p = 3 give 0 0 0 0 0.5 1 1 1 1; periodic, they give 0 to
// 8, with the domain from 3 to 5.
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
  // Points all within tol of the first count as one spot; this also keeps the division below from
  // a zero span.
  if (span <= tol) return true;
  const OdGeVector3d dir = (b - a) / span;
  for (const OdGePoint3d& p : points)
    if (distanceToLine(p, a, dir) > tol) return false;
  return true;
}

bool odPointsArePlanar(const std::vector<OdGePoint3d>& points, double tol, OdGeVector3d* normal) {
  // Collinear points fix no plane: the answer is true, but normal is left untouched.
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
  // With a non-negative tol this is not zero: the collinearity test failed, so point c is more
  // than tol off the line, and the length of n is that distance.
  OdGeVector3d n = dir.crossProduct(points[c] - a);
  n = n / n.length();
  for (const OdGePoint3d& p : points)
    if (std::fabs((p - a).dotProduct(n)) > tol) return false;
  if (normal) *normal = n;
  return true;
}
