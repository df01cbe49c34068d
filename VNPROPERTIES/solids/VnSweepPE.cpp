/*
 * Builds the property rows and the listing for a solid recorded as a sweep. Profile rotation,
 * scale and twist are edited through the record's setters, whose answer decides the outcome; bank
 * and length are only shown. Bank is read through one helper for both outputs, so palette and
 * listing agree.
 */
#include "solids/VnSweepPE.h"

OD_RX_DEFINE_MEMBERS(CVnSweepPE, CVn3dSolidPE, "CVnSweepPE")

namespace {
using S = CVnSweep;

// The flag has no getter of its own here: the record fills a local copy of the options, and
// changing that copy would not reach the record.
bool banks(const S* s) {
  OdDbSweepOptions o;
  s->GetSweepOptions(o);
  return o.bank();
}
CVnVariant bankText(const S* s) {
  return CVnVariant(vnYesNoText(banks(s)));
}
// The record offers no path length: every swept solid shows 0.
CVnVariant noLength(const CVn3dSolidShape*) {
  return CVnVariant(0.0, true);
}

constexpr VnRecordAnswer kCounts = VnRecordAnswer::kCounts;
// The flag before kCounts is true for the two angles, shown in degrees, and false for the scale, a
// plain factor.
const VnDynamicRow kRows[] = {
    vnPrimitiveRow<S, &S::GetProfileRotation, &S::SetProfileRotation, nullptr, true, kCounts>(
        "Profile rotation", L":/Geometry/Geometry_ProfileRotation.png"),
    vnPrimitiveRow<S, &S::GetScale, &S::SetScale, nullptr, false, kCounts>("Scale along path",
                                                                           L":/Geometry/Geometry_ScaleAlongPath.png"),
    vnPrimitiveRow<S, &S::GetTwist, &S::SetTwist, nullptr, true, kCounts>("Twist along path",
                                                                          L":/Geometry/Geometry_TwistAlongPath.png"),
    vnPrimitiveReadOnlyRow<S, bankText>("Bank", L":/Geometry/Geometry_Bank.png").typed(kVnTypeUnspecified),
    vnPrimitiveReadOnlyRow<CVn3dSolidShape, noLength>("Length", L":/Geometry/Geometry_Length.png")
        .typed(kVnTypeUnspecified),
};
}  // namespace

const VnDynamicTable& CVnSweepPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

// Twist before scale, unlike the palette.
void CVnSweepInfo::printLines(CVnSweep* s, VnPrintOut& out) {
  out.text("Solid type", vnTr("property_values", "Sweep"));
  out.dist("Profile rotation", s->GetProfileRotation());
  out.dist("Twist along path", s->GetTwist());
  out.dist("Scale along path", s->GetScale());
  out.text("Bank", vnYesNoText(banks(s)));
  // Written as a constant to match the Length row; change both together.
  out.dist("Length", 0.0);
}
