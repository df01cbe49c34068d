#pragma once
// Lofted surfaces: kind, the counts of cross sections and guide curves, the surface normals and the closure.
#include "solids/VnSurfacePE.h"

class CVnLoftedSurfacePE : public VnPropertyPE<CVnLoftedSurfacePE, CVnSurfacePE, OdDbLoftedSurface> {
  OD_RX_DECLARE_MEMBERS(CVnLoftedSurfacePE);

 public:
  static constexpr const char* kClassKey = "Surface (Loft)";
  static VnRowTable rows();
};

class CVnLoftedSurfaceInfo : public CVnPrintObjectInfoPE {};
