#pragma once
// The base of the dimension kinds with two arrowheads and two extension lines (linear, arc-length, angular): the
// arrows, dimension and extension lines, text placement and fit.
#include "dimensions/VnDimensionPE.h"

// No instance of its own: only the kinds derived from it are attached.
class CVnDimension2ArrowPE : public VnPropertyPE<CVnDimension2ArrowPE, CVnDimensionPE, OdDbDimension> {
  OD_RX_DECLARE_MEMBERS(CVnDimension2ArrowPE);

 public:
  static constexpr const char* kClassKey = "Dimension";
  static VnRowTable rows();

  // Editable only while the extension lines have a fixed length.
  static bool IsExtLineFixedLengthReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
};
