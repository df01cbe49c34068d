#include "DbRadialDimension.h"

OD_DB_DEFINE_MEMBERS(OdDbRadialDimension, OdDbDimension)

void OdDbRadialDimension::setExtArcOn(bool on) {
  assertWriteEnabled();
  traceCall("setExtArcOn");
  m_extArcOn = on;
}
