#pragma once
// A solid recorded as a sweep: its profile rotation and twist (in degrees) and scale along the path, which the
// record may refuse, and its bank and length shown; the sweep's listing part.
#include "solids/Vn3dSolidPE.h"

class CVnSweepPE : public VnPrimitivePE<CVnSweepPE> {
  OD_RX_DECLARE_MEMBERS(CVnSweepPE);

 public:
  static const VnDynamicTable& dynamicRows();
};

class CVnSweepInfo : public VnPrimitiveInfo<CVnSweepInfo, CVnSweep> {
 public:
  static void printLines(CVnSweep* sweep, VnPrintOut& out);
};
