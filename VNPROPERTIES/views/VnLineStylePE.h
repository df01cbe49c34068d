#pragma once
// A linetype record: its name and description, read-only and untranslated.
#include "DbLinetypeTableRecord.h"
#include "module/VnPropertyPE.h"

// No run-time class of its own: it answers to the key class.
class CVnLineStylePE : public VnPropertyPE<CVnLineStylePE, CVnPropertyPEImpl, OdDbLinetypeTableRecord> {
 public:
  static constexpr const char* kClassKey = "LineStyle";
  static VnRowTable rows();
};
