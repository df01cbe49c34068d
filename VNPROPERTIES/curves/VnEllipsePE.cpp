/*
 * Describes an OdDbEllipse to the property palette and prints it in the listing. The setters of
 * the two radii work through the major axis vector and the ratio of minor to major: they read the
 * whole definition, work out a new ratio and write the definition back. Each setter checks the
 * typed value before it writes, refusing a ratio outside (0, 1] or an angle that meets the one at
 * the other end. The start and end points go through keptStart and keptEnd, shared by their three
 * rows each.
 */
#include "curves/VnEllipsePE.h"

#include <array>

#include "curves/VnCurveRows.h"

OD_RX_DEFINE_MEMBERS(CVnEllipsePE, CVnEntityPE, "CVnEllipsePE")

namespace {
using T = OdDbEllipse;
const VnRefusalText kDegenerate{"Degenerate geometry", "Error"};

// NaN fails both comparisons and so is no ratio. Equal radii give 1, a circle.
bool isRatio(double ratio) {
  return ratio > 0.0 && ratio <= 1.0;
}
double majorRadius(const T* e) {
  return e->majorAxis().length();
}
double minorRadius(const T* e) {
  return e->minorAxis().length();
}
CVnVariant getMajorRadius(const T* e) {
  return CVnVariant(majorRadius(e), true);
}
CVnVariant getMinorRadius(const T* e) {
  return CVnVariant(minorRadius(e), true);
}

// The major radius becomes r, the minor one keeps its length.
int setMajorRadius(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* e) {
    double r = 0.0;
    // With major 10 and minor 4, typing 8 gives the ratio 4 / 8 = 0.5, while 3 is refused, since
    // the major radius would then be the shorter one.
    if (!vnTypedSize(v, r) || minorRadius(e) > r) return kVnSetRefused;
    OdGePoint3d center;
    OdGeVector3d normal, major;
    double ratio = 0.0, start = 0.0, end = 0.0;
    e->get(center, normal, major, ratio, start, end);
    // Read before the set below, which rewrites the axis and the ratio that the minor radius
    // follows from.
    const double minor = minorRadius(e);
    // A ratio lost below the doubles' range makes no ellipse.
    if (!isRatio(minor / r)) return kVnSetRefused;
    // Scaling the unit vector changes the length of the axis and keeps its direction.
    major = major.normal(OdGeContext::gTol) * r;
    e->set(center, normal, major, minor / r, start, end);
    return kVnSetOk;
  });
}

// The minor radius becomes r, up to the major one.
int setMinorRadius(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* e) {
    double r = 0.0;
    // The ratio is tested as well as the radius, because a tiny r divided by a large major radius
    // can come out as 0.
    if (!vnTypedSize(v, r) || r > majorRadius(e) || !isRatio(r / majorRadius(e))) return kVnSetRefused;
    OdGePoint3d center;
    OdGeVector3d normal, major;
    double ratio = 0.0, start = 0.0, end = 0.0;
    e->get(center, normal, major, ratio, start, end);
    // With a major radius of 10, a typed 5 is written as the ratio 0.5; the axis goes back as it
    // was read.
    e->set(center, normal, major, r / majorRadius(e), start, end);
    return kVnSetOk;
  });
}

int setRadiusRatio(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* e) {
    double ratio = 0.0;
    // vnTypedSize takes the magnitude, so -0.5 is stored as 0.5. The major axis is left alone, and
    // the minor radius follows the ratio.
    if (!vnTypedSize(v, ratio) || ratio > 1.0) return kVnSetRefused;
    e->setRadiusRatio(ratio);
    return kVnSetOk;
  });
}

// The other angle with whole turns above 2pi taken off.
double reduced(double a) {
  while (a > Oda2PI) a -= Oda2PI;
  // An angle of exactly 2pi stays 2pi and is not folded to 0; the setters below rely on that to
  // tell a full ellipse from an empty one. 5pi/2 gives pi/2, and a negative angle comes back as it
  // is.
  return a;
}

int setStartAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* e) -> int {
    if (!vnIsFinite(v)) return kVnSetRefused;
    const double a = v.GetDouble();
    // With the end at 2pi, a typed 0 differs by a full turn and is accepted; with the end at
    // 5pi/2, a typed pi/2 meets it and is refused with the message.
    if (std::fabs(a - reduced(e->endAngle())) < 1e-10) return vnRefuse(&kDegenerate);
    e->setStartAngle(a);
    return kVnSetOk;
  });
}

// An end angle of 0 is the full turn.
int setEndAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* e) -> int {
    if (!vnIsFinite(v)) return kVnSetRefused;
    // Left at 0, the end would meet a start of 0 and be refused; as 2pi it closes the ellipse.
    const double b = v.GetDouble() == 0.0 ? Oda2PI : v.GetDouble();
    if (std::fabs(b - reduced(e->startAngle())) < 1e-10) return vnRefuse(&kDegenerate);
    e->setEndAngle(b);
    return kVnSetOk;
  });
}

// What the ellipse's start and end points are computed from.
template <double (T::*Angle)() const>
std::array<double, 11> pointInputs(const T* e) {
  // The minor axis is not listed, since the normal, the major axis and the ratio fix it.
  OdGePoint3d c = e->center();
  OdGeVector3d n = e->normal(), m = e->majorAxis();
  return {c.x, c.y, c.z, n.x, n.y, n.z, m.x, m.y, m.z, e->radiusRatio(), (e->*Angle)()};
}
constexpr auto keptStart = vnKeptCurvePoint<T, vnCurveStart, pointInputs<&T::startAngle>>;
constexpr auto keptEnd = vnKeptCurvePoint<T, vnCurveEnd, pointInputs<&T::endAngle>>;

// The rows of the ratio and the two angles name no setter of the ellipse and take the checked ones
// above through writtenBy.
const VnRow kRows[] = {
    vnCurvePointRow<T, keptStart, kVnX>("Start X", L":/Geometry/Geometry_EllipseStartX.png"),
    vnCurvePointRow<T, keptStart, kVnY>("Start Y", L":/Geometry/Geometry_EllipseStartY.png"),
    vnCurvePointRow<T, keptStart, kVnZ>("Start Z", L":/Geometry/Geometry_EllipseStartZ.png"),
    vnOrdinateRow<T, &T::center, &T::setCenter, kVnX>("Geometry", "Center X",
                                                      L":/Geometry/Geometry_EllipseCenterX.png"),
    vnOrdinateRow<T, &T::center, &T::setCenter, kVnY>("Geometry", "Center Y",
                                                      L":/Geometry/Geometry_EllipseCenterY.png"),
    vnOrdinateRow<T, &T::center, &T::setCenter, kVnZ>("Geometry", "Center Z",
                                                      L":/Geometry/Geometry_EllipseCenterZ.png"),
    vnCurvePointRow<T, keptEnd, kVnX>("End X", L":/Geometry/Geometry_EllipseEndX.png"),
    vnCurvePointRow<T, keptEnd, kVnY>("End Y", L":/Geometry/Geometry_EllipseEndY.png"),
    vnCurvePointRow<T, keptEnd, kVnZ>("End Z", L":/Geometry/Geometry_EllipseEndZ.png"),
    vnComputedRow<T, getMajorRadius>("Geometry", "Major radius", L":/Geometry/Geometry_MajorRadius.png")
        .writtenBy(setMajorRadius),
    vnComputedRow<T, getMinorRadius>("Geometry", "Minor radius", L":/Geometry/Geometry_MinorRadius.png")
        .writtenBy(setMinorRadius),
    vnDoubleRow<T, &T::radiusRatio, nullptr>("Geometry", "Radius ratio", L":/Geometry/Geometry_RadiusRatio.png")
        .writtenBy(setRadiusRatio),
    vnAngleRow<T, &T::startAngle, nullptr>("Geometry", "Start angle", L":/Geometry/Geometry_StartAngle.png")
        .writtenBy(setStartAngle),
    vnAngleRow<T, &T::endAngle, nullptr>("Geometry", "End angle", L":/Geometry/Geometry_EndAngle.png")
        .writtenBy(setEndAngle),
    vnAxisRow<T, &T::majorAxis, kVnX>("Major axis vector X", L":/Geometry/Geometry_MajorVectorX.png"),
    vnAxisRow<T, &T::majorAxis, kVnY>("Major axis vector Y", L":/Geometry/Geometry_MajorVectorY.png"),
    vnAxisRow<T, &T::majorAxis, kVnZ>("Major axis vector Z", L":/Geometry/Geometry_MajorVectorZ.png"),
    vnAxisRow<T, &T::minorAxis, kVnX>("Minor axis vector X", L":/Geometry/Geometry_MinorVectorX.png"),
    vnAxisRow<T, &T::minorAxis, kVnY>("Minor axis vector Y", L":/Geometry/Geometry_MinorVectorY.png"),
    vnAxisRow<T, &T::minorAxis, kVnZ>("Minor axis vector Z", L":/Geometry/Geometry_MinorVectorZ.png"),
};
}  // namespace

VnRowTable CVnEllipsePE::rows() {
  return vnRows(kRows);
}

void CVnEllipseInfo::printBody(OdDbEllipse* ellipse, VnPrintOut& out) {
  const bool closed = ellipse->isClosed();
  double area = 0.0;
  ellipse->getArea(area);
  out.point("Center", ellipse->center());
  out.vector("Major Axis", ellipse->majorAxis());
  out.vector("Minor Axis", ellipse->minorAxis());
  out.scale("Radius Ratio", ellipse->radiusRatio());
  // The area is listed for a closed ellipse only; an open one gets its end points and angles
  // instead.
  if (closed) {
    out.area("Area", area);
    return;
  }
  out.point("Start point", vnCurveStart(ellipse));
  out.point("End point", vnCurveEnd(ellipse));
  out.angle("Start Angle", ellipse->startAngle());
  out.angle("End Angle", ellipse->endAngle());
  out.scale("Radius Ratio", ellipse->radiusRatio());
}
