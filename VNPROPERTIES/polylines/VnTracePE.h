#pragma once
// The trace: thickness and its four corners one at a time in the working plane; its listing is the header.
#include "DbTrace.h"
#include "module/VnEntityPE.h"

class CVnTracePE : public VnPropertyPE<CVnTracePE, CVnEntityPE, OdDbTrace> {
  OD_RX_DECLARE_MEMBERS(CVnTracePE);

 public:
  static constexpr const char* kClassKey = "Trace";
  static VnRowTable rows();
};

class CVnTraceInfo : public CVnPrintObjectInfoPE {};
