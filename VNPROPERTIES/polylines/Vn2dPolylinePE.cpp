/*
 * Supplies the property rows and the text printout of 2D polylines. The table at the end binds
 * getters and setters to captions; a per-vertex row hands its index down to a fresh walk of the
 * vertex iterator, so no vertex is remembered between calls. An index that finds no vertex reads
 * as an empty value and is refused on writing. Positions are stored in the polyline's own plane,
 * turned to world coordinates on reading and back on writing. The printer walks the vertices
 * itself, without the selector's filter.
 */
#include "polylines/Vn2dPolylinePE.h"

#include <cmath>

#include "GeCircArc2d.h"
#include "VnDocument.h"
#include "module/VnMatchPropHelper.h"
#include "module/VnVertexSelector.h"
#include "polylines/VnPolylineRows.h"

OD_RX_DEFINE_MEMBERS(CVn2dPolylinePE, CVnEntityPE, "CVn2dPolylinePE")

namespace {
using T = OdDb2dPolyline;
using P = CVn2dPolylinePE;

// The numbers are those of OdDb::Poly2dType, the type polyType returns and fit takes.
const VnChoice kFitSmoothEntries[] = {{"None", 0}, {"Curve fit", 1}, {"Quadratic", 2}, {"Cubic", 3}};
const VnChoiceList kFitSmooth = vnChoices(kFitSmoothEntries);

// The selectable vertices: plain ones and spline control vertices, not the ones smoothing makes.
bool selectable(const OdDb2dVertex* vertex) {
  // Indexes count these alone: in a run of plain, curve-fit, plain vertex the second plain one has
  // index 1, not 2.
  return vertex->vertexType() == OdDb::k2dVertex || vertex->vertexType() == OdDb::k2dSplineCtlVertex;
}
int vertexCount(const T* p) {
  return vnCountVertices<OdDb2dVertex>(p->vertexIterator().get(), selectable);
}
OdDb2dVertexPtr vertexAt(const T* p, int index) {
  return vnVertexAt<OdDb2dVertex>(p->vertexIterator().get(), index, selectable);
}

// A curve fit does not count as one, so its segments still show widths.
bool isSplineFit(const T* p) {
  return p->polyType() == OdDb::k2dQuadSplinePoly || p->polyType() == OdDb::k2dCubicSplinePoly;
}

// The chosen vertex's position in world coordinates: the polyline keeps it in its own plane.
OdGePoint3d worldPosition(const T* p, const OdDb2dVertex* v) {
  OdGePoint3d at = v->position();
  // The matrix comes from the normal alone and so only rotates; the height of the plane must
  // already be in the position's z.
  return at.transformBy(OdGeMatrix3d::planeToWorld(p->normal()));
}

bool readVertex(const T* p, int index, OdGePoint3d& world) {
  OdDb2dVertexPtr v = vertexAt(p, index);
  if (v.isNull()) return false;
  world = worldPosition(p, v.get());
  return true;
}

// With a +Z normal, writing world (5, 6, 9) to a vertex at height 2 stores (5, 6, 2). On a tilted
// plane the part of a move along the normal is dropped the same way, so the point read back may
// differ from the one passed.
int writeVertex(T* p, int index, const OdGePoint3d& world) {
  OdDb2dVertexPtr v = vertexAt(p, index);
  if (v.isNull()) return kVnSetRefused;
  OdGePoint3d at = world;
  at.transformBy(OdGeMatrix3d::worldToPlane(p->normal()));
  // The vertex stays in the polyline's plane, at the height it had.
  at.z = v->position().z;
  // vertexAt opened the vertex for read, so write access is taken for this one change only.
  v->upgradeOpen();
  v->setPosition(at);
  v->downgradeOpen();
  return kVnSetOk;
}

// Locks the row when the object is no 2D polyline, or when vnFacesWorkingPlane turns down the
// polyline's normal against the working plane's axes. Without an active document the plane comes
// from a manager made for the entity's own database.
bool vertexReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDb2dPolylinePtr p = T::cast(o);
  if (p.isNull()) return true;
  CVnDocument* doc = ACTIVE_DOCUMENT();
  OdGePlane plane =
      doc ? doc->GetWorkingPlaneManager()->GetWorkingPlane() : WorkingPlaneManager(p->database()).GetWorkingPlane();
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  plane.getCoordSystem(origin, xAxis, yAxis);
  return !vnFacesWorkingPlane(xAxis, yAxis, p->normal());
}

// Spline-fit polylines show no segment widths.
template <bool Start>
CVnVariant getSegmentWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return vnGet<T>(o, [&](T* p) {
    if (isSplineFit(p)) return CVnVariant();
    // A vertex holds the widths of the segment that leaves it, so the vertex index picks the
    // segment too.
    OdDb2dVertexPtr v = vertexAt(p, vnVertexIndex(extra));
    if (v.isNull()) return CVnVariant();
    return CVnVariant(Start ? v->startWidth() : v->endWidth(), true);
  });
}

// A negative width is passed on: the file holds one.
template <bool Start>
int setSegmentWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant& extra) {
  return vnSet<T>(o, value, CVnVariant::kDouble, [&](T* p) {
    // Tested before any vertex is opened; a spline fit is refused because the getter shows no
    // width for it.
    if (!vnIsFinite(value) || isSplineFit(p)) return kVnSetRefused;
    OdDb2dVertexPtr v = vertexAt(p, vnVertexIndex(extra));
    if (v.isNull()) return kVnSetRefused;
    v->upgradeOpen();
    if (Start)
      v->setStartWidth(value.GetDouble());
    else
      v->setEndWidth(value.GetDouble());
    v->downgradeOpen();
    return kVnSetOk;
  });
}

CVnVariant area(const T* p) {
  double a = 0.0;
  p->getArea(a);
  return CVnVariant(a, true);
}

// In the polyline's plane, from the positions and bulges: Z plays no part.
double segmentLength(const OdGePoint3d& a, const OdGePoint3d& b, double bulge) {
  // A bulge near zero would ask for an arc of enormous radius, so the chord is measured instead.
  if (bulge >= -1e-10 && bulge <= 1e-10) return OdGePoint2d(a.x, a.y).distanceTo(OdGePoint2d(b.x, b.y));
  // The bulge is the tangent of a quarter of the arc's angle: from (0, 0) to (2, 0) with bulge 1
  // the arc is a half circle of radius 1, about 3.14 long against a chord of 2.
  OdGeCircArc2d arc(OdGePoint2d(a.x, a.y), OdGePoint2d(b.x, b.y), bulge, false);
  return arc.radius() * (arc.endAng() - arc.startAng());
}

// The first two vertices make the first segment whatever their types; then control vertices are passed over.
CVnVariant length(const T* p) {
  // For a closed square of side 10 the loop adds three sides, 30, and the closing segment makes it
  // 40. A single vertex leaves measured false and gives an empty value, not 0.
  OdDbObjectIteratorPtr it = p->vertexIterator();
  OdDb2dVertexPtr first = OdDb2dVertex::cast(it->entity().get());
  if (first.isNull()) return CVnVariant();
  OdGePoint3d start = first->position(), from = start;
  double bulge = first->bulge();
  first.release();
  bool measured = false;
  double sum = 0.0;
  for (it->step(); !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity().get());
    // A vertex passed over leaves from and bulge alone, so the next segment starts at the last
    // vertex measured.
    if (v.isNull() || (measured && v->vertexType() == OdDb::k2dSplineCtlVertex)) continue;
    // A bulge shapes the segment after its vertex, so the sum must use the previous one before the
    // new one is taken over.
    sum += segmentLength(from, v->position(), bulge);
    from = v->position();
    bulge = v->bulge();
    measured = true;
  }
  if (!measured) return CVnVariant();
  if (p->isClosed()) sum += segmentLength(from, start, bulge);
  return CVnVariant(sum, true);
}

// None straightens, a curve fit adds a vertex on each segment, a spline fit makes the vertices its frame.
void fit(T* p, OdDb::Poly2dType type) {
  // Whatever is neither None nor a curve fit goes to splineFit, which covers both quadratic and
  // cubic.
  if (type == OdDb::k2dSimplePoly)
    p->straighten();
  else if (type == OdDb::k2dFitCurvePoly)
    p->curveFit();
  else
    p->splineFit(type, vnSplineSegments(p));
}

void setClosed(T* p, bool on) {
  on ? p->makeClosed() : p->makeOpen();
}

void setLinetypeGeneration(T* p, bool on) {
  on ? p->setLinetypeGenerationOn() : p->setLinetypeGenerationOff();
}

CVnVariant getGlobalWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) {
    double w = 0.0;
    // Empty for a polyline without vertices, tested first, and when commonWidth finds no width.
    if (p->vertexIterator()->done() || !CVnMatchPropHelper::commonWidth(p, w)) return CVnVariant();
    return CVnVariant(w, true);
  });
}

// Every vertex, whatever its type; no range test.
int setGlobalWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* p) {
    // Tested before the loop, so a refused value changes no vertex. A polyline without vertices
    // still answers kVnSetOk.
    if (!vnIsFinite(v)) return kVnSetRefused;
    for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
      OdDb2dVertexPtr vertex = OdDb2dVertex::cast(it->entity(OdDb::kForWrite).get());
      if (vertex.isNull()) continue;
      vertex->setStartWidth(v.GetDouble());
      vertex->setEndWidth(v.GetDouble());
    }
    return kVnSetOk;
  });
}

// vertexCount, readVertex and writeVertex must share one filter, or the listed numbers and the
// edited vertices drift apart: number 3 is index 2 in each. There is no Z row because writeVertex
// holds a vertex at its height; Elevation is the row for that.
const VnRow kRows[] = {
    vnThicknessRow<T, &T::thickness, &T::setThickness>(kVnTypeDouble),
    vnVertexRow<T, vertexCount>(),
    vnVertexOrdinateRow<T, readVertex, writeVertex, kVnX>().readOnlyWhen(vertexReadOnly),
    vnVertexOrdinateRow<T, readVertex, writeVertex, kVnY>().readOnlyWhen(vertexReadOnly),
    vnSegmentWidthRow(true, getSegmentWidth<true>, setSegmentWidth<true>),
    vnSegmentWidthRow(false, getSegmentWidth<false>, setSegmentWidth<false>),
    vnRow("Geometry", "Global width", getGlobalWidth, setGlobalWidth, L":/Geometry/Geometry_GlobalWidth.png"),
    vnDoubleRow<T, &T::elevation, &T::setElevation>("Geometry", "Elevation", L":/Geometry/Geometry_Elevation.png"),
    vnComputedRow<T, area>("Geometry", "Area", L":/Geometry/Geometry_Area.png"),
    vnComputedRow<T, length>("Geometry", "Length", L":/Geometry/Geometry_Length.png"),
    vnChoiceRow<T, &T::polyType, fit, &kFitSmooth>("Misc", "Fit/Smooth", L":/Misc/Misc_FitSmooth.png"),
    vnYesNoRow<T, &T::isClosed, setClosed>("Misc", "Closed", L":/Misc/Misc_Closed.png"),
    vnYesNoRow<T, &T::isLinetypeGenerationOn, setLinetypeGeneration, &kVnEnabledDisabled>(
        "Misc", "LineStyleGen", L":/Misc/Misc_LTGeneration.png"),
    vnMatchPropRow<T, &CVnMatchPropHelper::matchPolylineProps, OdDb2dPolyline>("MATCHPROP_2dPolyline"),
};
}  // namespace

VnRowTable CVn2dPolylinePE::rows() {
  return vnRows(kRows);
}

// Printer.

namespace {
// The width every vertex starts and ends with, any vertex type; 0 when they differ.
double sharedWidth(const T* p) {
  OdDbObjectIteratorPtr it = p->vertexIterator();
  bool first = true;
  double s = 0.0;
  for (; !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity().get());
    if (v.isNull()) continue;
    // The first vertex sets the measure: widths 2-2, 2-2 give 2, while 2-2, 2-3 give 0.
    if (first) s = v->startWidth();
    first = false;
    if (v->startWidth() != v->endWidth() || v->startWidth() != s) return 0.0;
  }
  return s;
}
}  // namespace

void CVn2dPolylineInfo::printBody(OdDb2dPolyline* p, VnPrintOut& out) {
  out.text("PolyLine Flags", vnTr("info_values", p->isClosed() ? "Closed" : "Open"));
  // A 0 printed here can mean mixed widths as well as none; the vertex entries below give the
  // widths one by one.
  const double w = sharedWidth(p);
  out.dist("starting width", w);
  out.dist("ending width", w);
  if (p->isClosed()) {
    double a = 0.0;
    p->getArea(a);
    out.area("Area", a);
  }
  // The distance at the end parameter is the length of the whole curve, while the Length row adds
  // up segments between vertices.
  double end = 0.0, length = 0.0;
  p->getEndParam(end);
  p->getDistAtParam(end, length);
  out.dist("Length", length);
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity().get());
    if (v.isNull()) continue;
    out.context().PrintString(CVnString(L"VERTEX"));
    out.text("Handle", CVnString(v->getDbHandle().ascii()));
    // Printed as stored, in the polyline's plane, whereas the vertex rows show world coordinates.
    out.point("at point", v->position());
    out.dist("starting width", v->startWidth());
    out.dist("ending width", v->endWidth());
    if (!out.context().CheckCounter()) break;
  }
}
