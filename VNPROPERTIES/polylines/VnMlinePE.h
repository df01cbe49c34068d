#pragma once
// The multiline: its style (read-only), justification and scale, the last two re-setting every vertex when
// written; and its printer, whose class name is "RICHLINE".
#include "DbMline.h"
#include "module/VnEntityPE.h"

class CVnMlinePE : public VnPropertyPE<CVnMlinePE, CVnEntityPE, OdDbMline> {
  OD_RX_DECLARE_MEMBERS(CVnMlinePE);

 public:
  static constexpr const char* kClassKey = "RichLine";
  static VnRowTable rows();
};

class CVnMlineInfo : public VnPrinter<CVnMlineInfo, OdDbMline> {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void printBody(OdDbMline* mline, VnPrintOut& out);
};
