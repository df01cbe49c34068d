#pragma once
// A solid recorded as a wedge: its length, width and height, and its rotation shown; the wedge's listing part.
#include "solids/Vn3dSolidPE.h"

class CVnWedgePE : public VnPrimitivePE<CVnWedgePE> {
  OD_RX_DECLARE_MEMBERS(CVnWedgePE);

 public:
  static const VnDynamicTable& dynamicRows();
};

class CVnWedgeInfo : public VnPrimitiveInfo<CVnWedgeInfo, CVnWedge> {
 public:
  static void printLines(CVnWedge* wedge, VnPrintOut& out);
};
