#pragma once
// The lightweight polyline: its vertices one at a time in the working plane, segment and global widths,
// elevation, area as unit text, length, closure and linetype generation; and its printer.
#include "DbPolyline.h"
#include "module/VnEntityPE.h"

class CVnPolylinePE : public VnPropertyPE<CVnPolylinePE, CVnEntityPE, OdDbPolyline> {
  OD_RX_DECLARE_MEMBERS(CVnPolylinePE);

 public:
  static constexpr const char* kClassKey = "PolyLine";
  static VnRowTable rows();
};

class CVnPolylineInfo : public VnPrinter<CVnPolylineInfo, OdDbPolyline> {
 public:
  void printBody(OdDbPolyline* pline, VnPrintOut& out);
};
