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
