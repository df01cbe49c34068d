#pragma once
// The 2D solid: thickness and its four corners one at a time in the working plane; its listing is the header.
#include "DbSolid.h"
#include "module/VnEntityPE.h"

class CVnSolidPE : public VnPropertyPE<CVnSolidPE, CVnEntityPE, OdDbSolid> {
  OD_RX_DECLARE_MEMBERS(CVnSolidPE);

 public:
  static constexpr const char* kClassKey = "Solid";
  static VnRowTable rows();
};

class CVnSolidInfo : public CVnPrintObjectInfoPE {};
