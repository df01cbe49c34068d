/*
 * Serves a solid's extrusion record twice: as dynamic rows, where height and taper angle can be
 * written but the direction only read, and as listing lines of the same values.
 */
#include "solids/VnExtrusionPE.h"

OD_RX_DEFINE_MEMBERS(CVnExtrusionPE, CVn3dSolidPE, "CVnExtrusionPE")

namespace {
using E = CVnExtrusion;

// Both ends are excluded: 89.9 passes, 90 and -90 are refused.
bool isTaper(double degrees) {
  return degrees < 90.0 && degrees > -90.0;
}
template <VnAxis A>
CVnVariant direction(const E* e) {
  return CVnVariant(e->GetDirection()[A], true);
}

// Makes a refusal by the record reach the caller as -5001.
constexpr VnRecordAnswer kCounts = VnRecordAnswer::kCounts;
// Height has no check of its own, so zero or a negative finite value goes on to the record.
const VnDynamicRow kRows[] = {
    vnPrimitiveRow<E, &E::GetHeight, &E::SetHeight, nullptr, false, kCounts>("Height",
                                                                             L":/Geometry/Geometry_Height.png"),
    vnPrimitiveRow<E, &E::GetTaperAngle, &E::SetTaperAngle, isTaper, true, kCounts>(
        "Taper angle", L":/Geometry/Geometry_TaperAngle.png"),
    vnPrimitiveReadOnlyRow<E, direction<kVnX>>("Direction x", L":/Geometry/Geometry_DirectionX.png"),
    vnPrimitiveReadOnlyRow<E, direction<kVnY>>("Direction y", L":/Geometry/Geometry_DirectionY.png"),
    vnPrimitiveReadOnlyRow<E, direction<kVnZ>>("Direction z", L":/Geometry/Geometry_DirectionZ.png"),
};
}  // namespace

const VnDynamicTable& CVnExtrusionPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

void CVnExtrusionInfo::printLines(CVnExtrusion* e, VnPrintOut& out) {
  out.text("Solid type", vnTr("property_values", "Extrude"));
  out.dist("Height", e->GetHeight());
  // In radians as stored, unlike the row, which shows degrees.
  out.dist("Taper angle", e->GetTaperAngle());
  const OdGeVector3d d = e->GetDirection();
  out.dist("Direction x", d.x);
  out.dist("Direction y", d.y);
  out.dist("Direction z", d.z);
}
