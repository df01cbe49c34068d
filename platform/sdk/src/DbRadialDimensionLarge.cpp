/*
 * Measures a large radial dimension from centre to chord point; the jog angle has no effect on the
 * result.
 */
#include "DbRadialDimensionLarge.h"

OD_DB_DEFINE_MEMBERS(OdDbRadialDimensionLarge, OdDbDimension)

void OdDbRadialDimensionLarge::setJogAngle(double v) {
  writeFinite("setJogAngle", m_jogAngle, v);
}

double OdDbRadialDimensionLarge::getMeasurement() const {
  return m_center.distanceTo(m_chordPoint);
}
