#include "DbDimension.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbDimension, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbAlignedDimension, OdDbDimension)
OD_DB_DEFINE_MEMBERS(OdDbRotatedDimension, OdDbDimension)

namespace {
void checkFinite(const OdGePoint3d& p) {
  if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
    throw OdError(eInvalidInput, "non-finite point");
}
}  // namespace

#define OD_DB_PLAIN_SETTER(Class, Name, Type, member) \
  void Class::Name(Type v) {                          \
    assertWriteEnabled();                             \
    traceCall(#Name);                                 \
    member = v;                                       \
  }
#define OD_DB_POINT_SETTER(Class, Name, member) \
  void Class::Name(const OdGePoint3d& p) {      \
    assertWriteEnabled();                       \
    checkFinite(p);                             \
    traceCall(#Name);                           \
    member = p;                                 \
  }
OD_DB_PLAIN_SETTER(OdDbDimension, setConstraintDynamic, bool, m_constraintDynamic)
OD_DB_PLAIN_SETTER(OdDbDimension, setConstraintObject, bool, m_constraintObject)
OD_DB_PLAIN_SETTER(OdDbDimension, setInspection, bool, m_inspection)
OD_DB_PLAIN_SETTER(OdDbDimension, setInspectionFrame, int, m_inspectionFrame)
OD_DB_PLAIN_SETTER(OdDbDimension, setInspectionLabel, const OdString&, m_inspectionLabel)
OD_DB_PLAIN_SETTER(OdDbDimension, setInspectionRate, const OdString&, m_inspectionRate)
OD_DB_POINT_SETTER(OdDbDimension, setTextPosition, m_textPosition)
OD_DB_PLAIN_SETTER(OdDbDimension, setDimensionText, const OdString&, m_text)
OD_DB_PLAIN_SETTER(OdDbDimension, setTextRotation, double, m_textRotation)
OD_DB_POINT_SETTER(OdDbAlignedDimension, setXLine1Point, m_xLine1)
OD_DB_POINT_SETTER(OdDbAlignedDimension, setXLine2Point, m_xLine2)
OD_DB_POINT_SETTER(OdDbAlignedDimension, setDimLinePoint, m_dimLine)
OD_DB_PLAIN_SETTER(OdDbAlignedDimension, setOblique, double, m_oblique)
OD_DB_POINT_SETTER(OdDbRotatedDimension, setXLine1Point, m_xLine1)
OD_DB_POINT_SETTER(OdDbRotatedDimension, setXLine2Point, m_xLine2)
OD_DB_POINT_SETTER(OdDbRotatedDimension, setDimLinePoint, m_dimLine)
OD_DB_PLAIN_SETTER(OdDbRotatedDimension, setOblique, double, m_oblique)
OD_DB_PLAIN_SETTER(OdDbRotatedDimension, setRotation, double, m_rotation)
#undef OD_DB_POINT_SETTER
#undef OD_DB_PLAIN_SETTER

void OdDbDimension::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  if (n.isZeroLength()) throw OdError(eInvalidInput, "zero normal");
  traceCall("setNormal");
  m_normal = n.normal();
}

void OdDbDimension::useSetTextPosition() {
  assertWriteEnabled();
  traceCall("useSetTextPosition");
  m_defaultTextPosition = false;
}

void OdDbDimension::useDefaultTextPosition() {
  assertWriteEnabled();
  traceCall("useDefaultTextPosition");
  m_defaultTextPosition = true;
}

void OdDbDimension::setMeasurement(double m) {
  assertWriteEnabled();
  if (!std::isfinite(m)) throw OdError(eInvalidInput, "non-finite measurement");
  traceCall("setMeasurement");
  m_measurement = m;
}

void OdDbDimension::getBgrndTxtColor(OdCmColor& color, OdUInt16& flags) const {
  color = dimtfillclr();
  flags = static_cast<OdUInt16>(dimtfill());
}

void OdDbDimension::setBgrndTxtColor(const OdCmColor& color, OdUInt16 flags) {
  assertWriteEnabled();
  if (flags > 2) throw OdError(eInvalidInput, "background fill mode");
  traceCall("setBgrndTxtColor", std::to_string(flags));
  setDimtfill(static_cast<OdInt16>(flags));
  if (flags == 2) setDimtfillclr(color);
}

void OdDbDimension::writePoint(const char* what, OdGePoint3d& member, const OdGePoint3d& p) {
  assertWriteEnabled();
  checkFinite(p);
  traceCall(what);
  member = p;
}

void OdDbDimension::writeFinite(const char* what, double& member, double v) {
  assertWriteEnabled();
  if (!std::isfinite(v)) throw OdError(eInvalidInput, what);
  traceCall(what);
  member = v;
}
