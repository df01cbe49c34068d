#include "solids/VnRevolvePE.h"

OD_RX_DEFINE_MEMBERS(CVnRevolvePE, CVn3dSolidPE, "CVnRevolvePE")

namespace {
using R = CVnRevolve;

// The axis is the record's own, in world coordinates: no working-plane conversion, and a direction that is not
// normalised and may become zero (the record's status decides).
template <VnAxis A>
double pointOf(const R* r) {
  return r->GetAxisPoint()[A];
}
template <VnAxis A>
int movePoint(R* r, double v) {
  OdGePoint3d p = r->GetAxisPoint();
  p[A] = v;
  return r->SetAxisPoint(p);
}
template <VnAxis A>
double directionOf(const R* r) {
  return r->GetAxisDirection()[A];
}
template <VnAxis A>
int turnDirection(R* r, double v) {
  OdGeVector3d d = r->GetAxisDirection();
  d[A] = v;
  return r->SetAxisDirection(d);
}

constexpr VnRecordAnswer kCounts = VnRecordAnswer::kCounts;
template <VnAxis A>
VnRow pointRow(const char* name, const wchar_t* icon) {
  return vnPrimitiveRow<R, pointOf<A>, movePoint<A>, nullptr, false, kCounts>(name, icon);
}
template <VnAxis A>
VnRow directionRow(const char* name, const wchar_t* icon) {
  return vnPrimitiveRow<R, directionOf<A>, turnDirection<A>, nullptr, false, kCounts>(name, icon);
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
