/*
 * Offers a sphere's one stored size in two forms, radius and diameter. The diameter is computed
 * from the radius on each read and halved on each write, so the two cannot drift apart.
 */
#include "solids/VnSpherePE.h"

OD_RX_DEFINE_MEMBERS(CVnSpherePE, CVn3dSolidPE, "CVnSpherePE")

namespace {
using S = CVnSphere;

double diameter(const S* s) {
  return 2.0 * s->GetRadius();
}
// The check is on the typed diameter: the record decides what half of it holds.
int setDiameter(S* s, double v) {
  // A typed diameter of 10 is stored as radius 5, and the record's own result is handed back.
  return s->SetRadius(v * 0.5);
}

const VnDynamicRow kRows[] = {
    vnPrimitiveRow<S, &S::GetRadius, &S::SetRadius, vnAboveTolerance>("Radius", L":/Geometry/Geometry_Radius.png"),
    vnPrimitiveRow<S, diameter, setDiameter, vnAboveTolerance>("Diameter", L":/Geometry/Geometry_Diameter.png"),
};
}  // namespace

const VnDynamicTable& CVnSpherePE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

void CVnSphereInfo::printLines(CVnSphere* s, VnPrintOut& out) {
  out.text("Solid type", vnTr("property_values", "Sphere"));
  out.dist("Radius", s->GetRadius());
  out.dist("Diameter", diameter(s));
}
