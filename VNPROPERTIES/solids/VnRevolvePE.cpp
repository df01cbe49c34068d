/*
 * Builds the property rows and the listing for a solid recorded as a revolve. Rows and listing
 * read the same record getters, so they differ only in presentation. Edits go through the record's
 * setters, whose answer counts as the result of the edit.
 */
#include "solids/VnRevolvePE.h"

OD_RX_DEFINE_MEMBERS(CVnRevolvePE, CVn3dSolidPE, "CVnRevolvePE")

namespace {
using R = CVnRevolve;

// The axis is the record's own, in world coordinates: a direction that is not normalised and may become zero (the
// record's status decides).
constexpr VnRecordAnswer kCounts = VnRecordAnswer::kCounts;
// The row gets accessors for the whole point and A picks the coordinate, so three rows share one
// getter and one setter.
template <VnAxis A>
VnRow pointRow(const char* name, const wchar_t* icon) {
  return vnPrimitiveComponentRow<R, &R::GetAxisPoint, &R::SetAxisPoint, A, kCounts>(name, icon);
}
template <VnAxis A>
VnRow directionRow(const char* name, const wchar_t* icon) {
  // Components are edited one at a time, so order matters: from (0,0,1) to (1,0,0), setting X
  // first passes through (1,0,1), while setting Z first passes through the zero vector.
  return vnPrimitiveComponentRow<R, &R::GetAxisDirection, &R::SetAxisDirection, A, kCounts>(name, icon);
}

const VnDynamicRow kRows[] = {
    vnPrimitiveRow<R, &R::GetRevolveAngle, &R::SetRevolveAngle, nullptr, true, kCounts>(
        "Angle of revolution", L":/Geometry/Geometry_RevolutionAngle.png"),
    pointRow<kVnX>("Axis position X", L":/Geometry/Geometry_AxisPositionX.png"),
    pointRow<kVnY>("Axis position Y", L":/Geometry/Geometry_AxisPositionY.png"),
    pointRow<kVnZ>("Axis position Z", L":/Geometry/Geometry_AxisPositionZ.png"),
    directionRow<kVnX>("Axis direction X", L":/Geometry/Geometry_AxisDirectionX.png"),
    directionRow<kVnY>("Axis direction Y", L":/Geometry/Geometry_AxisDirectionY.png"),
    directionRow<kVnZ>("Axis direction Z", L":/Geometry/Geometry_AxisDirectionZ.png"),
};
}  // namespace

const VnDynamicTable& CVnRevolvePE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

void CVnRevolveInfo::printLines(CVnRevolve* r, VnPrintOut& out) {
  out.text("Solid type", vnTr("property_values", "Revolve"));
  // Printed as the getter returns it, without the degree setting of the palette row.
  out.dist("Angle of revolution", r->GetRevolveAngle());
  const OdGePoint3d p = r->GetAxisPoint();
  out.dist("Axis position X", p.x);
  out.dist("Axis position Y", p.y);
  out.dist("Axis position Z", p.z);
  const OdGeVector3d d = r->GetAxisDirection();
  out.dist("Axis direction X", d.x);
  out.dist("Axis direction Y", d.y);
  out.dist("Axis direction Z", d.z);
}
