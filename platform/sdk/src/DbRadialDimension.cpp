/*
 * Measures a radial dimension as the straight distance from its centre to its chord point, and
 * switches the extension arc.
 */
#include "DbRadialDimension.h"

OD_DB_DEFINE_MEMBERS(OdDbRadialDimension, OdDbDimension)

void OdDbRadialDimension::setExtArcOn(bool on) {
  assertWriteEnabled();
  traceCall("setExtArcOn");
  m_extArcOn = on;
}

double OdDbRadialDimension::getMeasurement() const {
  return m_center.distanceTo(m_chordPoint);
}
