#pragma once
// A solid recorded as a box: its length, width and height, and its rotation shown; the box's listing part.
#include "solids/Vn3dSolidPE.h"

class CVnBoxPE : public VnPrimitivePE<CVnBoxPE> {
  OD_RX_DECLARE_MEMBERS(CVnBoxPE);

 public:
  static const VnDynamicTable& dynamicRows();
};

class CVnBoxInfo : public VnPrimitiveInfo<CVnBoxInfo, CVnBox> {
 public:
  static void printLines(CVnBox* box, VnPrintOut& out);
};
