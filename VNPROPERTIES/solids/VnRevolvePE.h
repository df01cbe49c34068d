#pragma once
// A solid recorded as a revolve: its angle (in degrees), the axis point and direction as the record holds them,
// each of which the record may refuse; the revolve's listing part.
#include "solids/Vn3dSolidPE.h"

class CVnRevolvePE : public VnPrimitivePE<CVnRevolvePE> {
  OD_RX_DECLARE_MEMBERS(CVnRevolvePE);

 public:
  static const VnDynamicTable& dynamicRows();
};

class CVnRevolveInfo : public VnPrimitiveInfo<CVnRevolveInfo, CVnRevolve> {
 public:
  static void printLines(CVnRevolve* revolve, VnPrintOut& out);
};
