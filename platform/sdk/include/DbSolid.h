#pragma once
// 2D solids: four corners in world coordinates, filled, with a thickness along the normal.
#include "DbFourCorners.h"

class OD_SDK_API OdDbSolid : public OdDbFourCorners {
  OD_RX_DECLARE_MEMBERS(OdDbSolid);

 public:
  static OdSmartPtr<OdDbSolid> createObject() { return odCreateObject<OdDbSolid>(); }
};
using OdDbSolidPtr = OdSmartPtr<OdDbSolid>;
