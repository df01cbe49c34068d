#include "solids/VnBoxPE.h"

OD_RX_DEFINE_MEMBERS(CVnBoxPE, CVn3dSolidPE, "CVnBoxPE")

namespace {
// A box may stand below its base.
using Sized = VnSizedPrimitive<CVnBox, vnOffZero>;
}  // namespace

const VnDynamicTable& CVnBoxPE::dynamicRows() {
  return Sized::rows();
}

void CVnBoxInfo::printLines(CVnBox* box, VnPrintOut& out) {
  Sized::print(box, out, "Box");
}
