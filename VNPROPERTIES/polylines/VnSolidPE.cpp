/*
 * Registers the solid's class and takes its rows from the template shared with traces.
 */
#include "polylines/VnSolidPE.h"

#include "polylines/VnCornerRows.h"

OD_RX_DEFINE_MEMBERS(CVnSolidPE, CVnEntityPE, "CVnSolidPE")

VnRowTable CVnSolidPE::rows() {
  return vnSolidTraceRows<OdDbSolid>();
}
