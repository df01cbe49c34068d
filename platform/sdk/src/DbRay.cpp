/*
 * Sets a ray's base point and direction; the direction is stored at unit length, (0, 3, 4) as (0,
 * 0.6, 0.8).
 */
#include "DbRay.h"

OD_DB_DEFINE_MEMBERS(OdDbRay, OdDbCurve)

void OdDbRay::setBasePoint(const OdGePoint3d& p) {
  writePoint("setBasePoint", m_base, p);
}
void OdDbRay::setUnitDir(const OdGeVector3d& v) {
  writeNormal("setUnitDir", m_dir, v);
}
