/*
 * Serves the construction line's property rows and listing through vnrayline, adding only its
 * class name and two point labels.
 */
#include "curves/VnXlinePE.h"

#include "curves/VnRayLineRows.h"

OD_RX_DEFINE_MEMBERS(CVnXlinePE, CVnEntityPE, "CVnXlinePE")

VnRowTable CVnXlinePE::rows() {
  return vnrayline::rows<OdDbXline>();
}

CVnString CVnXlineInfo::GetClassName(OdDbObject*) {
  return CVnString(L"ILINE");
}

void CVnXlineInfo::printBody(OdDbXline* line, VnPrintOut& out) {
  vnrayline::print(line, out, "base point", "unit direction");
}
