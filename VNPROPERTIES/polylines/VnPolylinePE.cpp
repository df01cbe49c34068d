/*
 * Shows, edits and prints a lightweight polyline. The row table joins SDK accessors with functions
 * here for what needs more work: vertices moved between world and the polyline's 2D plane, widths
 * held either as one constant or by segment, length, and area as text. Vertex requests carry an
 * index that is checked against the vertex count, and width loops run over the segment count,
 * which depends on closure. The printer reads the polyline directly but shares that segment count.
 */
#include "polylines/VnPolylinePE.h"

#include "AbstractViewPE.h"
#include "VnDocument.h"
#include "module/VnAreaText.h"
#include "module/VnMatchPropHelper.h"
#include "module/VnVertexSelector.h"
#include "polylines/VnPolylineRows.h"

OD_RX_DEFINE_MEMBERS(CVnPolylinePE, CVnEntityPE, "CVnPolylinePE")

namespace {
using T = OdDbPolyline;
using P = CVnPolylinePE;

// The signed result lets an index be compared with the count without a negative one turning into a
// large number.
int vertexCount(const T* p) {
  return static_cast<int>(p->numVerts());
}

// The chosen vertex, when the polyline has one at the index the host hands over.
bool chosen(const T* p, const CVnVariant& extra, unsigned& index) {
  const int i = vnVertexIndex(extra);
  if (i < 0 || i >= vertexCount(p)) return false;
  index = static_cast<unsigned>(i);
  return true;
}

// Segments: a closed polyline closes back to vertex 0; an open one has none at its last vertex.
unsigned segmentCount(const T* p) {
  const unsigned n = p->numVerts();
  // Four vertices make 4 segments when closed and 3 when open. The test for 0 keeps the unsigned n
  // - 1 from wrapping to 4294967295 on an empty open polyline.
  return p->isClosed() ? n : (n == 0 ? 0 : n - 1);
}

// An index outside the polyline returns false and leaves the point untouched.
bool readVertex(const T* p, int index, OdGePoint3d& world) {
  if (index < 0 || index >= vertexCount(p)) return false;
  p->getPointAt(static_cast<unsigned>(index), world);
  return true;
}

int writeVertex(T* p, int index, const OdGePoint3d& world) {
  // Vertices are stored in 2D, so the world point is taken to the plane through the origin with
  // the polyline's normal. Its distance from that plane is dropped, and the elevation stays as it
  // was.
  p->setPointAt(static_cast<unsigned>(index), world.convert2d(OdGePlane(OdGePoint3d::kOrigin, p->normal())));
  return kVnSetOk;
}

// The working plane of the view the active document shows, as the view's extension answers it; the drawing's
// own without an active document.
bool vertexReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbPolylinePtr p = T::cast(o);
  // True means read-only, so an object that is not a lightweight polyline has its vertex rows
  // locked.
  if (p.isNull()) return true;
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  CVnDocument* doc = ACTIVE_DOCUMENT();
  CVnView* view = doc ? doc->GetActiveView() : nullptr;
  // x() hands back a pointer that already carries a reference; attaching takes that reference
  // over, where a plain assignment would add another and leak the extension.
  OdRxObjectPtr x = view ? OdRxObjectPtr(view->x(OdAbstractViewPE::desc()), kOdRxObjAttach) : OdRxObjectPtr();
  OdAbstractViewPEPtr pe = OdAbstractViewPE::cast(x.get());
  if (!pe.isNull())
    pe->getUcs(view, origin, xAxis, yAxis);
  else
    WorkingPlaneManager(p->database()).GetWorkingPlane().getCoordSystem(origin, xAxis, yAxis);
  // With X (1,0,0) and Y (0,1,0) the plane's Z is (0,0,1): a normal of (0,0,1) leaves the rows
  // editable, while (0,0,-1) or a tilted one locks them.
  return !vnFacesWorkingPlane(xAxis, yAxis, p->normal());
}

template <bool Start>
CVnVariant getSegmentWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return vnGet<T>(o, [&](T* p) {
    unsigned i = 0;
    // An index without a vertex gives an empty value, not a width of 0, which would be a real
    // width.
    if (!chosen(p, extra, i)) return CVnVariant();
    double s = 0.0, e = 0.0;
    p->getWidthsAt(i, s, e);
    return CVnVariant(Start ? s : e, true);
  });
}

// A constant width is broken up into the widths of the other segments before the chosen one is written; an open
// polyline of one vertex has no segment to take the new width, so it keeps its constant width.
template <bool Start>
int setSegmentWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant& extra) {
  return vnSet<T>(o, value, CVnVariant::kDouble, [&](T* p) {
    unsigned i = 0;
    const double w = value.GetDouble();
    // Refusals come before the first write, so a negative or non-finite width or a missing vertex
    // leaves the polyline unchanged.
    if (!vnIsFinite(value) || w < 0.0 || !chosen(p, extra, i)) return kVnSetRefused;
    double oldStart = 0.0, oldEnd = 0.0;
    // Both widths are read before the constant width is cleared, because the end that is not being
    // edited is written back from here.
    p->getWidthsAt(i, oldStart, oldEnd);
    const double constant = p->getConstantWidth();
    // A constant width hides the segment widths from getGlobalWidth, so it is cleared first and
    // then copied to the others. With constant width 2, three segments and segment 1 chosen,
    // segments 0 and 2 get 2 at both ends and segment 1 is written below.
    if (constant != 0.0) {
      const unsigned segments = segmentCount(p);
      if (segments == 0) return kVnSetRefused;
      p->setConstantWidth(0.0);
      for (unsigned j = 0; j < segments; ++j)
        if (j != i) p->setWidthsAt(j, constant, constant);
    }
    if (Start)
      p->setWidthsAt(i, w, oldEnd);
    else
      p->setWidthsAt(i, oldStart, w);
    return kVnSetOk;
  });
}

// Adds up the segments by type, in the polyline's own 2D plane. The loop runs over vertices, not
// segments; a vertex whose type is neither line nor arc, such as one where no segment starts, adds
// nothing.
CVnVariant length(const T* p) {
  double sum = 0.0;
  for (unsigned i = 0; i < p->numVerts(); ++i) {
    switch (p->segType(i)) {
      case T::kLine: {
        OdGeLineSeg2d line;
        p->getLineSegAt(i, line);
        sum += line.startPoint().distanceTo(line.endPoint());
        break;
      }
      case T::kArc: {
        OdGeCircArc2d arc;
        p->getArcSegAt(i, arc);
        // Radius times swept angle in radians: radius 2 over a quarter turn adds 2 * 1.5708 =
        // 3.1416.
        sum += arc.radius() * (arc.endAng() - arc.startAng());
        break;
      }
      default:
        break;
    }
  }
  return CVnVariant(sum, true);
}

// The constant width, else the width every segment starts and ends with.
CVnVariant getGlobalWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) {
    const double constant = p->getConstantWidth();
    // A constant of 0 does not settle the matter, since it is also what remains once segments have
    // widths of their own; the segments are then compared.
    if (constant != 0.0) return CVnVariant(constant, true);
    if (p->numVerts() == 0) return CVnVariant();
    double w = 0.0, e = 0.0;
    p->getWidthsAt(0, w, e);
    // Widths are compared exactly, without a tolerance. A tapered first segment already means
    // there is no global width, and the row gets an empty value.
    if (w != e) return CVnVariant();
    // Segment 0 has just been checked, so the loop starts at 1. It stops at the segment count, so
    // the widths stored at an open polyline's last vertex do not matter: segments 2/2 and 2/2 give
    // 2, while 2/2 and 2/3 give nothing.
    for (unsigned j = 1; j < segmentCount(p); ++j) {
      double s = 0.0;
      p->getWidthsAt(j, s, e);
      if (s != w || e != w) return CVnVariant();
    }
    return CVnVariant(w, true);
  });
}

CVnVariant getArea(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return vnGet<T>(o, [&](T* p) {
    double a = 0.0;
    // Asked for open polylines too, whereas the printer lists 0 for those. The area stays 0 if the
    // call does not set it.
    p->getArea(a);
    return vnAreaValue(p, a, extra, "CVnPolylinePE");
  });
}

// There are ordinate rows for X and Y but none for Z, because a vertex holds two coordinates and
// the height belongs to the whole polyline, in the elevation row.
const VnRow kRows[] = {
    vnThicknessRow<T, &T::thickness, &T::setThickness>(),
    vnVertexRow<T, vertexCount>(),
    vnVertexOrdinateRow<T, readVertex, writeVertex, kVnX>().readOnlyWhen(vertexReadOnly),
    vnVertexOrdinateRow<T, readVertex, writeVertex, kVnY>().readOnlyWhen(vertexReadOnly),
    vnSegmentWidthRow(true, getSegmentWidth<true>, setSegmentWidth<true>),
    vnSegmentWidthRow(false, getSegmentWidth<false>, setSegmentWidth<false>),
    // Unlike the segment widths, a negative global width is passed on.
    vnDoubleRow<T, &T::getConstantWidth, &T::setConstantWidth>("Geometry", "Global width",
                                                               L":/Geometry/Geometry_GlobalWidth.png")
        .readBy(getGlobalWidth),
    vnDoubleRow<T, &T::elevation, &T::setElevation>("Geometry", "Elevation", L":/Geometry/Geometry_Elevation.png"),
    vnRow("Geometry", "Area", getArea, nullptr, L":/Geometry/Geometry_Area.png"),
    vnComputedRow<T, length>("Geometry", "Length", L":/Geometry/Geometry_Length.png"),
    vnYesNoRow<T, &T::isClosed, &T::setClosed>("Misc", "Closed", L":/Misc/Misc_Closed.png"),
    vnYesNoRow<T, &T::hasPlinegen, &T::setPlinegen, &kVnEnabledDisabled>("Misc", "LineStyleGen",
                                                                         L":/Misc/Misc_LTGeneration.png"),
    vnMatchPropRow<T, &CVnMatchPropHelper::matchPolylineProps, OdDbPolyline>("MATCHPROP_Polyline"),
};
}  // namespace

VnRowTable CVnPolylinePE::rows() {
  return vnRows(kRows);
}

// Printer.

namespace {
// The one width of the polyline: the constant width when set, else the width every segment starts and ends with.
bool uniformWidth(const T* p, double& width) {
  // Vertex 0 is read without a test, so the caller must have ruled out an empty polyline. On
  // false, width holds just the first start width and must not be used as the polyline's width.
  width = p->getConstantWidth();
  if (width != 0.0) return true;
  double s0 = 0.0, e = 0.0;
  p->getWidthsAt(0, s0, e);
  width = s0;
  for (unsigned i = 0; i < segmentCount(p); ++i) {
    double s = 0.0;
    p->getWidthsAt(i, s, e);
    // Both ends must equal the first start width: e is compared with s, which has just been found
    // equal to s0.
    if (s != s0 || e != s) return false;
  }
  return true;
}
}  // namespace

void CVnPolylineInfo::printBody(OdDbPolyline* p, VnPrintOut& out) {
  out.text("PolyLine Flags", vnTr("info_values", p->isClosed() ? "Closed" : "Open"));
  double a = 0.0;
  // An open polyline keeps the 0 set above and prints that as its area.
  if (p->isClosed()) p->getArea(a);
  out.area("Area", a);
  double end = 0.0, length = 0.0;
  // The perimeter is the distance along the curve at its end parameter, not the sum the length row
  // makes. Both numbers start at 0, which is what prints if the calls fail.
  p->getEndParam(end);
  p->getDistAtParam(end, length);
  out.dist("Perimeter", length);
  // Must come before uniformWidth, which reads vertex 0.
  if (p->numVerts() == 0) return;
  double width = 0.0;
  const bool uniform = uniformWidth(p, width);
  CVnPrintInfoContext& ctx = out.context();
  if (uniform) ctx.PrintWidth(vnTr("property_types", "Global width"), width);
  const unsigned segments = segmentCount(p);
  for (unsigned i = 0; i < p->numVerts(); ++i) {
    OdGePoint3d at;
    p->getPointAt(i, at);
    out.numberedPoint("Location %1", static_cast<int>(i), at);
    // The last vertex of an open polyline starts no segment, so its location prints without
    // widths: three vertices give two pairs.
    if (!uniform && i < segments) {
      double s = 0.0, e = 0.0;
      p->getWidthsAt(i, s, e);
      ctx.PrintWidth(vnTr("property_types", "Start segment width"), s);
      ctx.PrintWidth(vnTr("property_types", "End segment width"), e);
    }
    // A false from CheckCounter ends the listing, leaving the remaining vertices unprinted.
    if (!ctx.CheckCounter()) break;
  }
}
