/*
 * Measures polylines and evaluates B-splines from plain vertex arrays, keeping nothing between
 * calls. Both distance functions run the same template walk and differ only in how they measure
 * one segment. Planar area is a shoelace sum over the chords, corrected by the sliver between each
 * arc and its chord. Spline samples are made by evaluating the curve afresh at each parameter.
 */
#include "PolylineGeometry.h"

#include <algorithm>
#include <cmath>

#include "GeCircArc2d.h"

double odSegmentLength(const OdGePoint2d& a, const OdGePoint2d& b, double bulge) {
  if (bulge == 0.0) return a.distanceTo(b);
  return OdGeCircArc2d(a, b, bulge, false).length();
}

namespace {
// The area between an arc segment and its chord, signed as the bulge.
double arcSegmentArea(const OdGePoint2d& a, const OdGePoint2d& b, double bulge) {
  OdGeCircArc2d arc(a, b, bulge, false);
  double theta = arc.endAng() - arc.startAng();
  double r = arc.radius();
  // With radius 1 and a half-circle sweep, theta is pi and the area is pi/2.
  double area = r * r / 2.0 * (theta - std::sin(theta));
  return bulge < 0.0 ? -area : area;
}

template <class Point, class Length>
OdResult distAtParam(const std::vector<Point>& v, bool closed, double param, double& dist, Length length) {
  const double end = odEndParam(v.size(), closed);
  // Negating the range test refuses NaN as well; dist is then left as it was.
  if (!(param >= 0.0 && param <= end)) return eInvalidInput;
  dist = 0.0;
  const size_t n = v.size();
  // Parameter 2.5 takes segments 0 and 1 whole and half the length of segment 2.
  for (size_t i = 0; static_cast<double>(i) < param && i + 1 <= static_cast<size_t>(end); ++i) {
    double seg = length(v[i], v[(i + 1) % n]);
    double part = std::min(1.0, param - static_cast<double>(i));
    dist += seg * part;
  }
  return eOk;
}
}  // namespace

double odPlanarArea(const std::vector<OdPlanarVertex>& v, bool closed) {
  const size_t n = v.size();
  // Two vertices can enclose an area: (0,0) and (2,0), closed, both with bulge 1, give pi/2 + pi/2
  // = pi.
  if (n < 2) return 0.0;
  double twice = 0.0, arcs = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const OdGePoint2d& a = v[i].point;
    const OdGePoint2d& b = v[(i + 1) % n].point;
    twice += a.x * b.y - b.x * a.y;
    // An open polyline is closed by the chord: the last vertex's bulge draws nothing.
    const bool drawnSegment = closed || i + 1 < n;
    if (drawnSegment && v[i].bulge != 0.0) arcs += arcSegmentArea(a, b, v[i].bulge);
  }
  // Signs are kept until here, so an arc bulging into the ring is subtracted whichever way the
  // ring runs.
  return std::fabs(twice / 2.0 + arcs);
}

double odPolygonArea(const std::vector<OdGePoint3d>& p) {
  OdGeVector3d sum;
  // The sum is a vector normal to the polygon and twice its area long, so a flat polygon may lie
  // in any plane.
  for (size_t i = 0; i < p.size(); ++i) sum = sum + p[i].asVector().crossProduct(p[(i + 1) % p.size()].asVector());
  return sum.length() / 2.0;
}

double odEndParam(size_t n, bool closed) {
  if (n == 0) return 0.0;
  // Closing adds one segment: four vertices end at 4 when closed, at 3 when open.
  return static_cast<double>(closed ? n : n - 1);
}

OdResult odPlanarDistAtParam(const std::vector<OdPlanarVertex>& v, bool closed, double param, double& dist) {
  return distAtParam(v, closed, param, dist, [](const OdPlanarVertex& a, const OdPlanarVertex& b) {
    return odSegmentLength(a.point, b.point, a.bulge);
  });
}

OdResult odPolygonDistAtParam(const std::vector<OdGePoint3d>& p, bool closed, double param, double& dist) {
  return distAtParam(p, closed, param, dist,
                     [](const OdGePoint3d& a, const OdGePoint3d& b) { return a.distanceTo(b); });
}

OdGePoint3d odBSplinePoint(const std::vector<OdGePoint3d>& control, int degree, bool closed, double u) {
  const int n = static_cast<int>(control.size());
  if (n == 0) return OdGePoint3d();
  const int p = std::max(0, std::min(degree, n - 1));
  if (p == 0) return control[0];
  std::vector<OdGePoint3d> pts(control);
  std::vector<double> knots;
  double t;
  if (closed) {
    // Periodic: the first p points again at the end, uniform knots, the domain p to n + p.
    for (int i = 0; i < p; ++i) pts.push_back(control[static_cast<size_t>(i)]);
    for (int i = 0; i <= n + 2 * p; ++i) knots.push_back(i);
    // Four points of degree 3 have the domain 3 to 7, so u = 0.5 gives t = 5.
    t = p + u * n;
  } else {
    for (int i = 0; i <= p; ++i) knots.push_back(0.0);
    // Five points of degree 3 get one inner knot, 1/2, between four zeros and four ones.
    for (int i = 1; i < n - p; ++i) knots.push_back(static_cast<double>(i) / (n - p));
    for (int i = 0; i <= p; ++i) knots.push_back(1.0);
    t = u;
  }
  const int m = static_cast<int>(pts.size());
  // Finds the knot span holding t. The cap at m - 1 keeps u = 1 in the last span instead of
  // running past it.
  int k = p;
  while (k < m - 1 && knots[static_cast<size_t>(k + 1)] <= t) ++k;
  std::vector<OdGePoint3d> d;
  for (int j = 0; j <= p; ++j) d.push_back(pts[static_cast<size_t>(j + k - p)]);
  // De Boor's scheme: each round blends neighbours until d[p] is the curve point. j runs downwards
  // because d[j - 1] must still hold the previous round's value.
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j) {
      double lo = knots[static_cast<size_t>(j + k - p)], hi = knots[static_cast<size_t>(j + 1 + k - r)];
      // A span of zero width, from repeated knots, would divide by zero.
      double alpha = hi > lo ? (t - lo) / (hi - lo) : 0.0;
      const OdGePoint3d& a = d[static_cast<size_t>(j - 1)];
      const OdGePoint3d& b = d[static_cast<size_t>(j)];
      d[static_cast<size_t>(j)] = a + (b - a) * alpha;
    }
  return d[static_cast<size_t>(p)];
}

std::vector<OdGePoint3d> odBSplineSamples(const std::vector<OdGePoint3d>& control, int degree, bool closed, int perSpan,
                                          std::vector<double>* us) {
  std::vector<OdGePoint3d> out;
  const size_t n = control.size();
  if (n == 0) return out;
  perSpan = std::max(1, perSpan);
  const size_t spans = closed ? n : n - 1;
  // With perSpan 8, four points give 25 samples open and 32 closed; the closed run stops at u =
  // 31/32, as u = 1 would repeat the start.
  const size_t count = spans == 0 ? 1 : perSpan * spans + (closed ? 0 : 1);
  for (size_t j = 0; j < count; ++j) {
    double u = spans == 0 ? 0.0 : static_cast<double>(j) / static_cast<double>(perSpan * spans);
    out.push_back(odBSplinePoint(control, degree, closed, u));
    if (us) us->push_back(u);
  }
  return out;
}
