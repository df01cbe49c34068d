#include "polylines/Vn2dPolylinePE.h"

#include <cmath>

#include "GeCircArc2d.h"
#include "VnDocument.h"
#include "module/VnMatchPropHelper.h"
#include "polylines/VnPolylineRows.h"
#include "polylines/VnVertexSelector.h"

OD_RX_DEFINE_MEMBERS(CVn2dPolylinePE, CVnEntityPE, "CVn2dPolylinePE")

namespace {
using T = OdDb2dPolyline;
using P = CVn2dPolylinePE;

const VnChoice kFitSmoothEntries[] = {{"None", 0}, {"Curve fit", 1}, {"Quadratic", 2}, {"Cubic", 3}};
const VnChoiceList kFitSmooth = vnChoices(kFitSmoothEntries);

bool isSplineFit(const T* p) {
  return p->polyType() == OdDb::k2dQuadSplinePoly || p->polyType() == OdDb::k2dCubicSplinePoly;
}

// The chosen vertex's position in world coordinates: the polyline keeps it in its own plane.
OdGePoint3d worldPosition(const T* p, const OdDb2dVertex* v) {
  OdGePoint3d at = v->position();
  return at.transformBy(OdGeMatrix3d::planeToWorld(p->normal()));
}

template <int A>
CVnVariant getOrdinate(OdDbObject* o, const CVnVariant& extra) {
  return vnGet<T>(o, [&](T* p) {
    OdDb2dVertexPtr v = vn2dVertexAt(p, vnVertexIndex(extra));
    if (v.isNull()) return CVnVariant();
    return vnWorkingPlaneOrdinate(p, worldPosition(p, v.get()), A);
  });
}

template <int A>
int setOrdinate(OdDbObject* o, const CVnVariant& value, const CVnVariant& extra) {
  return vnSet<T>(o, value, CVnVariant::kDouble, [&](T* p) {
    if (!vnIsFinite(value)) return kVnRefused;
    OdDb2dVertexPtr v = vn2dVertexAt(p, vnVertexIndex(extra));
    if (v.isNull()) return kVnRefused;
    const auto& wp = vnWorkingPlane(p->database());
    OdGePoint3d at = worldPosition(p, v.get());
    wp.ToWorkingPlane(at);
    if (at[A] == value.GetDouble()) return kVnApplied;
    at[A] = value.GetDouble();
    wp.FromWorkingPlane(at);
    at.transformBy(OdGeMatrix3d::worldToPlane(p->normal()));
    // The vertex stays in the polyline's plane, at the height it had.
    at.z = v->position().z;
    v->upgradeOpen();
    v->setPosition(at);
    v->downgradeOpen();
    return kVnApplied;
  });
}

bool vertexReadOnly(OdDbObject* o) {
  OdDb2dPolylinePtr p = T::cast(o);
  if (p.isNull()) return true;
  CVnDocument* doc = ACTIVE_DOCUMENT();
  OdGePlane plane = doc ? doc->GetWorkingPlaneManager()->GetWorkingPlane()
                        : WorkingPlaneManager(p->database()).GetWorkingPlane();
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  plane.getCoordSystem(origin, xAxis, yAxis);
  return !vnFacesWorkingPlane(xAxis, yAxis, p->normal());
}

// Spline-fit polylines show no segment widths.
CVnVariant getSegmentWidth(OdDbObject* o, const CVnVariant& extra, bool start) {
  return vnGet<T>(o, [&](T* p) {
    if (isSplineFit(p)) return CVnVariant();
    OdDb2dVertexPtr v = vn2dVertexAt(p, vnVertexIndex(extra));
    if (v.isNull()) return CVnVariant();
    return CVnVariant(start ? v->startWidth() : v->endWidth(), true);
  });
}

// A negative width is passed on: the file holds one.
int setSegmentWidth(OdDbObject* o, const CVnVariant& value, const CVnVariant& extra, bool start) {
  return vnSet<T>(o, value, CVnVariant::kDouble, [&](T* p) {
    if (!vnIsFinite(value) || isSplineFit(p)) return kVnRefused;
    OdDb2dVertexPtr v = vn2dVertexAt(p, vnVertexIndex(extra));
    if (v.isNull()) return kVnRefused;
    v->upgradeOpen();
    if (start)
      v->setStartWidth(value.GetDouble());
    else
      v->setEndWidth(value.GetDouble());
    v->downgradeOpen();
    return kVnApplied;
  });
}

CVnVariant area(const T* p) {
  double a = 0.0;
  p->getArea(a);
  return CVnVariant(a, true);
}

// In the polyline's plane, from the positions and bulges: Z plays no part.
double segmentLength(const OdGePoint3d& a, const OdGePoint3d& b, double bulge) {
  if (bulge >= -1e-10 && bulge <= 1e-10) return OdGePoint2d(a.x, a.y).distanceTo(OdGePoint2d(b.x, b.y));
  OdGeCircArc2d arc(OdGePoint2d(a.x, a.y), OdGePoint2d(b.x, b.y), bulge, false);
  return arc.radius() * (arc.endAng() - arc.startAng());
}

// The first two vertices make the first segment whatever their types; then control vertices are passed over.
CVnVariant length(const T* p) {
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
    if (v.isNull() || (measured && v->vertexType() == OdDb::k2dSplineCtlVertex)) continue;
    sum += segmentLength(from, v->position(), bulge);
    from = v->position();
    bulge = v->bulge();
    measured = true;
  }
  if (!measured) return CVnVariant();
  if (p->isClosed()) sum += segmentLength(from, start, bulge);
  return CVnVariant(sum, true);
}

void setClosed(T* p, bool on) {
  on ? p->makeClosed() : p->makeOpen();
}

void setLinetypeGeneration(T* p, bool on) {
  on ? p->setLinetypeGenerationOn() : p->setLinetypeGenerationOff();
}

const VnRow kRows[] = {
    vnThicknessRow<T, &T::thickness, &T::setThickness>(kVnD),
    vnVertexRow<T, vn2dVertexCount>(),
    vnVertexOrdinateRow(kVnX, P::GetVertexX, P::SetVertexX).readOnlyWhen(P::IsVertexXReadOnly),
    vnVertexOrdinateRow(kVnY, P::GetVertexY, P::SetVertexY).readOnlyWhen(P::IsVertexYReadOnly),
    vnSegmentWidthRow(true, P::GetStartSegmentWidth, P::SetStartSegmentWidth),
    vnSegmentWidthRow(false, P::GetEndSegmentWidth, P::SetEndSegmentWidth),
    vnRow("Geometry", "Global width", P::GetGlobalWidth, P::SetGlobalWidth, L":/Geometry/Geometry_GlobalWidth.png"),
    vnDoubleRow<T, &T::elevation, &T::setElevation>("Geometry", "Elevation", L":/Geometry/Geometry_Elevation.png"),
    vnComputedRow<T, area>("Geometry", "Area", L":/Geometry/Geometry_Area.png"),
    vnComputedRow<T, length>("Geometry", "Length", L":/Geometry/Geometry_Length.png"),
    vnChoiceRow<T, &T::polyType, nullptr, &kFitSmooth>("Misc", "Fit/Smooth", L":/Misc/Misc_FitSmooth.png")
        .writtenBy(P::SetFitSmooth),
    vnYesNoRow<T, &T::isClosed, setClosed>("Misc", "Closed", L":/Misc/Misc_Closed.png"),
    vnYesNoRow<T, &T::isLinetypeGenerationOn, setLinetypeGeneration, &kVnEnabledDisabled>(
        "Misc", "LineStyleGen", L":/Misc/Misc_LTGeneration.png"),
    vnMatchPropRow<T, &CVnMatchPropHelper::matchPolylineProps, OdDb2dPolyline>("MATCHPROP_2dPolyline"),
};
}  // namespace

VnRowTable CVn2dPolylinePE::rows() {
  return vnRows(kRows);
}

CVnVariant CVn2dPolylinePE::GetVertexX(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return getOrdinate<kVnX>(o, extra);
}
int CVn2dPolylinePE::SetVertexX(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant& extra) {
  return setOrdinate<kVnX>(o, v, extra);
}
CVnVariant CVn2dPolylinePE::GetVertexY(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return getOrdinate<kVnY>(o, extra);
}
int CVn2dPolylinePE::SetVertexY(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant& extra) {
  return setOrdinate<kVnY>(o, v, extra);
}
bool CVn2dPolylinePE::IsVertexXReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return vertexReadOnly(o);
}
bool CVn2dPolylinePE::IsVertexYReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return vertexReadOnly(o);
}

CVnVariant CVn2dPolylinePE::GetStartSegmentWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return getSegmentWidth(o, extra, true);
}
int CVn2dPolylinePE::SetStartSegmentWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                          const CVnVariant& extra) {
  return setSegmentWidth(o, v, extra, true);
}
CVnVariant CVn2dPolylinePE::GetEndSegmentWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return getSegmentWidth(o, extra, false);
}
int CVn2dPolylinePE::SetEndSegmentWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                        const CVnVariant& extra) {
  return setSegmentWidth(o, v, extra, false);
}

CVnVariant CVn2dPolylinePE::GetGlobalWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) {
    double w = 0.0;
    if (p->vertexIterator()->done() || !CVnMatchPropHelper::commonWidth(p, w)) return CVnVariant();
    return CVnVariant(w, true);
  });
}

// Every vertex, whatever its type; no range test.
int CVn2dPolylinePE::SetGlobalWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* p) {
    if (!vnIsFinite(v)) return kVnRefused;
    for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
      OdDb2dVertexPtr vertex = OdDb2dVertex::cast(it->entity(OdDb::kForWrite).get());
      if (vertex.isNull()) continue;
      vertex->setStartWidth(v.GetDouble());
      vertex->setEndWidth(v.GetDouble());
    }
    return kVnApplied;
  });
}

int CVn2dPolylinePE::SetFitSmooth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* p) {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kFitSmooth.holds(tag)) return kVnRefused;
    if (tag == OdDb::k2dSimplePoly)
      p->straighten();
    else if (tag == OdDb::k2dFitCurvePoly)
      p->curveFit();
    else
      p->splineFit(static_cast<OdDb::Poly2dType>(tag), p->database() ? p->database()->getSPLINESEGS() : 8);
    return kVnApplied;
  });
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
    if (first) s = v->startWidth();
    first = false;
    if (v->startWidth() != v->endWidth() || v->startWidth() != s) return 0.0;
  }
  return s;
}
}  // namespace

void CVn2dPolylineInfo::printBody(OdDb2dPolyline* p, VnPrintOut& out) {
  out.text("PolyLine Flags", vnTr("info_values", p->isClosed() ? "Closed" : "Open"));
  const double w = sharedWidth(p);
  out.dist("starting width", w);
  out.dist("ending width", w);
  if (p->isClosed()) {
    double a = 0.0;
    p->getArea(a);
    out.area("Area", a);
  }
  double end = 0.0, length = 0.0;
  p->getEndParam(end);
  p->getDistAtParam(end, length);
  out.dist("Length", length);
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity().get());
    if (v.isNull()) continue;
    out.context().PrintString(CVnString(L"VERTEX"));
    out.text("Handle", CVnString(v->getDbHandle().ascii()));
    out.point("at point", v->position());
    out.dist("starting width", v->startWidth());
    out.dist("ending width", v->endWidth());
    if (!out.context().CheckCounter()) break;
  }
}
