/*
 * Supplies the line's geometry rows and its printed listing. Rows for the end points are editable,
 * while deltas, length and angle are computed from them on each read. The deltas and the angle are
 * measured in the working plane, the length on the stored points; the printer does its own
 * conversion to output coordinates.
 */
#include "module/VnLinePE.h"

#include "DbLine.h"

OD_RX_DEFINE_MEMBERS(CVnLinePE, CVnEntityPE, "CVnLinePE")

namespace {
using T = OdDbLine;

// The end point minus the start point, both in the working plane.
OdGeVector3d planeDelta(const T* line) {
  // Both points are converted before the subtraction, so the difference follows the axes of the
  // working plane of the line's database.
  const auto& wp = vnWorkingPlane(line->database());
  OdGePoint3d s = line->startPoint(), e = line->endPoint();
  wp.ToWorkingPlane(s);
  wp.ToWorkingPlane(e);
  return e - s;
}
template <int A>
CVnVariant delta(const T* line) {
  return CVnVariant(planeDelta(line)[A], true);
}
CVnVariant length(const T* line) {
  return CVnVariant((line->endPoint() - line->startPoint()).length(), true);
}
CVnVariant angle(const T* line) {
  // Only x and y count: a delta of (3, 4, 12) gives the angle of (3, 4), while the length row
  // takes in z and shows 13.
  OdGeVector3d d = planeDelta(line);
  return CVnVariant(vnPlanarAngle(d.x, d.y), true);
}

// The three ordinate rows of a point share one getter and setter pair and differ in the axis they
// pick.
const VnRow kRows[] = {
    vnThicknessRow<T, &T::thickness, &T::setThickness>(),
    vnOrdinateRow<T, &T::startPoint, &T::setStartPoint, kVnX>("Geometry", "Start X", L":/Geometry/Geometry_StartX.png"),
    vnOrdinateRow<T, &T::startPoint, &T::setStartPoint, kVnY>("Geometry", "Start Y", L":/Geometry/Geometry_StartY.png"),
    vnOrdinateRow<T, &T::startPoint, &T::setStartPoint, kVnZ>("Geometry", "Start Z", L":/Geometry/Geometry_StartZ.png"),
    vnOrdinateRow<T, &T::endPoint, &T::setEndPoint, kVnX>("Geometry", "End X", L":/Geometry/Geometry_EndX.png"),
    vnOrdinateRow<T, &T::endPoint, &T::setEndPoint, kVnY>("Geometry", "End Y", L":/Geometry/Geometry_EndY.png"),
    vnOrdinateRow<T, &T::endPoint, &T::setEndPoint, kVnZ>("Geometry", "End Z", L":/Geometry/Geometry_EndZ.png"),
    vnComputedRow<T, delta<kVnX>>("Geometry", "Delta X", L":/Geometry/Geometry_DeltaX.png")
        .typed(kVnTypeDouble, CVnPropertyType::kCoordinateXGUID),
    vnComputedRow<T, delta<kVnY>>("Geometry", "Delta Y", L":/Geometry/Geometry_DeltaY.png")
        .typed(kVnTypeDouble, CVnPropertyType::kCoordinateYGUID),
    vnComputedRow<T, delta<kVnZ>>("Geometry", "Delta Z", L":/Geometry/Geometry_DeltaZ.png")
        .typed(kVnTypeDouble, CVnPropertyType::kCoordinateZGUID),
    vnComputedRow<T, length>("Geometry", "Length", L":/Geometry/Geometry_Length.png"),
    vnComputedRow<T, angle>("Geometry", "Angle", L":/Geometry/Geometry_Angle.png")
        .typed(kVnTypeDouble, CVnPropertyType::kOrientGUID),
};
}  // namespace

VnRowTable CVnLinePE::rows() {
  return vnRows(kRows);
}

void CVnLineInfo::printBody(OdDbLine* line, VnPrintOut& out) {
  // The origin gives both points a defined value before the getters fill them.
  OdGePoint3d s = OdGePoint3d::kOrigin, e = OdGePoint3d::kOrigin;
  line->getStartPoint(s);
  line->getEndPoint(e);
  out.point("from point", s);
  out.point("to point", e);
  // The conversion comes after the two point lines, which are given the stored points; everything
  // printed below is measured in output coordinates.
  s = out.toOutput(s);
  e = out.toOutput(e);
  out.dist("Length", e.distanceTo(s));
  double dx = e.x - s.x, dy = e.y - s.y;
  // Leaves z out: for a delta of (3, 4, 12) this prints 5 where "Length" prints 13.
  if (out.inUcs()) out.dist("Length in CCS", OdGeVector2d(dx, dy).length());
  out.angle("Angle in XY Plane", vnPlanarAngle(dx, dy));
  out.dist("Delta X", dx);
  out.dist("Delta Y", dy);
  out.dist("Delta Z", e.z - s.z);
}
