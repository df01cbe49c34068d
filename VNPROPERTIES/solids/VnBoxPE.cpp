#include "solids/VnBoxPE.h"

OD_RX_DEFINE_MEMBERS(CVnBoxPE, CVn3dSolidPE, "CVnBoxPE")

namespace {
using B = CVnBox;

bool isSide(double v) {
  return v > 1e-10;
}
// A box may stand below its base.
bool isHeight(double v) {
  return v > 1e-10 || v < -1e-10;
}

const VnDynamicRow kRows[] = {
    vnPrimitiveRow<B, &B::GetLength, &B::SetLength, isSide>("Length", L":/Geometry/Geometry_Length.png"),
    vnPrimitiveRow<B, &B::GetWidth, &B::SetWidth, isSide>("Width", L":/Geometry/Geometry_Width.png"),
    vnPrimitiveRow<B, &B::GetHeight, &B::SetHeight, isHeight>("Height", L":/Geometry/Geometry_Height.png"),
    vnPrimitiveReadOnlyRow<B, vnPrimitiveRotationInDegrees<B>>("Rotation", L":/Misc/Misc_Rotation.png"),
};
}  // namespace

const VnDynamicTable& CVnBoxPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

void CVnBoxInfo::printLines(CVnBox* box, VnPrintOut& out) {
  out.text("Solid type", vnTr("property_values", "Box"));
  out.dist("Length", box->GetLength());
  out.dist("Width", box->GetWidth());
  out.dist("Height", box->GetHeight());
  out.dist("Rotation", vnPrimitiveRotation(box));
}
