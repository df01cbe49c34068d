#pragma once
// The line: thickness, end points in the working plane, deltas, length and angle; and its printer.
#include "DbLine.h"
#include "module/VnEntityPE.h"

class CVnLinePE : public VnPropertyPE<CVnLinePE, CVnEntityPE, OdDbLine> {
  OD_RX_DECLARE_MEMBERS(CVnLinePE);

 public:
  static constexpr const char* kClassKey = "Line";
  static VnRowTable rows();
};

class CVnLineInfo : public VnPrinter<CVnLineInfo, OdDbLine> {
 public:
  void printBody(OdDbLine* line, VnPrintOut& out);
};
