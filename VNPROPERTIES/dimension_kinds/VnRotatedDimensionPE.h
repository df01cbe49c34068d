#pragma once
// The rotated linear dimension: measured along a given direction; the linear row set after the two-arrow rows, and its
// printer.
#include "DbRotatedDimension.h"
#include "dimension_kinds/VnDimensionKind.h"
#include "dimensions/VnDimension2ArrowPE.h"
#include "dimensions/VnLinearRows.h"

class CVnRotatedDimensionPE
    : public VnDimensionKindPE<CVnRotatedDimensionPE, CVnDimension2ArrowPE, OdDbRotatedDimension> {
  OD_RX_DECLARE_MEMBERS(CVnRotatedDimensionPE);

 public:
  static constexpr const char* kClassKey = "RotatedDimension";
  static VnRowTable rows() { return vnLinearRowSet<OdDbRotatedDimension>(); }
};

class CVnRotatedDimensionInfo : public VnDimensionKindInfo<CVnRotatedDimensionInfo, OdDbRotatedDimension> {
 public:
  static const VnKindListing kListing;
};
