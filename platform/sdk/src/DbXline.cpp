/*
 * Stores an infinite line as a base point and a direction.
 */
#include "DbXline.h"

OD_DB_DEFINE_MEMBERS(OdDbXline, OdDbCurve)

void OdDbXline::setBasePoint(const OdGePoint3d& p) {
  writePoint("setBasePoint", m_base, p);
}
void OdDbXline::setUnitDir(const OdGeVector3d& v) {
  writeNormal("setUnitDir", m_dir, v);
}
