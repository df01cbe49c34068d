/*
 * Instantiates the shared vnrayline rows and listing for OdDbRay, adding just the two printed
 * labels.
 */
#include "curves/VnRayPE.h"

#include "curves/VnRayLineRows.h"

OD_RX_DEFINE_MEMBERS(CVnRayPE, CVnEntityPE, "CVnRayPE")

VnRowTable CVnRayPE::rows() {
  return vnrayline::rows<OdDbRay>();
}

void CVnRayInfo::printBody(OdDbRay* ray, VnPrintOut& out) {
  vnrayline::print(ray, out, "Base point", "Unit direction");
}
