/*
 * Builds the ordinate dimension's row table once, on first use, and supplies its listing data.
 * Rows for the extension line and vertical text position come first, and the shared linear rows
 * are appended to them.
 */
#include "dimension_kinds/VnOrdinateDimensionPE.h"

#include <vector>

#include "module/VnColorRows.h"

OD_RX_DEFINE_MEMBERS(CVnOrdinateDimensionPE, CVnDimensionPE, "CVnOrdinateDimensionPE")

namespace {
using K = OdDbOrdinateDimension;

const VnDefiningPoint kPoints[] = {
    {"feature defining point", vnPointOf<K, &K::definingPoint>},
    {"leader defining point", vnPointOf<K, &K::leaderEndPoint>},
};
}  // namespace

VnRowTable CVnOrdinateDimensionPE::rows() {
  // The extension line as a whole (its linetype is the first line's), the text position, then the linear row set.
  static const std::vector<VnRow> kRows = [] {
    // The two lengths have different limits: a fixed length of -1 is taken and 0 refused, while an
    // offset of 0 is taken and -1 refused. The fixed length's read-only test is borrowed from the
    // two-arrow extension, although this class does not derive from it.
    std::vector<VnRow> rows = {
        vnLineweightRow<K, &K::dimlwe, &K::setDimlwe>("Lines && Arrows", "ExtLine LWeight",
                                                      L":/Lines_Arrows/Lines_Arrows_ExtLineWeight.png"),
        vnLinetypeRow<K, &K::getDimExt1Linetype, &K::setDimExt1Linetype>(
            "Lines && Arrows", "ExtLine LStyle", L":/Lines_Arrows/Lines_Arrows_ExtLineStyle1.png"),
        vnYesNoRow<K, &K::getExtLineFixLenEnable, &K::setExtLineFixLenEnable, &kVnOnOff>(
            "Lines && Arrows", "ExtLine fixed", L":/Lines_Arrows/Lines_Arrows_ExtLineFixed.png"),
        // A length of 0 is refused without a message; negative lengths are taken.
        vnDoubleRow<K, &K::getExtLineFixLen, &K::setExtLineFixLen, VnRange::kNonZero>(
            "Lines && Arrows", "ExtLine fixed length", L":/Lines_Arrows/Lines_Arrows_ExtLineFixedLength.png")
            .readOnlyWhen(CVnDimension2ArrowPE::IsExtLineFixedLengthReadOnly),
        vnColorRow<K, &K::dimclre, &K::setDimclre>("Lines && Arrows", "ExtLine LColor",
                                                   L":/Lines_Arrows/Lines_Arrows_ExtLineColor.png"),
        vnDoubleRow<K, &K::dimexo, &K::setDimexo, VnRange::kNonNegative, VnDouble::kDistance, &kVnMustBeNonNegative>(
            "Lines && Arrows", "ExtLine offset", L":/Lines_Arrows/Lines_Arrows_ExtLineOffset.png"),
        vnChoiceRow<K, &K::dimtad, &K::setDimtad, &kVnTextPosVert>("Text", "Text pos vert", L":/Text/Text_PosVert.png"),
    };
    // The seven rows above keep the indexes 0 to 6, and the linear set starts at 7.
    VnRowTable linear = vnLinearRowSet<K>();
    rows.insert(rows.end(), linear.begin(), linear.end());
    return rows;
  }();
  // Points into the static vector, whose storage must stay unchanged while the table is in use.
  return VnRowTable{kRows.data(), kRows.size()};
}

// With all flags false, the constraint service is not called and "related" comes from the
// associativity services.
const VnKindListing CVnOrdinateDimensionInfo::kListing{"ordinate", false, false, false, kPoints, 2};
