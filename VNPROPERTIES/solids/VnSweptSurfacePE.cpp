/*
 * Describes a swept surface through its sweep options. Each editable row reads the whole option
 * set, changes one value and writes the set back, so the other options survive an edit. Bank is
 * computed from the same options and has no setter.
 */
#include "solids/VnSweptSurfacePE.h"

OD_RX_DEFINE_MEMBERS(CVnSweptSurfacePE, CVnSurfacePE, "CVnSweptSurfacePE")

namespace {
using T = OdDbSweptSurface;
using O = OdDbSweepOptions;
constexpr char kSweep[] = "Sweep";

CVnVariant bank(const T* s) {
  OdDbSweepOptions options;
  s->getSweepOptions(options);
  return CVnVariant(vnYesNoText(options.bank()));
}

// Only the scale row names its kind: kScale turns off the distance flag on the value read, which
// the two angle rows keep by default while their type marks them as angles.
const VnRow kRows[] = {
    vnSurfaceTypeRow<kVnSurfaceType, kSweep>(),
    vnSweepOptionRow<T, &O::alignAngle, &O::setAlignAngle>("Profile rotation",
                                                           L":/Geometry/Geometry_ProfileRotation.png")
        .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID),
    vnSweepOptionRow<T, &O::scaleFactor, &O::setScaleFactor, VnDouble::kScale>(
        "Scale along path", L":/Geometry/Geometry_ScaleAlongPath.png"),
    vnSweepOptionRow<T, &O::twistAngle, &O::setTwistAngle>("Twist along path",
                                                           L":/Geometry/Geometry_TwistAlongPath.png")
        .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID),
    vnComputedRow<T, bank>("Geometry", "Bank", L":/Geometry/Geometry_Bank.png"),
};
}  // namespace

VnRowTable CVnSweptSurfacePE::rows() {
  return vnRows(kRows);
}
