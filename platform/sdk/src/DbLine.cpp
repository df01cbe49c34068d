/*
 * Stores a line as two end points, a thickness and a normal. Setters go through the shared write
 * helpers, while the end point getters copy the field out and report eOk in every case, since a
 * line has both ends.
 */
#include "DbLine.h"

OD_DB_DEFINE_MEMBERS(OdDbLine, OdDbCurve)

void OdDbLine::setStartPoint(const OdGePoint3d& p) {
  writePoint("setStartPoint", m_start, p);
}
void OdDbLine::setEndPoint(const OdGePoint3d& p) {
  writePoint("setEndPoint", m_end, p);
}
void OdDbLine::setThickness(double t) {
  writeValue("setThickness", m_thickness, t);
}
void OdDbLine::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}

OdResult OdDbLine::getStartPoint(OdGePoint3d& p) const {
  p = m_start;
  return eOk;
}

OdResult OdDbLine::getEndPoint(OdGePoint3d& p) const {
  p = m_end;
  return eOk;
}
