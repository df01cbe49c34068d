#pragma once
// A named view: its window, name, space and category, read-only and untranslated.
#include "DbViewTableRecord.h"
#include "module/VnPropertyPE.h"

class CVnViewTableRecordPE : public VnPropertyPE<CVnViewTableRecordPE, CVnPropertyPEImpl, OdDbViewTableRecord> {
  OD_RX_DECLARE_MEMBERS(CVnViewTableRecordPE);

 public:
  static constexpr const char* kClassKey = "ViewTableRecord";
  static VnRowTable rows();
};
