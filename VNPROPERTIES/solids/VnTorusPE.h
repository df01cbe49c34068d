#pragma once
// A solid recorded as a torus: the radius of the torus, which may be negative, and of its tube; the torus's
// listing part.
#include "solids/Vn3dSolidPE.h"

class CVnTorusPE : public VnPrimitivePE<CVnTorusPE> {
  OD_RX_DECLARE_MEMBERS(CVnTorusPE);

 public:
  static const VnDynamicTable& dynamicRows();
};

class CVnTorusInfo : public VnPrimitiveInfo<CVnTorusInfo, CVnTorus> {
 public:
  static void printLines(CVnTorus* torus, VnPrintOut& out);
};
