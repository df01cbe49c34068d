#pragma once
// The radius dimension: whether its dimension line is drawn, after the one-arrow rows; and its printer.
#include "DbRadialDimension.h"
#include "dimension_kinds/VnDimensionKind.h"
#include "dimensions/VnDimension1ArrowPE.h"

class CVnRadialDimensionPE : public VnDimensionKindPE<CVnRadialDimensionPE, CVnDimension1ArrowPE, OdDbRadialDimension> {
  OD_RX_DECLARE_MEMBERS(CVnRadialDimensionPE);

 public:
  static constexpr const char* kClassKey = "RadialDimension";
  static VnRowTable rows();
};

class CVnRadialDimensionInfo : public VnDimensionKindInfo<CVnRadialDimensionInfo, OdDbRadialDimension> {
 public:
  static const VnKindListing kListing;
};
