#pragma once
// Bodies: the "General" rows only; the printer lists the header.
#include "DbRegion.h"
#include "module/VnEntityPE.h"

class CVnBodyPE : public VnPropertyPE<CVnBodyPE, CVnEntityPE, OdDbBody> {
  OD_RX_DECLARE_MEMBERS(CVnBodyPE);

 public:
  static constexpr const char* kClassKey = "Body";
};

class CVnBodyInfo : public CVnPrintObjectInfoPE {};
