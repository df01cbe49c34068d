#pragma once
// The circle: thickness, centre, the four size rows that all write the radius, the area as text, the normal; and
// its printer.
#include "DbCircle.h"
#include "module/VnEntityPE.h"

class CVnCirclePE : public VnPropertyPE<CVnCirclePE, CVnEntityPE, OdDbCircle> {
  OD_RX_DECLARE_MEMBERS(CVnCirclePE);

 public:
  static constexpr const char* kClassKey = "Circle";
  static VnRowTable rows();
};

class CVnCircleInfo : public VnPrinter<CVnCircleInfo, OdDbCircle> {
 public:
  void printBody(OdDbCircle* circle, VnPrintOut& out);
};
