#include "Db3PointAngularDimension.h"

#include "DimensionGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDb3PointAngularDimension, OdDbDimension)

// The angle at the centre from the first extension-line point to the second, on the side of the arc point.
double OdDb3PointAngularDimension::getMeasurement() const {
  const OdGeVector3d n = normal();
  return odSweepThrough(odInPlane(m_xLine1Point - m_centerPoint, n), odInPlane(m_xLine2Point - m_centerPoint, n),
                        odInPlane(m_arcPoint - m_centerPoint, n));
}
