#pragma once
// The jogged radius dimension: its dimension line, override centre, jog point and jog angle, after the one-arrow
// rows; and its printer.
#include "DbRadialDimensionLarge.h"
#include "dimension_kinds/VnDimensionKind.h"
#include "dimensions/VnDimension1ArrowPE.h"

class CVnRadialDimensionLargePE
    : public VnDimensionKindPE<CVnRadialDimensionLargePE, CVnDimension1ArrowPE, OdDbRadialDimensionLarge> {
  OD_RX_DECLARE_MEMBERS(CVnRadialDimensionLargePE);

 public:
  static constexpr const char* kClassKey = "RadialDimensionLarge";
  static VnRowTable rows();
};

class CVnRadialDimensionLargeInfo : public VnDimensionKindInfo<CVnRadialDimensionLargeInfo, OdDbRadialDimensionLarge> {
 public:
  static const VnKindListing kListing;
};
