/*
 * Keeps the points and oblique angle that define an aligned dimension, and works out the
 * measurement from them on request instead of storing it.
 */
#include "DbAlignedDimension.h"

#include "DimensionGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDbAlignedDimension, OdDbDimension)

void OdDbAlignedDimension::setXLine1Point(const OdGePoint3d& p) {
  writePoint("setXLine1Point", m_xLine1, p);
}
void OdDbAlignedDimension::setXLine2Point(const OdGePoint3d& p) {
  writePoint("setXLine2Point", m_xLine2, p);
}
void OdDbAlignedDimension::setDimLinePoint(const OdGePoint3d& p) {
  writePoint("setDimLinePoint", m_dimLine, p);
}
void OdDbAlignedDimension::setOblique(double a) {
  writeValue("setOblique", m_oblique, a);
}

double OdDbAlignedDimension::getMeasurement() const {
  // A straight 3D distance: moving the dimension line or changing the oblique angle does not alter
  // it.
  return m_xLine1.distanceTo(m_xLine2);
}
