#pragma once
// Extruded surfaces: kind, height, taper angle and the extrusion direction in the working plane.
#include "solids/VnSurfacePE.h"

class CVnExtrudedSurfacePE : public VnPropertyPE<CVnExtrudedSurfacePE, CVnSurfacePE, OdDbExtrudedSurface> {
  OD_RX_DECLARE_MEMBERS(CVnExtrudedSurfacePE);

 public:
  static constexpr const char* kClassKey = "Surface (Extrusion)";
  static VnRowTable rows();
};

class CVnExtrudedSurfaceInfo : public CVnPrintObjectInfoPE {};
