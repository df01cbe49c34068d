/*
 * Describes an OdDbArc to the property palette through a table of rows and prints the same arc as
 * a text listing. Most rows read the arc through its own getters, while the total angle, arc
 * length and area are computed from them and have no setter here. The start and end points go
 * through keptStart and keptEnd, which the point rows and the arc length share. The palette and
 * the listing both take the sweep from vnArcTotalAngle, so the two agree.
 */
#include "curves/VnArcPE.h"

#include <array>
#include <utility>

#include "curves/VnCurveRows.h"

OD_RX_DEFINE_MEMBERS(CVnArcPE, CVnEntityPE, "CVnArcPE")

double vnArcTotalAngle(double startAngle, double endAngle) {
  // Adding a full turn first keeps the result from going negative when the arc crosses the zero
  // direction: from 3pi/2 to pi/2 gives 2pi - 3pi/2 + pi/2 = pi. From 0 to pi/2 gives 5pi/2, which
  // the next line brings back to pi/2; equal angles give 0.
  double t = Oda2PI - startAngle + endAngle;
  if (t >= Oda2PI) t -= Oda2PI;
  return t;
}

namespace {
using T = OdDbArc;

// The working record of the arc length: the two ends, the centre and a point that tells which way the arc runs.
struct ArcMeasure_st {
  double radius;
  double distance;
  double angle;
  OdGePoint3d extLine1Point;
  OdGePoint3d extLine2Point;
  OdGePoint3d center;
  OdGePoint3d arcPoint;
  OdGeVector3d extLine1Dir;
  OdGeVector3d extLine2Dir;
  OdGeVector3d normal;
};

// The smaller of the angles from a to b about Z and about -Z, with its axis; Z on a tie.
void smallerTurn(const OdGeVector3d& a, const OdGeVector3d& b, double& angle, OdGeVector3d& axis) {
  const double up = a.angleTo(b, OdGeVector3d::kZAxis);
  const double down = a.angleTo(b, -OdGeVector3d::kZAxis);
  angle = down < up ? down : up;
  axis = down < up ? -OdGeVector3d::kZAxis : OdGeVector3d::kZAxis;
}

// The directions from the centre to the two ends, found from the arc point where an end lies on the centre.
void CVnArcPE_calcDimExtLineDir(ArcMeasure_st& m) {
  m.extLine1Dir = m.extLine1Point - m.center;
  m.extLine2Dir = m.extLine2Point - m.center;
  const OdGeVector3d v = m.arcPoint - m.center;
  const OdGeTol tol(1e-10, 1e-10);
  double angle = 0.0;
  OdGeVector3d axis;
  if (m.extLine1Dir.isZeroLength(tol)) {
    // With nothing to turn from or towards, both directions become Y, so the normalizing below
    // gets no zero vector.
    if (m.extLine2Dir.isZeroLength(tol) || v.isZeroLength(tol)) {
      m.extLine1Dir = m.extLine2Dir = OdGeVector3d::kYAxis;
    } else {
      smallerTurn(m.extLine2Dir, v, angle, axis);
      m.extLine1Dir = m.extLine2Dir;
      m.extLine1Dir.rotateBy(3.0 * angle, axis);
    }
  } else if (m.extLine2Dir.isZeroLength(tol)) {
    if (v.isZeroLength(tol)) {
      m.extLine1Dir = m.extLine2Dir = OdGeVector3d::kYAxis;
    } else {
      smallerTurn(m.extLine1Dir, v, angle, axis);
      m.extLine2Dir = m.extLine1Dir;
      m.extLine2Dir.rotateBy(1.5 * angle, axis);
    }
  }
  m.extLine1Dir.normalize(OdGeContext::gTol);
  m.extLine2Dir.normalize(OdGeContext::gTol);
}

// Puts the ends in the order in which the arc runs through the arc point.
void CVnArcPE_testDimExtLineOrder(ArcMeasure_st& m) {
  CVnArcPE_calcDimExtLineDir(m);
  const OdGeVector3d v = m.arcPoint - m.center;
  const OdGeVector3d& z = OdGeVector3d::kZAxis;
  // When the arc point is the first end, as arcLength passes it, a1 is 0 and a2 equals a3, so d is
  // 0 and the ends stay as they are.
  const double a1 = m.extLine1Dir.angleTo(v, z);
  const double a2 = v.angleTo(m.extLine2Dir, z);
  const double a3 = m.extLine1Dir.angleTo(m.extLine2Dir, z);
  const double d = a1 + a2 - a3;
  const bool inOrder = (d >= -1e-10 && d <= 1e-10) || (d - Oda2PI >= -1e-10 && d - Oda2PI <= 1e-10);
  if (!inOrder) {
    std::swap(m.extLine1Point, m.extLine2Point);
    std::swap(m.extLine1Dir, m.extLine2Dir);
  }
  m.extLine1Dir.normalize(OdGeContext::gTol);
  m.extLine2Dir.normalize(OdGeContext::gTol);
  // Measured after a possible swap, so the radius belongs to the end that is now first; arcLength
  // multiplies by it.
  m.radius = m.center.distanceTo(m.extLine1Point);
  m.distance = m.center.distanceTo(m.arcPoint);
}

// What the arc's start and end points are computed from.
template <double (T::*Angle)() const>
std::array<double, 8> pointInputs(const T* arc) {
  // Whatever moves the point has to be listed here. Of the two angles only the one of the end in
  // question is, so a new end angle leaves the inputs of the start point equal.
  OdGePoint3d c = arc->center();
  OdGeVector3d n = arc->normal();
  return {c.x, c.y, c.z, n.x, n.y, n.z, arc->radius(), (arc->*Angle)()};
}
constexpr auto keptStart = vnKeptCurvePoint<T, vnCurveStart, pointInputs<&T::startAngle>>;
constexpr auto keptEnd = vnKeptCurvePoint<T, vnCurveEnd, pointInputs<&T::endAngle>>;

CVnVariant arcLength(const T* arc) {
  ArcMeasure_st m{};
  // The points at the two angles are the start and end points the point rows read.
  m.extLine1Point = keptStart(arc);
  m.extLine2Point = keptEnd(arc);
  m.center = arc->center();
  m.arcPoint = m.extLine1Point;
  m.normal = arc->normal();
  // Fills the directions and the radius used below, so it has to come before the angle and the
  // product.
  CVnArcPE_testDimExtLineOrder(m);
  // The angle runs about the arc's own normal, so an arc whose normal points along -Z measures its
  // sweep and not the rest of the circle. Radius 2 and a quarter turn give pi/2 here and a length
  // of pi.
  m.angle = m.extLine1Dir.angleTo(m.extLine2Dir, m.normal);
  return CVnVariant(m.angle * m.radius, true);
}

CVnVariant totalAngle(const T* arc) {
  return CVnVariant(vnArcTotalAngle(arc->startAngle(), arc->endAngle()), true);
}

// Between the arc and its chord.
CVnVariant area(const T* arc) {
  // The sector r*r*t/2 less the triangle under the chord, as sin(2pi - t) is -sin(t). Radius 2 and
  // t = pi/2 give 2 * (pi/2 - 1), about 1.14; past half a turn the sine term is positive and the
  // triangle is added.
  const double r = arc->radius(), t = vnArcTotalAngle(arc->startAngle(), arc->endAngle());
  return CVnVariant(0.5 * r * r * (t + std::sin(Oda2PI - t)), true);
}

const VnRow kRows[] = {
    vnThicknessRow<T, &T::thickness, &T::setThickness>(kVnTypeDouble),
    vnCurvePointRow<T, keptStart, kVnX>("Start X", L":/Geometry/Geometry_StartX.png"),
    vnCurvePointRow<T, keptStart, kVnY>("Start Y", L":/Geometry/Geometry_StartY.png"),
    vnCurvePointRow<T, keptStart, kVnZ>("Start Z", L":/Geometry/Geometry_StartZ.png"),
    vnCenterRow<T, kVnX>(),
    vnCenterRow<T, kVnY>(),
    vnCenterRow<T, kVnZ>(),
    vnCurvePointRow<T, keptEnd, kVnX>("End X", L":/Geometry/Geometry_EndX.png"),
    vnCurvePointRow<T, keptEnd, kVnY>("End Y", L":/Geometry/Geometry_EndY.png"),
    vnCurvePointRow<T, keptEnd, kVnZ>("End Z", L":/Geometry/Geometry_EndZ.png"),
    vnSizeRow<T, &T::radius, &T::setRadius>("Radius", L":/Geometry/Geometry_Radius.png"),
    vnDoubleRow<T, &T::startAngle, &T::setStartAngle>("Geometry", "Start Angle", L":/Geometry/Geometry_StartAngle.png")
        .typed(kVnTypeDouble, CVnPropertyType::kOrientGUID),
    vnDoubleRow<T, &T::endAngle, &T::setEndAngle>("Geometry", "End Angle", L":/Geometry/Geometry_EndAngle.png")
        .typed(kVnTypeDouble, CVnPropertyType::kOrientGUID),
    vnComputedRow<T, totalAngle>("Geometry", "Total Angle", L":/Geometry/Geometry_TotalAngle.png")
        .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID),
    vnComputedRow<T, arcLength>("Geometry", "Arc Length", L":/Geometry/Geometry_ArcLength.png", kVnTypeDouble),
    vnComputedRow<T, area>("Geometry", "Area", L":/Geometry/Geometry_Area.png", kVnTypeDouble),
    vnNormalRow<T, kVnX>(),
    vnNormalRow<T, kVnY>(),
    vnNormalRow<T, kVnZ>(),
};
}  // namespace

VnRowTable CVnArcPE::rows() {
  return vnRows(kRows);
}

void CVnArcInfo::printBody(OdDbArc* arc, VnPrintOut& out) {
  out.point("Center point", arc->center());
  out.dist("Radius", arc->radius());
  if (out.inUcs()) {
    out.vector("Extrusion direction relative to UCS", arc->normal());
  } else {
    out.point("Start point", vnCurveStart(arc));
    out.point("End point", vnCurveEnd(arc));
  }
  double end = 0.0, length = 0.0;
  // The listed length comes from the curve itself and not from arcLength: the end parameter has to
  // be known before the distance along the arc up to it can be asked for.
  arc->getEndParam(end);
  arc->getDistAtParam(end, length);
  out.dist("Length", length);
  if (out.inUcs()) {
    out.angle("Total angle", vnArcTotalAngle(arc->startAngle(), arc->endAngle()));
  } else {
    out.angle("Start angle", arc->startAngle());
    out.angle("End angle", arc->endAngle());
  }
}
