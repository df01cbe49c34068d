/*
 * Supplies the diameter dimension's two rows for switching its dimension lines, and its listing
 * data with the far chord point ahead of the near one.
 */
#include "dimension_kinds/VnDiametricDimensionPE.h"

OD_RX_DEFINE_MEMBERS(CVnDiametricDimensionPE, CVnDimension1ArrowPE, "CVnDiametricDimensionPE")

namespace {
using K = OdDbDiametricDimension;

// Shown as whether each line is drawn: "Off" while suppressed.
const VnRow kRows[] = {
    vnYesNoRow<K, &K::dimsd1, &K::setDimsd1, &kVnOffOn>("Lines && Arrows", "Dim line 1",
                                                        L":/Lines_Arrows/Lines_Arrows_DimLine1.png"),
    vnYesNoRow<K, &K::dimsd2, &K::setDimsd2, &kVnOffOn>("Lines && Arrows", "Dim line 2",
                                                        L":/Lines_Arrows/Lines_Arrows_DimLine2.png"),
};

const VnDefiningPoint kPoints[] = {
    {"far defining point", vnPointOf<K, &K::farChordPoint>},
    {"defining point", vnPointOf<K, &K::chordPoint>},
};
}  // namespace

VnRowTable CVnDiametricDimensionPE::rows() {
  return vnRows(kRows);
}

// With all three flags set, "related" comes from the "ACAD_DIMASSOC" entry, and a dimension
// without an extension dictionary gets no such line.
const VnKindListing CVnDiametricDimensionInfo::kListing{"diameter", true, true, true, kPoints, 2};
