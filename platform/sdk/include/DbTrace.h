#pragma once
// Traces: four corners in world coordinates, with a thickness along the normal.
#include "DbFourCorners.h"

class OD_SDK_API OdDbTrace : public OdDbFourCorners {
  OD_RX_DECLARE_MEMBERS(OdDbTrace);

 public:
  static OdSmartPtr<OdDbTrace> createObject() { return odCreateObject<OdDbTrace>(); }
};
using OdDbTracePtr = OdSmartPtr<OdDbTrace>;
