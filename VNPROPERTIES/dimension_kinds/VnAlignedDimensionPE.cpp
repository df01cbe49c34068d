/*
 * Supplies the aligned dimension's listing data: its three defining points and flags.
 */
#include "dimension_kinds/VnAlignedDimensionPE.h"

OD_RX_DEFINE_MEMBERS(CVnAlignedDimensionPE, CVnDimension2ArrowPE, "CVnAlignedDimensionPE")

namespace {
using K = OdDbAlignedDimension;
// The two blanks inside the first two keys are part of the "info_items" lookup.
const VnDefiningPoint kPoints[] = {
    {"1st extension  defining point", vnPointOf<K, &K::xLine1Point>},
    {"2nd extension  defining point", vnPointOf<K, &K::xLine2Point>},
    {"Dimension Line defining point", vnPointOf<K, &K::dimLinePoint>},
};
}  // namespace

const VnKindListing CVnAlignedDimensionInfo::kListing{"aligned", true, false, false, kPoints, 3};
