#pragma once
// A solid recorded as a sphere: its radius, shown also as a diameter; the sphere's listing part.
#include "solids/Vn3dSolidPE.h"

class CVnSpherePE : public VnPrimitivePE<CVnSpherePE> {
  OD_RX_DECLARE_MEMBERS(CVnSpherePE);

 public:
  static const VnDynamicTable& dynamicRows();
};

class CVnSphereInfo : public VnPrimitiveInfo<CVnSphereInfo, CVnSphere> {
 public:
  static void printLines(CVnSphere* sphere, VnPrintOut& out);
};
