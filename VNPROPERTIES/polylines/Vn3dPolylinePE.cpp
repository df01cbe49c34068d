#include "polylines/Vn3dPolylinePE.h"

#include "polylines/VnVertexSelector.h"

OD_RX_DEFINE_MEMBERS(CVn3dPolylinePE, CVnEntityPE, "CVn3dPolylinePE")

namespace {
using T = OdDb3dPolyline;
using V = OdDb3dPolylineVertex;
using P = CVn3dPolylinePE;

const VnChoice kFitSmoothEntries[] = {{"None", 0}, {"Quadratic", 1}, {"Cubic", 2}};
const VnChoiceList kFitSmooth = vnChoices(kFitSmoothEntries);

// Fit vertices are the SDK's and get no number.
bool listed(const V* v) {
  return v->vertexType() != OdDb::k3dFitVertex;
}

int vertexCount(const T* p) {
  return vnCountVertices<V>(p->vertexIterator().get(), listed);
}

OdDb3dPolylineVertexPtr vertexAt(const T* p, const CVnVariant& extra) {
  return vnVertexAt<V>(p->vertexIterator().get(), vnVertexIndex(extra), listed);
}

template <int A>
CVnVariant getOrdinate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return vnGet<T>(o, [&](T* p) {
    OdDb3dPolylineVertexPtr v = vertexAt(p, extra);
    if (v.isNull()) return CVnVariant();
    return vnWorkingPlaneOrdinate(p, v->position(), A);
  });
}

template <int A>
int setOrdinate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant& extra) {
  return vnSet<T>(o, value, CVnVariant::kDouble, [&](T* p) {
    if (!vnIsFinite(value)) return kVnRefused;
    OdDb3dPolylineVertexPtr found = vertexAt(p, extra);
    if (found.isNull()) return kVnRefused;
    OdDb3dPolylineVertexPtr v = V::cast(found->objectId().openObject(OdDb::kForWrite).get());
    found.release();
    if (v.isNull() || !v->isWriteEnabled()) return kVnRefused;
    const auto& wp = vnWorkingPlane(p->database());
    OdGePoint3d at = v->position();
    wp.ToWorkingPlane(at);
    if (at[A] == value.GetDouble()) return kVnApplied;
    at[A] = value.GetDouble();
    wp.FromWorkingPlane(at);
    v->setPosition(at);
    return kVnApplied;
  });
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

void setClosed(T* p, bool on) {
  on ? p->makeClosed() : p->makeOpen();
}

const VnRow kRows[] = {
    vnVertexRow<T, vertexCount>(),
    vnVertexOrdinateRow(kVnX, getOrdinate<kVnX>, setOrdinate<kVnX>),
    vnVertexOrdinateRow(kVnY, getOrdinate<kVnY>, setOrdinate<kVnY>),
    vnVertexOrdinateRow(kVnZ, getOrdinate<kVnZ>, setOrdinate<kVnZ>),
    vnComputedRow<T, length>("Geometry", "Length", L":/Geometry/Geometry_Length.png"),
    vnChoiceRow<T, &T::polyType, nullptr, &kFitSmooth>("Misc", "Fit/Smooth", L":/Misc/Misc_FitSmooth.png")
        .writtenBy(P::SetFitSmooth),
    vnYesNoRow<T, &T::isClosed, setClosed>("Misc", "Closed", L":/Misc/Misc_Closed.png"),
};
}  // namespace

VnRowTable CVn3dPolylinePE::rows() {
  return vnRows(kRows);
}

int CVn3dPolylinePE::SetFitSmooth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* p) {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kFitSmooth.holds(tag)) return kVnRefused;
    if (tag == OdDb::k3dSimplePoly)
      p->straighten();
    else
      p->splineFit(static_cast<OdDb::Poly3dType>(tag), p->database() ? p->database()->getSPLINESEGS() : 8);
    return kVnApplied;
  });
}

void CVn3dPolylineInfo::printBody(OdDb3dPolyline* p, VnPrintOut& out) {
  double a = 0.0, end = 0.0, length = 0.0;
  p->getArea(a);
  out.area("Area", a);
  p->getEndParam(end);
  p->getDistAtParam(end, length);
  out.dist("Length", length);
  int k = 0;
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdDb3dPolylineVertexPtr v = V::cast(it->entity().get());
    if (v.isNull()) continue;
    out.context().PrintPoint(CVnString(vnTr("info_items", "Point %1").toQString().arg(++k)), v->position());
    if (!out.context().CheckCounter()) break;
  }
}
