#include "solids/VnWedgePE.h"

OD_RX_DEFINE_MEMBERS(CVnWedgePE, CVn3dSolidPE, "CVnWedgePE")

namespace {
// Unlike a box, a wedge does not stand below its base.
using Sized = VnSizedPrimitive<CVnWedge, vnAboveTolerance>;
}  // namespace

const VnDynamicTable& CVnWedgePE::dynamicRows() {
  return Sized::rows();
}

void CVnWedgeInfo::printLines(CVnWedge* wedge, VnPrintOut& out) {
  Sized::print(wedge, out, "Wedge");
}
