#pragma once
// The "General" rows of every entity; the extension of OdDbEntity and the base of the entity extensions.
#include "module/VnPropertyPE.h"

class CVnEntityPE : public VnPropertyPE<CVnEntityPE, CVnPropertyPEImpl, OdDbEntity> {
  OD_RX_DECLARE_MEMBERS(CVnEntityPE);

 public:
  static constexpr const char* kClassKey = "Entity";
  static VnRowTable rows();
};
