#include "DbPoint.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbPoint, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbProxyEntity, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbGroup, OdDbObject)

void OdDbPoint::setPosition(const OdGePoint3d& p) {
  assertWriteEnabled();
  if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))) throw OdError(eInvalidInput, "non-finite point");
  traceCall("setPosition");
  m_position = p;
}

void OdDbPoint::setThickness(double t) {
  assertWriteEnabled();
  traceCall("setThickness");
  m_thickness = t;
}

void OdDbPoint::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  if (n.isZeroLength()) throw OdError(eInvalidInput, "zero normal");
  m_normal = n.normal();
}

void OdDbGroup::setName(const OdString& s) {
  assertWriteEnabled();
  m_name = s;
}

void OdDbGroup::setDescription(const OdString& s) {
  assertWriteEnabled();
  m_description = s;
}

void OdDbGroup::setSelectable(bool on) {
  assertWriteEnabled();
  m_selectable = on;
}

void OdDbGroup::append(const OdDbObjectId& id) {
  assertWriteEnabled();
  if (id.isNull()) throw OdError(eNullObjectId);
  m_ids.append(id);
}

void OdDbGroup::setEntityIds(const OdDbObjectIdArray& ids) {
  assertWriteEnabled();
  m_ids = ids;
}
