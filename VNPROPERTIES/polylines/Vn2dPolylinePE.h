#pragma once
// The 2D polyline: its selectable vertices one at a time in the working plane, segment and global widths,
// elevation, area, length, fit type, closure and linetype generation; and its printer.
#include "Db2dPolyline.h"
#include "module/VnEntityPE.h"

class CVn2dPolylinePE : public VnPropertyPE<CVn2dPolylinePE, CVnEntityPE, OdDb2dPolyline> {
  OD_RX_DECLARE_MEMBERS(CVn2dPolylinePE);

 public:
  static constexpr const char* kClassKey = "2D PolyLine";
  static VnRowTable rows();
};

class CVn2dPolylineInfo : public VnPrinter<CVn2dPolylineInfo, OdDb2dPolyline> {
 public:
  void printBody(OdDb2dPolyline* pline, VnPrintOut& out);
};
