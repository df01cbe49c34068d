#pragma once
// The point: thickness and position in the working plane; and its printer.
#include "DbPoint.h"
#include "module/VnEntityPE.h"

class CVnPointPE : public VnPropertyPE<CVnPointPE, CVnEntityPE, OdDbPoint> {
  OD_RX_DECLARE_MEMBERS(CVnPointPE);

 public:
  static constexpr const char* kClassKey = "Point";
  static VnRowTable rows();
};

class CVnPointInfo : public VnPrinter<CVnPointInfo, OdDbPoint> {
 public:
  void printBody(OdDbPoint* point, VnPrintOut& out);
};
