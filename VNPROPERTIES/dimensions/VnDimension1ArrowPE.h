#pragma once
// The base of the dimension kinds with one arrowhead (diametric, radial, jogged radial): the arrow, centre mark,
// dimension line and extension arc, the text placement shown, and the primary, tolerance and alternate units.
#include "dimensions/VnDimensionPE.h"

// No instance of its own: only the kinds derived from it are attached.
class CVnDimension1ArrowPE : public VnPropertyPE<CVnDimension1ArrowPE, CVnDimensionPE, OdDbDimension> {
  OD_RX_DECLARE_MEMBERS(CVnDimension1ArrowPE);

 public:
  static constexpr const char* kClassKey = "Dimension";
  static VnRowTable rows();
};
