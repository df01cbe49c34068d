#include "dimension_kinds/Vn3PointAngularDimensionPE.h"

OD_RX_DEFINE_MEMBERS(CVn3PointAngularDimensionPE, CVnDimension2ArrowPE, "CVn3PointAngularDimensionPE")

namespace {
using K = OdDb3PointAngularDimension;
const VnDefiningPoint kPoints[] = {
    {"1st extension defining point", vnPointOf<K, &K::xLine1Point>},
    {"2st extension defining point", vnPointOf<K, &K::xLine2Point>},
    {"arc center defining point", vnPointOf<K, &K::centerPoint>},
    {"dimension arc defining point", vnPointOf<K, &K::arcPoint>},
};
}  // namespace

const VnKindListing CVn3PointAngularDimensionInfo::kListing{"angular", true, false, false, kPoints, 4};
