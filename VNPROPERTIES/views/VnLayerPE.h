#pragma once
// A layer's settings and its overrides in the active viewport, read-only and untranslated.
#include "DbLayerTableRecord.h"
#include "module/VnPropertyPE.h"

class CVnLayerPE : public VnPropertyPE<CVnLayerPE, CVnPropertyPEImpl, OdDbLayerTableRecord> {
  OD_RX_DECLARE_MEMBERS(CVnLayerPE);

 public:
  static constexpr const char* kClassKey = "Layer";
  static VnRowTable rows();
};
