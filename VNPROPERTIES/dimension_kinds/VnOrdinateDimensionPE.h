#pragma once
// The ordinate dimension: its extension line and vertical text position, then the linear row set, after the
// dimension base's rows (it has no two-arrow rows); and its printer.
#include "DbOrdinateDimension.h"
#include "dimension_kinds/VnDimensionKind.h"
#include "dimensions/VnDimension2ArrowPE.h"
#include "dimensions/VnLinearRows.h"

class CVnOrdinateDimensionPE : public VnDimensionKindPE<CVnOrdinateDimensionPE, CVnDimensionPE, OdDbOrdinateDimension> {
  OD_RX_DECLARE_MEMBERS(CVnOrdinateDimensionPE);

 public:
  static constexpr const char* kClassKey = "OrdinateDimension";
  static VnRowTable rows();
};

class CVnOrdinateDimensionInfo : public VnDimensionKindInfo<CVnOrdinateDimensionInfo, OdDbOrdinateDimension> {
 public:
  static const VnKindListing kListing;
};
