/*
 * Sets a point's place, thickness and normal through the inherited helpers, which refuse a
 * non-finite position and a zero normal.
 */
#include "DbPoint.h"

OD_DB_DEFINE_MEMBERS(OdDbPoint, OdDbEntity)

void OdDbPoint::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}
void OdDbPoint::setThickness(double t) {
  writeValue("setThickness", m_thickness, t);
}
void OdDbPoint::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
