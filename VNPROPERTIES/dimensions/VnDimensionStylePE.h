#pragma once
// A dimension style's settings as one flat list, read-only and untranslated.
#include "DbDimStyleTableRecord.h"
#include "module/VnPropertyPE.h"

// No run-time class of its own: it answers to the key class.
class CVnDimensionStylePE : public VnPropertyPE<CVnDimensionStylePE, CVnPropertyPEImpl, OdDbDimStyleTableRecord> {
 public:
  static constexpr const char* kClassKey = "DimensionStyle";
  static VnRowTable rows();
};
