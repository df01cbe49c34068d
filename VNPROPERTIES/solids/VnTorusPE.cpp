#include "solids/VnTorusPE.h"

OD_RX_DEFINE_MEMBERS(CVnTorusPE, CVn3dSolidPE, "CVnTorusPE")

namespace {
using T = CVnTorus;

// A negative torus radius turns the torus inside out; only one within 1e-10 of zero has no torus.
bool isTorusRadius(double v) {
  return v < -1e-10 || v > 1e-10;
}
// Not tested against a negative torus radius: the record decides.
bool isTubeRadius(double v) {
  return v > 1e-10;
}

const VnDynamicRow kRows[] = {
    vnPrimitiveRow<T, &T::GetTorusRadius, &T::SetTorusRadius, isTorusRadius>("Radius of torus",
                                                                             L":/Geometry/Geometry_Length.png"),
    vnPrimitiveRow<T, &T::GetTubeRadius, &T::SetTubeRadius, isTubeRadius>("Radius of tube",
                                                                          L":/Geometry/Geometry_Length.png"),
};
}  // namespace

const VnDynamicTable& CVnTorusPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

void CVnTorusInfo::printLines(CVnTorus* t, VnPrintOut& out) {
  out.text("Solid type", vnTr("property_values", "Torus"));
  out.dist("Radius of torus", t->GetTorusRadius());
  out.dist("Radius of tube", t->GetTubeRadius());
}
