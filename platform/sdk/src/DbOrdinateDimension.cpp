#include "DbOrdinateDimension.h"

#include "DimensionGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDbOrdinateDimension, OdDbDimension)

void OdDbOrdinateDimension::useXAxis() {
  writeValue("useXAxis", m_usingXAxis, true);
}
void OdDbOrdinateDimension::useYAxis() {
  writeValue("useYAxis", m_usingXAxis, false);
}

// The defining point's distance from the origin along the chosen axis of the dimension's plane.
double OdDbOrdinateDimension::getMeasurement() const {
  const OdGeVector2d d = odInPlane(m_definingPoint - m_origin, normal());
  return std::fabs(m_usingXAxis ? d.x : d.y);
}
