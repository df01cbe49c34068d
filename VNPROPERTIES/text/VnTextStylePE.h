#pragma once
// A text style's settings, read-only and untranslated.
#include "DbTextStyleTableRecord.h"
#include "module/VnPropertyPE.h"

// No run-time class of its own: it answers to the key class.
class CVnTextStylePE : public VnPropertyPE<CVnTextStylePE, CVnPropertyPEImpl, OdDbTextStyleTableRecord> {
 public:
  static constexpr const char* kClassKey = "TextStyle";
  static VnRowTable rows();
};
