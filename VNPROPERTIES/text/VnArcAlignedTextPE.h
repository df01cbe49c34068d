#pragma once
// Arc-aligned text: contents, sizes and spacing, the arc and the offsets.
#include "DbArcAlignedText.h"
#include "module/VnEntityPE.h"

class CVnArcAlignedTextPE : public VnPropertyPE<CVnArcAlignedTextPE, CVnEntityPE, OdDbArcAlignedText> {
  OD_RX_DECLARE_MEMBERS(CVnArcAlignedTextPE);

 public:
  static constexpr const char* kClassKey = "ArcAlignedText";
  static VnRowTable rows();
};
