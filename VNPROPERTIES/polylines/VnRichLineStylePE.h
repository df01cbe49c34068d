#pragma once
// A multiline style's settings and line elements, read-only and untranslated.
#include "DbMlineStyle.h"
#include "module/VnPropertyPE.h"

// No run-time class of its own: it answers to the key class.
class CVnRichLineStylePE : public VnPropertyPE<CVnRichLineStylePE, CVnPropertyPEImpl, OdDbMlineStyle> {
 public:
  static constexpr const char* kClassKey = "RichLineStyle";
  static VnRowTable rows();
};
