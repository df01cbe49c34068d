#include "solids/VnTorusPE.h"

OD_RX_DEFINE_MEMBERS(CVnTorusPE, CVn3dSolidPE, "CVnTorusPE")

namespace {
using T = CVnTorus;

// A negative torus radius turns the torus inside out; the tube is not tested against it (the record decides).
const VnDynamicRow kRows[] = {
    vnPrimitiveRow<T, &T::GetTorusRadius, &T::SetTorusRadius, vnOffZero>("Radius of torus",
                                                                         L":/Geometry/Geometry_Length.png"),
    vnPrimitiveRow<T, &T::GetTubeRadius, &T::SetTubeRadius, vnAboveTolerance>("Radius of tube",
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
