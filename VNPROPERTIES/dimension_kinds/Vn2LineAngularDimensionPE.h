#pragma once
// The angular dimension given by two lines: its angle rows after the two-arrow rows, its zero rows on DIMAZIN; and
// its printer.
#include "Db2LineAngularDimension.h"
#include "dimension_kinds/VnAngularDimension.h"

class CVn2LineAngularDimensionPE : public VnAngularDimensionPE<CVn2LineAngularDimensionPE, OdDb2LineAngularDimension> {
  OD_RX_DECLARE_MEMBERS(CVn2LineAngularDimensionPE);

 public:
  static constexpr const char* kClassKey = "2LineAngularDimension";
};

class CVn2LineAngularDimensionInfo
    : public VnDimensionKindInfo<CVn2LineAngularDimensionInfo, OdDb2LineAngularDimension> {
 public:
  static const VnKindListing kListing;
};
