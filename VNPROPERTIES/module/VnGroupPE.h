#pragma once
// A group: its name, description, selectability and members, all read-only and untranslated.
#include "DbGroup.h"
#include "module/VnPropertyPE.h"

class CVnGroupPE : public VnPropertyPE<CVnGroupPE, CVnPropertyPEImpl, OdDbGroup> {
  OD_RX_DECLARE_MEMBERS(CVnGroupPE);

 public:
  static constexpr const char* kClassKey = "Group";
  static VnRowTable rows();
};
