#pragma once
// The diameter dimension: whether each of its two dimension lines is drawn, after the one-arrow rows; and its printer.
#include "DbDiametricDimension.h"
#include "dimension_kinds/VnDimensionKind.h"
#include "dimensions/VnDimension1ArrowPE.h"

class CVnDiametricDimensionPE
    : public VnDimensionKindPE<CVnDiametricDimensionPE, CVnDimension1ArrowPE, OdDbDiametricDimension> {
  OD_RX_DECLARE_MEMBERS(CVnDiametricDimensionPE);

 public:
  static constexpr const char* kClassKey = "DiametricDimension";
  static VnRowTable rows();
};

class CVnDiametricDimensionInfo : public VnDimensionKindInfo<CVnDiametricDimensionInfo, OdDbDiametricDimension> {
 public:
  static const VnKindListing kListing;
};
