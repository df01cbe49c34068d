// Contours in chords and regions as GEOS polygons; the booleans are GEOS's overlay, robust on the coincident and
// touching edges of overlapping hatches.
#include <geos_c.h>

#include <cmath>

#include "AECGeProfile2DBool.h"
#include "GeCircArc2d.h"
#include "GeLineSeg2d.h"

// Carries a contour from vertices and bulges to an area that can be combined with others.
// Contour2D::ring() flattens the contour to points, polygonOf() turns them into a GEOS polygon,
// and Profile2D holds that polygon through a shared pointer to const, so copying a region copies
// no geometry. Profile2DBool takes either form through ArgStub, runs the overlay and passes the
// outcome through polygonal(), which leaves only areas in a result. The GEOS calls share the one
// context that geos() makes on its first call.
OdGeTol AECGeGbl::gTol(1e-10);

namespace AECGe {

namespace {

// One GEOS context for the library; the host calls on one thread.
class Geos {
 public:
  Geos() : m_h(GEOS_init_r()) {
    // Failures are answered through results, not printed.
    GEOSContext_setNoticeHandler_r(m_h, nullptr);
    GEOSContext_setErrorHandler_r(m_h, nullptr);
  }
  ~Geos() { GEOS_finish_r(m_h); }
  GEOSContextHandle_t handle() const { return m_h; }

 private:
  GEOSContextHandle_t m_h;
};

GEOSContextHandle_t geos() {
  static Geos g;
  return g.handle();
}

}  // namespace

// Owns one GEOS geometry and destroys it with the last region that shares it. Copying is deleted
// because two owners would free the same pointer.
struct Profile2D::Geometry {
  explicit Geometry(GEOSGeometry* g) : geom(g) {}
  ~Geometry() { GEOSGeom_destroy_r(geos(), geom); }
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;
  GEOSGeometry* geom;
};

namespace {

using GeometryPtr = std::shared_ptr<const Profile2D::Geometry>;

// Takes ownership of g. Null gives a null pointer, which isEmpty() and signedArea() read as an
// empty region.
GeometryPtr own(GEOSGeometry* g) {
  return g ? std::make_shared<const Profile2D::Geometry>(g) : GeometryPtr();
}

GEOSGeometry* emptyPolygon() {
  return GEOSGeom_createEmptyPolygon_r(geos());
}

// The polygonal part of a geometry (a collection's points and lines dropped); consumes g.
GEOSGeometry* polygonal(GEOSGeometry* g) {
  GEOSContextHandle_t h = geos();
  if (!g) return nullptr;
  int type = GEOSGeomTypeId_r(h, g);
  if (type == GEOS_POLYGON || type == GEOS_MULTIPOLYGON) return g;
  std::vector<GEOSGeometry*> parts;
  if (type == GEOS_GEOMETRYCOLLECTION) {
    for (int i = 0; i < GEOSGetNumGeometries_r(h, g); ++i) {
      const GEOSGeometry* part = GEOSGetGeometryN_r(h, g, i);
      int t = GEOSGeomTypeId_r(h, part);
      // The collection keeps ownership of its parts, so they are cloned before it is destroyed
      // below.
      if (t == GEOS_POLYGON || t == GEOS_MULTIPOLYGON) parts.push_back(GEOSGeom_clone_r(h, part));
    }
  }
  GEOSGeom_destroy_r(h, g);
  if (parts.empty()) return emptyPolygon();
  GEOSGeometry* all =
      GEOSGeom_createCollection_r(h, GEOS_GEOMETRYCOLLECTION, parts.data(), static_cast<unsigned>(parts.size()));
  // Merges parts that touch or overlap into one valid polygonal geometry; null if GEOS fails,
  // which callers must check.
  GEOSGeometry* united = GEOSUnaryUnion_r(h, all);
  GEOSGeom_destroy_r(h, all);
  return united;
}

// A valid polygon of the ring: self-touching and self-crossing rings are repaired, keeping their areas.
GEOSGeometry* polygonOf(const OdGePoint2dArray& ring) {
  GEOSContextHandle_t h = geos();
  if (ring.size() < 3) return emptyPolygon();
  const unsigned n = ring.size();
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, n + 1, 2);
  // GEOS wants the first point repeated at the end: a triangle writes 4 coordinates, the last from
  // ring[3 % 3], its first point.
  for (unsigned i = 0; i <= n; ++i) GEOSCoordSeq_setXY_r(h, seq, i, ring[i % n].x, ring[i % n].y);
  GEOSGeometry* shell = GEOSGeom_createLinearRing_r(h, seq);
  if (!shell) return emptyPolygon();
  GEOSGeometry* poly = GEOSGeom_createPolygon_r(h, shell, nullptr, 0);
  if (!poly) return emptyPolygon();
  // GEOS answers 0 for invalid and 2 for an exception; both go on to the repair.
  if (GEOSisValid_r(h, poly) == 1) return poly;
  GEOSMakeValidParams* params = GEOSMakeValidParams_create_r(h);
  GEOSMakeValidParams_setMethod_r(h, params, GEOS_MAKE_VALID_STRUCTURE);
  // Parts that collapse to lines or points are dropped, as a region has only area.
  GEOSMakeValidParams_setKeepCollapsed_r(h, params, 0);
  GEOSGeometry* valid = GEOSMakeValidWithParams_r(h, poly, params);
  GEOSMakeValidParams_destroy_r(h, params);
  GEOSGeom_destroy_r(h, poly);
  GEOSGeometry* out = polygonal(valid);
  return out ? out : emptyPolygon();
}

void appendCurve(const OdGeCurve2d& curve, double eps, OdGePoint2dArray& out) {
  OdGePoint2dArray samples;
  curve.getSamplePoints(eps, samples);
  // A curve's first sample is the joint with the curve before it, so it is taken only while out is
  // empty.
  for (unsigned i = out.isEmpty() ? 0 : 1; i < samples.size(); ++i) out.append(samples[i]);
}

}  // namespace

Contour2D::Contour2D(const Contour2D& other, ContourImplClass) : Contour2D(other) {}

void Contour2D::appendVertices(const OdGePoint2dArray& points) {
  for (const OdGePoint2d& p : points) appendVertex(p);
}

// Points and bulges grow together; ring() and makeCCW() index both arrays by the same vertex. The
// id and flags are ignored.
void Contour2D::appendVertex(const OdGePoint2d& point, double bulge, long, unsigned int) {
  m_points.append(point);
  m_bulges.append(bulge);
}

void Contour2D::setBulgeAt(unsigned int index, double bulge) {
  m_bulges.setAt(index, bulge);
}

// The last vertex is joined back to the first whether or not the contour is marked closed, and its
// bulge shapes that closing segment.
OdGePoint2dArray Contour2D::ring(const OdGeTol& tol) const {
  OdGePoint2dArray chords;
  const unsigned n = m_points.size();
  for (unsigned i = 0; i < n; ++i) {
    const OdGePoint2d& from = m_points[i];
    const OdGePoint2d& to = m_points[(i + 1) % n];
    const double bulge = m_bulges[i];
    // A zero or non-finite bulge, or ends that coincide, define no usable arc, so the segment is
    // taken as a line.
    if (bulge == 0.0 || !std::isfinite(bulge) || from.isEqualTo(to, tol)) {
      appendCurve(OdGeLineSeg2d(from, to), 0.0, chords);
    } else {
      OdGeCircArc2d arc(from, to, bulge, false);
      // The tolerance scales with the arc: a radius of 50 allows chords 5e-5 away from it.
      appendCurve(arc, arc.radius() * kChordDeviation, chords);
    }
  }
  // Each point is compared with the last one kept, not the last one seen, so a run of tiny steps
  // still yields a point once it has moved beyond the tolerance.
  OdGePoint2dArray out;
  for (const OdGePoint2d& p : chords)
    if (std::isfinite(p.x) && std::isfinite(p.y) && (out.isEmpty() || !out.last().isEqualTo(p, tol))) out.append(p);
  while (out.size() > 1 && out.first().isEqualTo(out.last(), tol)) out.removeAt(out.size() - 1);
  return out;
}

double Contour2D::signedArea() const {
  return odGeSignedArea(ring());
}

// A zero area counts as counter-clockwise, so makeCCW(true) leaves such a contour alone and
// makeCCW(false) reverses it.
void Contour2D::makeCCW(bool ccw) {
  const unsigned n = m_points.size();
  if (n < 2 || (signedArea() >= 0.0) == ccw) return;
  // Segment k of the reversed contour is segment n-2-k of this one, run backwards.
  OdGePoint2dArray points;
  OdGeDoubleArray bulges;
  for (unsigned k = 0; k < n; ++k) {
    points.append(m_points[n - 1 - k]);
    // Adding n keeps the unsigned index from wrapping at the last k. With n = 4, k = 0 takes bulge
    // 2 (the segment between vertices 2 and 3) and k = 3 takes bulge 3, the closing segment. The
    // sign flips because an arc run backwards bulges to the other side.
    bulges.append(-m_bulges[(2 * n - 2 - k) % n]);
  }
  m_points = points;
  m_bulges = bulges;
}

Profile2D::Profile2D() : m_geometry(own(emptyPolygon())) {}

Profile2D::Profile2D(const Contour2D& contour) : m_geometry(own(polygonOf(contour.ring()))) {}

bool Profile2D::isEmpty() const {
  return !m_geometry || GEOSisEmpty_r(geos(), m_geometry->geom) == 1;
}

double Profile2D::signedArea() const {
  double area = 0.0;
  if (m_geometry && GEOSArea_r(geos(), m_geometry->geom, &area) == 1) return area;
  return 0.0;
}

// A profile is returned as a copy sharing its geometry; a contour is flattened and built anew at
// each call.
Profile2D Profile2DBool::ArgStub::region() const {
  if (m_profile) return *m_profile;
  if (m_contour) return Profile2D(*m_contour);
  return Profile2D();
}

Profile2DBool::Profile2DBool(const OdGeTol& tol) : m_tol(tol) {}

void Profile2DBool::reset(const OdGeTol& tol) {
  m_tol = tol;
  m_pushed.clear();
}

namespace {
// Leaves both operands untouched and returns a new geometry the caller must free, or null when
// GEOS fails or op is no known operation.
GEOSGeometry* overlay(Profile2DBool::Operations op, const GEOSGeometry* a, const GEOSGeometry* b) {
  GEOSContextHandle_t h = geos();
  switch (op) {
    case Profile2DBool::kUnion:
      return GEOSUnion_r(h, a, b);
    case Profile2DBool::kSubtract:
      return GEOSDifference_r(h, a, b);
    case Profile2DBool::kIntersect:
      return GEOSIntersection_r(h, a, b);
    case Profile2DBool::kSymmetricDifference:
      return GEOSSymDifference_r(h, a, b);
  }
  return nullptr;
}
}  // namespace

bool Profile2DBool::evalRegions(Operations op, ArgStub a, ArgStub b, Profile2D& result) {
  // These copies keep the operands' geometries alive, so result may be the same object as a or b;
  // evalPushedRegions relies on this.
  Profile2D ra = a.region(), rb = b.region();
  GEOSGeometry* g = polygonal(overlay(op, ra.geometry()->geom, rb.geometry()->geom));
  if (!g) {
    result = Profile2D();
    return false;
  }
  result = Profile2D(own(g));
  return true;
}

// The region is resolved here, so the profile or contour passed in need not outlive the call.
void Profile2DBool::pushRegion(ArgStub region, bool) {
  m_pushed.push_back(region.region());
}

// The queue is left as it is, so it can be evaluated again; reset() empties it.
bool Profile2DBool::evalPushedRegions(Operations op, Profile2D& result) {
  GEOSContextHandle_t h = geos();
  if (m_pushed.empty()) {
    result = Profile2D();
    return true;
  }
  // A union is done in one pass over all regions instead of pair by pair.
  if (op == kUnion) {
    std::vector<GEOSGeometry*> parts;
    // The collection takes ownership of its parts, so it gets clones and the queued regions keep
    // their own geometries.
    for (const Profile2D& p : m_pushed) parts.push_back(GEOSGeom_clone_r(h, p.geometry()->geom));
    GEOSGeometry* all =
        GEOSGeom_createCollection_r(h, GEOS_GEOMETRYCOLLECTION, parts.data(), static_cast<unsigned>(parts.size()));
    GEOSGeometry* united = polygonal(GEOSUnaryUnion_r(h, all));
    GEOSGeom_destroy_r(h, all);
    if (!united) {
      result = Profile2D();
      return false;
    }
    result = Profile2D(own(united));
    return true;
  }
  // Folds from the left, so order matters for kSubtract: A, B, C gives (A - B) - C. With
  // kSymmetricDifference, a 10 by 10 square and a 4 by 4 one inside it leave 100 - 16 = 84. A
  // single region comes back unchanged.
  Profile2D acc = m_pushed.front();
  for (size_t i = 1; i < m_pushed.size(); ++i)
    if (!evalRegions(op, acc, m_pushed[i], acc)) {
      result = Profile2D();
      return false;
    }
  result = acc;
  return true;
}

}  // namespace AECGe
