#include "DbDimension.h"

OD_DB_DEFINE_MEMBERS(OdDbDimension, OdDbEntity)

void OdDbDimension::setConstraintDynamic(bool on) {
  writeValue("setConstraintDynamic", m_constraintDynamic, on);
}
void OdDbDimension::setTextPosition(const OdGePoint3d& p) {
  writePoint("setTextPosition", m_textPosition, p);
}
void OdDbDimension::setDimensionText(const OdString& s) {
  writeValue("setDimensionText", m_text, s);
}
void OdDbDimension::setTextRotation(double r) {
  writeValue("setTextRotation", m_textRotation, r);
}
void OdDbDimension::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
