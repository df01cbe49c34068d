/*
 * Corner, thickness and normal accessors for a four-cornered entity; setters pass their own name,
 * the field and the new value to a shared write helper.
 */
#include "DbSolid.h"

#include "CornerList.h"
#include "DbTrace.h"

OD_DB_DEFINE_MEMBERS(OdDbSolid, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbTrace, OdDbEntity)

OdResult OdDbFourCorners::getPointAt(int index, OdGePoint3d& point) const {
  return odCornerAt(m_corners, index, point);
}

OdResult OdDbFourCorners::setPointAt(int index, const OdGePoint3d& point) {
  // A bad index comes back as a result code, before any write.
  if (!odIsCornerIndex(index)) return eInvalidIndex;
  writePoint("setPointAt", m_corners[index], point);
  return eOk;
}

void OdDbFourCorners::setThickness(double t) {
  writeFinite("setThickness", m_thickness, t);
}

void OdDbFourCorners::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
