#include "solids/VnWedgePE.h"

OD_RX_DEFINE_MEMBERS(CVnWedgePE, CVn3dSolidPE, "CVnWedgePE")

namespace {
using W = CVnWedge;

// Unlike a box, a wedge does not stand below its base.
bool isSize(double v) {
  return v > 1e-10;
}

const VnDynamicRow kRows[] = {
    vnPrimitiveRow<W, &W::GetLength, &W::SetLength, isSize>("Length", L":/Geometry/Geometry_Length.png"),
    vnPrimitiveRow<W, &W::GetWidth, &W::SetWidth, isSize>("Width", L":/Geometry/Geometry_Width.png"),
    vnPrimitiveRow<W, &W::GetHeight, &W::SetHeight, isSize>("Height", L":/Geometry/Geometry_Height.png"),
    vnPrimitiveReadOnlyRow<W, vnPrimitiveRotationInDegrees<W>>("Rotation", L":/Misc/Misc_Rotation.png"),
};
}  // namespace

const VnDynamicTable& CVnWedgePE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

void CVnWedgeInfo::printLines(CVnWedge* w, VnPrintOut& out) {
  out.text("Solid type", vnTr("property_values", "Wedge"));
  out.dist("Length", w->GetLength());
  out.dist("Width", w->GetWidth());
  out.dist("Height", w->GetHeight());
  out.dist("Rotation", vnPrimitiveRotation(w));
}
