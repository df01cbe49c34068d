#include "DbArcDimension.h"

OD_DB_DEFINE_MEMBERS(OdDbArcDimension, OdDbDimension)

void OdDbArcDimension::setArcSymbolType(OdInt16 v) {
  assertWriteEnabled();
  traceCall("setArcSymbolType");
  m_arcSymbolType = v;
}
