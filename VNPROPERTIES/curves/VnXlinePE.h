#pragma once
// The construction line: base point, second point and direction; and its printer, which names the class "ILINE".
#include "DbXline.h"
#include "module/VnEntityPE.h"

class CVnXlinePE : public VnPropertyPE<CVnXlinePE, CVnEntityPE, OdDbXline> {
  OD_RX_DECLARE_MEMBERS(CVnXlinePE);

 public:
  static constexpr const char* kClassKey = "ILine";
  static VnRowTable rows();
};

class CVnXlineInfo : public VnPrinter<CVnXlineInfo, OdDbXline> {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbXline* line, VnPrintOut& out);
};
