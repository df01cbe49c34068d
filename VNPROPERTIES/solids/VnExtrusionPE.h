#pragma once
// A solid recorded as an extrusion: its height and taper angle (in degrees), which the record may refuse, and its
// direction shown in world coordinates; the extrusion's listing part.
#include "solids/Vn3dSolidPE.h"

class CVnExtrusionPE : public VnPrimitivePE<CVnExtrusionPE> {
  OD_RX_DECLARE_MEMBERS(CVnExtrusionPE);

 public:
  static const VnDynamicTable& dynamicRows();
};

class CVnExtrusionInfo : public VnPrimitiveInfo<CVnExtrusionInfo, CVnExtrusion> {
 public:
  static void printLines(CVnExtrusion* extrusion, VnPrintOut& out);
};
