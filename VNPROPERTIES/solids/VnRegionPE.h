#pragma once
// Regions: their area as text in the drawing's units and their perimeter; the listing with the bounding box.
#include "DbRegion.h"
#include "module/VnEntityPE.h"

class CVnRegionPE : public VnPropertyPE<CVnRegionPE, CVnEntityPE, OdDbRegion> {
  OD_RX_DECLARE_MEMBERS(CVnRegionPE);

 public:
  static constexpr const char* kClassKey = "Region";
  static VnRowTable rows();
};

class CVnRegionInfo : public VnPrinter<CVnRegionInfo, OdDbRegion> {
 public:
  void printBody(OdDbRegion* region, VnPrintOut& out);
};
