#include "dimension_kinds/VnRadialDimensionPE.h"

OD_RX_DEFINE_MEMBERS(CVnRadialDimensionPE, CVnDimension1ArrowPE, "CVnRadialDimensionPE")

namespace {
using K = OdDbRadialDimension;

// The one line is the second (DIMSD2), shown with the first line's icon; the key ends in a blank.
const VnRow kRows[] = {
    vnYesNoRow<K, &K::dimsd2, &K::setDimsd2, &kVnOffOn>("Lines && Arrows", "DimLine ",
                                                        L":/Lines_Arrows/Lines_Arrows_DimLine1.png"),
};

const VnDefiningPoint kPoints[] = {
    {"center defining point", vnPointOf<K, &K::center>},
    {"defining point", vnPointOf<K, &K::chordPoint>},
};
}  // namespace

VnRowTable CVnRadialDimensionPE::rows() {
  return vnRows(kRows);
}

const VnKindListing CVnRadialDimensionInfo::kListing{"radial", true, false, true, kPoints, 2};
