#pragma once
// The ray: base point, second point and direction; and its printer.
#include "DbRay.h"
#include "module/VnEntityPE.h"

class CVnRayPE : public VnPropertyPE<CVnRayPE, CVnEntityPE, OdDbRay> {
  OD_RX_DECLARE_MEMBERS(CVnRayPE);

 public:
  static constexpr const char* kClassKey = "Ray";
  static VnRowTable rows();
};

class CVnRayInfo : public VnPrinter<CVnRayInfo, OdDbRay> {
 public:
  void printBody(OdDbRay* ray, VnPrintOut& out);
};
