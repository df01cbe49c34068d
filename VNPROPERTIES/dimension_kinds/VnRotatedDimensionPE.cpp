/*
 * Supplies the rotated dimension's listing data: its two extension points, the dimension line
 * point and its flags.
 */
#include "dimension_kinds/VnRotatedDimensionPE.h"

OD_RX_DEFINE_MEMBERS(CVnRotatedDimensionPE, CVnDimension2ArrowPE, "CVnRotatedDimensionPE")

namespace {
using K = OdDbRotatedDimension;
const VnDefiningPoint kPoints[] = {
    {"1st extension defining point", vnPointOf<K, &K::xLine1Point>},
    {"2st extension defining point", vnPointOf<K, &K::xLine2Point>},
    {"defining point", vnPointOf<K, &K::dimLinePoint>},
};
}  // namespace

// "related" is taken from the associativity services, and DIMTMOVE and DIMUPT are not listed.
const VnKindListing CVnRotatedDimensionInfo::kListing{"rotated", true, false, false, kPoints, 3};
