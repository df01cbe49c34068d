#pragma once
// Planar surfaces: their kind; the printer lists the isoline counts and the bounding box.
#include "solids/VnSurfacePE.h"

class CVnPlaneSurfacePE : public VnPropertyPE<CVnPlaneSurfacePE, CVnSurfacePE, OdDbPlaneSurface> {
  OD_RX_DECLARE_MEMBERS(CVnPlaneSurfacePE);

 public:
  static constexpr const char* kClassKey = "Surface (Planar)";
  static VnRowTable rows();
};

class CVnPlaneSurfaceInfo : public VnPrinter<CVnPlaneSurfaceInfo, OdDbPlaneSurface> {
 public:
  void printBody(OdDbPlaneSurface* surface, VnPrintOut& out);
};
