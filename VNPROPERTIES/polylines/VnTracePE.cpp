/*
 * Registers the trace's class and takes its rows from the template shared with solids.
 */
#include "polylines/VnTracePE.h"

#include "polylines/VnCornerRows.h"

OD_RX_DEFINE_MEMBERS(CVnTracePE, CVnEntityPE, "CVnTracePE")

VnRowTable CVnTracePE::rows() {
  return vnSolidTraceRows<OdDbTrace>();
}
