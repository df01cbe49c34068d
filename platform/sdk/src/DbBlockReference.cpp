#include "DbBlockReference.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity)

void OdDbBlockReference::setBlockTableRecord(const OdDbObjectId& id) {
  writeValue("setBlockTableRecord", m_block, id);
}
void OdDbBlockReference::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}
void OdDbBlockReference::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
OdResult OdDbBlockReference::setScaleFactors(const OdGeScale3d& s) {
  assertWriteEnabled();
  for (double f : {s.sx, s.sy, s.sz})
    if (!std::isfinite(f) || std::fabs(f) < 1e-10) return eInvalidInput;
  traceCall("setScaleFactors");
  m_scale = s;
  return eOk;
}
void OdDbBlockReference::setRotation(double angle) {
  writeFinite("setRotation", m_rotation, angle);
}

OdGeMatrix3d OdDbBlockReference::blockTransform() const {
  OdGeMatrix3d scale;
  scale(0, 0) = m_scale.sx;
  scale(1, 1) = m_scale.sy;
  scale(2, 2) = m_scale.sz;
  return OdGeMatrix3d::translation(m_position.asVector()) * OdGeMatrix3d::planeToWorld(m_normal) *
         OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis) * scale;
}
