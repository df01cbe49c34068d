#pragma once
// A solid recorded as a loft: its counts shown, the kind of its surface normals and, by that kind, the cross
// sections its surface is normal to or its draft angles and magnitudes, each of which the record may refuse; the
// loft's listing part.
#include "solids/Vn3dSolidPE.h"

class CVnLoftPE : public VnPrimitivePE<CVnLoftPE> {
  OD_RX_DECLARE_MEMBERS(CVnLoftPE);

 public:
  static const VnDynamicTable& dynamicRows();
};

class CVnLoftInfo : public VnPrimitiveInfo<CVnLoftInfo, CVnLoft> {
 public:
  static void printLines(CVnLoft* loft, VnPrintOut& out);
};
