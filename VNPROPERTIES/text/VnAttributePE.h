#pragma once
// An attribute selected on its own: the "General" rows only, and a listing of the header only. Its tag and value
// are edited through the block reference that holds it.
#include "DbAttribute.h"
#include "DbText.h"
#include "module/VnEntityPE.h"

class CVnAttributePE : public VnPropertyPE<CVnAttributePE, CVnEntityPE, OdDbAttribute> {
  OD_RX_DECLARE_MEMBERS(CVnAttributePE);

 public:
  static constexpr const char* kClassKey = "BlockAttribute";
};

class CVnBlockAttributeInfo : public CVnPrintObjectInfoPE {};
