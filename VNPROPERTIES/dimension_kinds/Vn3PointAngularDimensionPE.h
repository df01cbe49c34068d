#pragma once
// The angular dimension given by a vertex and two points: its angle rows after the two-arrow rows, its zero rows on
// DIMAZIN; and its printer.
#include "Db3PointAngularDimension.h"
#include "dimension_kinds/VnAngularDimension.h"

class CVn3PointAngularDimensionPE
    : public VnAngularDimensionPE<CVn3PointAngularDimensionPE, OdDb3PointAngularDimension> {
  OD_RX_DECLARE_MEMBERS(CVn3PointAngularDimensionPE);

 public:
  static constexpr const char* kClassKey = "3PointAngularDimension";
};

class CVn3PointAngularDimensionInfo
    : public VnDimensionKindInfo<CVn3PointAngularDimensionInfo, OdDb3PointAngularDimension, CVnPrintObjectInfoPE> {
 public:
  static const VnKindListing kListing;
};
