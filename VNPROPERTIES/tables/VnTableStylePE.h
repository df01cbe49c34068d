#pragma once
// A table style's cell styles, flow direction and name, read-only and untranslated.
#include "DbTableStyle.h"
#include "module/VnPropertyPE.h"

// No run-time class of its own: it answers to the key class.
class CVnTableStylePE : public VnPropertyPE<CVnTableStylePE, CVnPropertyPEImpl, OdDbTableStyle> {
 public:
  static constexpr const char* kClassKey = "TableStyle";
  static VnRowTable rows();
};
