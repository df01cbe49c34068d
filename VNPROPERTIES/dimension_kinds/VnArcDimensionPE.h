#pragma once
// The arc-length dimension: where its arc symbol stands, then the linear row set, after the two-arrow rows; and its
// printer.
#include "DbArcDimension.h"
#include "dimension_kinds/VnDimensionKind.h"
#include "dimensions/VnDimension2ArrowPE.h"
#include "dimensions/VnLinearRows.h"

class CVnArcDimensionPE : public VnDimensionKindPE<CVnArcDimensionPE, CVnDimension2ArrowPE, OdDbArcDimension> {
  OD_RX_DECLARE_MEMBERS(CVnArcDimensionPE);

 public:
  static constexpr const char* kClassKey = "ArcLengthDimension";
  static VnRowTable rows();
};

class CVnArcDimensionInfo : public VnDimensionKindInfo<CVnArcDimensionInfo, OdDbArcDimension> {
 public:
  static const VnKindListing kListing;
};
