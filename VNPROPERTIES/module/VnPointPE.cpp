/*
 * Builds the property rows of a point, one for thickness and three sharing one position accessor
 * pair, and prints it.
 */
#include "module/VnPointPE.h"

OD_RX_DEFINE_MEMBERS(CVnPointPE, CVnEntityPE, "CVnPointPE")

namespace {
using T = OdDbPoint;
const VnRow kRows[] = {
    vnThicknessRow<T, &T::thickness, &T::setThickness>(kVnTypeDouble),
    vnPositionRow<T, &T::position, &T::setPosition, kVnX>(),
    vnPositionRow<T, &T::position, &T::setPosition, kVnY>(),
    vnPositionRow<T, &T::position, &T::setPosition, kVnZ>(),
};
}  // namespace

VnRowTable CVnPointPE::rows() {
  return vnRows(kRows);
}

void CVnPointInfo::printBody(OdDbPoint* point, VnPrintOut& out) {
  out.point("Position", point->position());
  // Converted as a vector, so the plane's axes count but not its origin.
  OdGeVector3d v = out.toOutput(point->position().asVector());
  out.angle("Angle of X Axis", OdGeVector2d(v.x, v.y).angle());
}
