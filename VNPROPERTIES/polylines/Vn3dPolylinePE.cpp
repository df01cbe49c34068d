/*
 * Shows and edits 3D polylines vertex by vertex, along with length, fit type and closure, and
 * prints them. Vertices hold world coordinates, so the rows pass positions through without a
 * change of plane and offer Z as well. Each access finds its vertex by a new walk that skips fit
 * vertices; the printer's walk skips none of them.
 */
#include "polylines/Vn3dPolylinePE.h"

#include "module/VnVertexSelector.h"
#include "polylines/VnPolylineRows.h"

OD_RX_DEFINE_MEMBERS(CVn3dPolylinePE, CVnEntityPE, "CVn3dPolylinePE")

namespace {
using T = OdDb3dPolyline;
using V = OdDb3dPolylineVertex;

// There is no curve fit in 3D, so Quadratic is 1 here, not 2 as for the 2D polyline.
const VnChoice kFitSmoothEntries[] = {{"None", 0}, {"Quadratic", 1}, {"Cubic", 2}};
const VnChoiceList kFitSmooth = vnChoices(kFitSmoothEntries);

// Fit vertices are the SDK's and get no number.
bool listed(const V* v) {
  return v->vertexType() != OdDb::k3dFitVertex;
}

int vertexCount(const T* p) {
  return vnCountVertices<V>(p->vertexIterator().get(), listed);
}

OdDb3dPolylineVertexPtr vertexAt(const T* p, int index) {
  return vnVertexAt<V>(p->vertexIterator().get(), index, listed);
}

bool readVertex(const T* p, int index, OdGePoint3d& world) {
  OdDb3dPolylineVertexPtr v = vertexAt(p, index);
  if (v.isNull()) return false;
  world = v->position();
  return true;
}

int writeVertex(T* p, int index, const OdGePoint3d& world) {
  OdDb3dPolylineVertexPtr found = vertexAt(p, index);
  if (found.isNull()) return kVnSetRefused;
  // The walk opened the vertex for read, so its id opens it again for write. found lets go only
  // once v holds the vertex, and a vertex that did not become writable is refused.
  OdDb3dPolylineVertexPtr v = V::cast(found->objectId().openObject(OdDb::kForWrite).get());
  found.release();
  if (v.isNull() || !v->isWriteEnabled()) return kVnSetRefused;
  v->setPosition(world);
  return kVnSetOk;
}

// A spline-fit polyline measures the spline it stands for, 0 when it makes none.
CVnVariant length(const T* p) {
  double end = 0.0, d = 0.0;
  if (p->polyType() == OdDb::k3dQuadSplinePoly || p->polyType() == OdDb::k3dCubicSplinePoly) {
    OdDbSplinePtr spline;
    if (p->getSpline(spline) == eOk && !spline.isNull()) {
      spline->getEndParam(end);
      spline->getDistAtParam(end, d);
    }
  } else if (p->polyType() == OdDb::k3dSimplePoly) {
    p->getEndParam(end);
    p->getDistAtParam(end, d);
  }
  return CVnVariant(d, true);
}

// None straightens; a quadratic or cubic fit makes the vertices its frame.
void fit(T* p, OdDb::Poly3dType type) {
  if (type == OdDb::k3dSimplePoly)
    p->straighten();
  else
    p->splineFit(type, vnSplineSegments(p));
}

void setClosed(T* p, bool on) {
  on ? p->makeClosed() : p->makeOpen();
}

const VnRow kRows[] = {
    vnVertexRow<T, vertexCount>(),
    vnVertexOrdinateRow<T, readVertex, writeVertex, kVnX>(),
    vnVertexOrdinateRow<T, readVertex, writeVertex, kVnY>(),
    vnVertexOrdinateRow<T, readVertex, writeVertex, kVnZ>(),
    vnComputedRow<T, length>("Geometry", "Length", L":/Geometry/Geometry_Length.png"),
    vnChoiceRow<T, &T::polyType, fit, &kFitSmooth>("Misc", "Fit/Smooth", L":/Misc/Misc_FitSmooth.png"),
    vnYesNoRow<T, &T::isClosed, setClosed>("Misc", "Closed", L":/Misc/Misc_Closed.png"),
};
}  // namespace

VnRowTable CVn3dPolylinePE::rows() {
  return vnRows(kRows);
}

void CVn3dPolylineInfo::printBody(OdDb3dPolyline* p, VnPrintOut& out) {
  double a = 0.0, end = 0.0, length = 0.0;
  p->getArea(a);
  out.area("Area", a);
  // Asked of the polyline itself; for a spline fit the Length row measures the spline, so the two
  // can differ.
  p->getEndParam(end);
  p->getDistAtParam(end, length);
  out.dist("Length", length);
  int k = 0;
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdDb3dPolylineVertexPtr v = V::cast(it->entity().get());
    if (v.isNull()) continue;
    // Fit vertices are counted too: with a control, a fit and a control vertex, the last is Point
    // 3 here but number 2 in the selector.
    out.numberedPoint("Point %1", ++k, v->position());
    if (!out.context().CheckCounter()) break;
  }
}
