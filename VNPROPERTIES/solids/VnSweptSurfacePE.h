#pragma once
// Swept surfaces: kind, profile rotation, scale and twist along the path, and the bank flag shown.
#include "solids/VnSurfacePE.h"

class CVnSweptSurfacePE : public VnPropertyPE<CVnSweptSurfacePE, CVnSurfacePE, OdDbSweptSurface> {
  OD_RX_DECLARE_MEMBERS(CVnSweptSurfacePE);

 public:
  static constexpr const char* kClassKey = "Surface (Sweep)";
  static VnRowTable rows();
};

class CVnSweptSurfaceInfo : public CVnPrintObjectInfoPE {};
