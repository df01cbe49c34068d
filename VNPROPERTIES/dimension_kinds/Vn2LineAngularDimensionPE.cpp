/*
 * Supplies the listing data of the angular dimension between two lines: five stored points, read
 * through typed accessors.
 */
#include "dimension_kinds/Vn2LineAngularDimensionPE.h"

OD_RX_DEFINE_MEMBERS(CVn2LineAngularDimensionPE, CVnDimension2ArrowPE, "CVn2LineAngularDimensionPE")

namespace {
using K = OdDb2LineAngularDimension;
const VnDefiningPoint kPoints[] = {
    {"1st extension defined line start point", vnPointOf<K, &K::xLine1Start>},
    {"1st extension defined line end point", vnPointOf<K, &K::xLine1End>},
    {"2st extension defined line start point", vnPointOf<K, &K::xLine2Start>},
    {"2st extension defined line end point", vnPointOf<K, &K::xLine2End>},
    {"dimension arc defined point", vnPointOf<K, &K::arcPoint>},
};
}  // namespace

// The final 5 must equal the length of kPoints, because the printer indexes the array up to it.
const VnKindListing CVn2LineAngularDimensionInfo::kListing{"angular", true, false, false, kPoints, 5};
