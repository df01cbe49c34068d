/*
 * Stores a trace as indexed corners with a thickness and normal.
 */
#include "DbTrace.h"

#include "CornerList.h"

OD_DB_DEFINE_MEMBERS(OdDbTrace, OdDbEntity)

OdResult OdDbTrace::getPointAt(int index, OdGePoint3d& point) const {
  return odCornerAt(m_corners, index, point);
}

OdResult OdDbTrace::setPointAt(int index, const OdGePoint3d& point) {
  // Must precede the write, because m_corners[index] is formed as an argument before writePoint
  // runs.
  if (!odIsCornerIndex(index)) return eInvalidIndex;
  writePoint("setPointAt", m_corners[index], point);
  return eOk;
}

void OdDbTrace::setThickness(double t) {
  writeFinite("setThickness", m_thickness, t);
}

void OdDbTrace::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
