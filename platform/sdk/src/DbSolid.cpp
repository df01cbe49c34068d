#include "DbSolid.h"

#include "CornerList.h"

OD_DB_DEFINE_MEMBERS(OdDbSolid, OdDbEntity)

OdResult OdDbSolid::getPointAt(int index, OdGePoint3d& point) const {
  return odCornerAt(m_corners, index, point);
}

OdResult OdDbSolid::setPointAt(int index, const OdGePoint3d& point) {
  if (!odIsCornerIndex(index)) return eInvalidIndex;
  writePoint("setPointAt", m_corners[index], point);
  return eOk;
}

void OdDbSolid::setThickness(double t) {
  writeFinite("setThickness", m_thickness, t);
}

void OdDbSolid::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
