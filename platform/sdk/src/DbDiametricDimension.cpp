/*
 * Holds a diametric dimension's extension arc switch and measures the distance between its two
 * chord points.
 */
#include "DbDiametricDimension.h"

OD_DB_DEFINE_MEMBERS(OdDbDiametricDimension, OdDbDimension)

void OdDbDiametricDimension::setExtArcOn(bool on) {
  assertWriteEnabled();
  traceCall("setExtArcOn");
  m_extArcOn = on;
}

double OdDbDiametricDimension::getMeasurement() const {
  return m_farChordPoint.distanceTo(m_chordPoint);
}
