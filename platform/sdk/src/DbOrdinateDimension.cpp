#include "DbOrdinateDimension.h"

#include "DimensionGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDbOrdinateDimension, OdDbDimension)

// The defining point's distance from the origin along one axis: a leader more upright than level measures X,
// any other Y.
double OdDbOrdinateDimension::getMeasurement() const {
  const OdGeVector3d n = normal();
  const OdGeVector2d p = odInPlane(m_definingPoint.asVector(), n);
  const OdGeVector2d leader = odInPlane(m_leaderEndPoint - m_definingPoint, n);
  return std::fabs(std::fabs(leader.y) > std::fabs(leader.x) ? p.x : p.y);
}
