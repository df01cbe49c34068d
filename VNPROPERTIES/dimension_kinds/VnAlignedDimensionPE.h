#pragma once
// The aligned linear dimension: measured along the line between its extension-line points; the linear row set after the
// two-arrow rows, and its printer.
#include "DbAlignedDimension.h"
#include "dimension_kinds/VnDimensionKind.h"
#include "dimensions/VnDimension2ArrowPE.h"
#include "dimensions/VnLinearRows.h"

class CVnAlignedDimensionPE
    : public VnDimensionKindPE<CVnAlignedDimensionPE, CVnDimension2ArrowPE, OdDbAlignedDimension> {
  OD_RX_DECLARE_MEMBERS(CVnAlignedDimensionPE);

 public:
  static constexpr const char* kClassKey = "AlignedDimension";
  static VnRowTable rows() { return vnLinearRowSet<OdDbAlignedDimension>(); }
};

class CVnAlignedDimensionInfo : public VnDimensionKindInfo<CVnAlignedDimensionInfo, OdDbAlignedDimension> {
 public:
  static const VnKindListing kListing;
};
