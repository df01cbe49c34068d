#include "DbArcDimension.h"

#include "DimensionGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDbArcDimension, OdDbDimension)

void OdDbArcDimension::setArcSymbolType(OdInt16 v) {
  assertWriteEnabled();
  traceCall("setArcSymbolType");
  m_arcSymbolType = v;
}

// The length of the arc about the centre from the first extension-line point to the second, through the arc
// point.
double OdDbArcDimension::getMeasurement() const {
  const OdGeVector3d n = normal();
  const double r = m_xLine1Point.distanceTo(m_centerPoint);
  return r * odSweepThrough(odInPlane(m_xLine1Point - m_centerPoint, n), odInPlane(m_xLine2Point - m_centerPoint, n),
                            odInPlane(m_arcPoint - m_centerPoint, n));
}
