/*
 * Describes a revolved surface as a table of rows: a fixed kind text, the angle of revolution, and
 * the axis point and direction split into coordinates. The rows hold no values of their own; they
 * are bound at compile time to the surface's member functions, and the axis letter selects the
 * coordinate.
 */
#include "solids/VnRevolvedSurfacePE.h"

OD_RX_DEFINE_MEMBERS(CVnRevolvedSurfacePE, CVnSurfacePE, "CVnRevolvedSurfacePE")

namespace {
using T = OdDbRevolvedSurface;
// Used as a template argument, so it must be a named array with static storage; a string literal
// is not allowed there.
constexpr char kRevolve[] = "Revolve";

template <VnAxis A>
VnRow axisPosition(const char* name, const wchar_t* icon) {
  return vnOrdinateRow<T, &T::getAxisPnt, &T::setAxisPnt, A>("Geometry", name, icon);
}
// The axis direction is turned into the working plane, never moved with its origin.
template <VnAxis A>
VnRow axisDirection(const char* name, const wchar_t* icon) {
  // Only a getter is passed here, unlike the axis position, which also has its setter.
  return vnDirectionRow<T, &T::getAxisVec, A>("Geometry", name, icon);
}

const VnRow kRows[] = {
    vnSurfaceTypeRow<kVnSurfaceType, kRevolve>(),
    vnDoubleRow<T, &T::getRevolveAngle, &T::setRevolveAngle>("Geometry", "Angle of revolution",
                                                             L":/Geometry/Geometry_RevolutionAngle.png")
        .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID),
    axisPosition<kVnX>("Axis position X", L":/Geometry/Geometry_AxisPositionX.png"),
    axisPosition<kVnY>("Axis position Y", L":/Geometry/Geometry_AxisPositionY.png"),
    axisPosition<kVnZ>("Axis position Z", L":/Geometry/Geometry_AxisPositionZ.png"),
    axisDirection<kVnX>("Axis direction X", L":/Geometry/Geometry_AxisDirectionX.png"),
    axisDirection<kVnY>("Axis direction Y", L":/Geometry/Geometry_AxisDirectionY.png"),
    axisDirection<kVnZ>("Axis direction Z", L":/Geometry/Geometry_AxisDirectionZ.png"),
};
}  // namespace

VnRowTable CVnRevolvedSurfacePE::rows() {
  return vnRows(kRows);
}
