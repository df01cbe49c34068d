/*
 * Measures between two extension-line points along one direction in the dimension's plane, and
 * sets the points and angles that define the dimension.
 */
#include "DbRotatedDimension.h"

#include "DimensionGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDbRotatedDimension, OdDbDimension)

void OdDbRotatedDimension::setXLine1Point(const OdGePoint3d& p) {
  writePoint("setXLine1Point", m_xLine1, p);
}
void OdDbRotatedDimension::setXLine2Point(const OdGePoint3d& p) {
  writePoint("setXLine2Point", m_xLine2, p);
}
void OdDbRotatedDimension::setDimLinePoint(const OdGePoint3d& p) {
  writePoint("setDimLinePoint", m_dimLine, p);
}
void OdDbRotatedDimension::setOblique(double a) {
  writeValue("setOblique", m_oblique, a);
}
void OdDbRotatedDimension::setRotation(double r) {
  writeValue("setRotation", m_rotation, r);
}

// The extension-line points' distance along the direction at the rotation in the dimension's plane.
double OdDbRotatedDimension::getMeasurement() const {
  const OdGeVector2d d = odInPlane(m_xLine2 - m_xLine1, normal());
  // The dot product with the unit vector at the rotation. For a difference of (3, 4), a rotation
  // of 0 gives 3 and a quarter turn gives 4; the absolute value makes the order of the points
  // irrelevant.
  return std::fabs(d.x * std::cos(m_rotation) + d.y * std::sin(m_rotation));
}
