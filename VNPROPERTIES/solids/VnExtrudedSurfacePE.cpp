/*
 * Describes an extruded surface as a constant table of rows, each bound at compile time to its
 * accessors: height on the surface itself, taper through its sweep options, direction from the
 * sweep vector one axis at a time.
 */
#include "solids/VnExtrudedSurfacePE.h"

OD_RX_DEFINE_MEMBERS(CVnExtrudedSurfacePE, CVnSurfacePE, "CVnExtrudedSurfacePE")

namespace {
using T = OdDbExtrudedSurface;
using O = OdDbSweepOptions;
// A named array, because a string literal cannot be a template argument.
constexpr char kExtruded[] = "Extruded";

// The direction is turned into the working plane, never moved with its origin.
const VnRow kRows[] = {
    vnSurfaceTypeRow<kVnSurfaceType, kExtruded>(),
    vnDoubleRow<T, &T::getHeight, &T::setHeight>("Geometry", "Height", L":/Geometry/Geometry_Height.png"),
    vnSweepOptionRow<T, &O::draftAngle, &O::setDraftAngle>("Taper angle", L":/Geometry/Geometry_TaperAngle.png")
        .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID),
    vnDirectionRow<T, &T::getSweepVec, kVnX>("Geometry", "Direction x", L":/Geometry/Geometry_DirectionX.png"),
    vnDirectionRow<T, &T::getSweepVec, kVnY>("Geometry", "Direction y", L":/Geometry/Geometry_DirectionY.png"),
    vnDirectionRow<T, &T::getSweepVec, kVnZ>("Geometry", "Direction z", L":/Geometry/Geometry_DirectionZ.png"),
};
}  // namespace

VnRowTable CVnExtrudedSurfacePE::rows() {
  return vnRows(kRows);
}
