#pragma once
// Revolved surfaces: kind, angle of revolution, the axis point in the working plane and the axis direction.
#include "solids/VnSurfacePE.h"

class CVnRevolvedSurfacePE : public VnPropertyPE<CVnRevolvedSurfacePE, CVnSurfacePE, OdDbRevolvedSurface> {
  OD_RX_DECLARE_MEMBERS(CVnRevolvedSurfacePE);

 public:
  static constexpr const char* kClassKey = "Surface (Revolve)";
  static VnRowTable rows();
};

class CVnRevolvedSurfaceInfo : public CVnPrintObjectInfoPE {};
