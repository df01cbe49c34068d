/*
 * Supplies the three-point angular dimension's listing data, reusing the four points shared by
 * kinds measured on an arc.
 */
#include "dimension_kinds/Vn3PointAngularDimensionPE.h"

OD_RX_DEFINE_MEMBERS(CVn3PointAngularDimensionPE, CVnDimension2ArrowPE, "CVn3PointAngularDimensionPE")

namespace {
using K = OdDb3PointAngularDimension;
}  // namespace

const VnKindListing CVn3PointAngularDimensionInfo::kListing{"angular", true, false, false, kVnArcPoints<K>, 4};
