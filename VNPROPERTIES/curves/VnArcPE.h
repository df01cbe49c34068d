#pragma once
// The arc: thickness, end points and centre, radius, the angles and the sweep between them, length, the area
// between arc and chord, the normal; and its printer.
#include "DbArc.h"
#include "module/VnEntityPE.h"

class CVnArcPE : public VnPropertyPE<CVnArcPE, CVnEntityPE, OdDbArc> {
  OD_RX_DECLARE_MEMBERS(CVnArcPE);

 public:
  static constexpr const char* kClassKey = "Arc";
  static VnRowTable rows();
};

// The angle an arc sweeps counterclockwise from its start angle to its end angle, in [0, 2pi) for angles in
// [0, 2pi): the "Total Angle" row and the listing's "Total angle" line.
double vnArcTotalAngle(double startAngle, double endAngle);

class CVnArcInfo : public VnPrinter<CVnArcInfo, OdDbArc> {
 public:
  void printBody(OdDbArc* arc, VnPrintOut& out);
};
