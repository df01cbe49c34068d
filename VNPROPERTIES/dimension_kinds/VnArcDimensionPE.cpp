/*
 * Builds the arc-length dimension's rows by placing its arc symbol choice among the shared linear
 * rows, and supplies its listing data.
 */
#include "dimension_kinds/VnArcDimensionPE.h"

#include <vector>

OD_RX_DEFINE_MEMBERS(CVnArcDimensionPE, CVnDimension2ArrowPE, "CVnArcDimensionPE")

namespace {
using K = OdDbArcDimension;

const VnChoice kArcSymbolEntries[] = {{"Preceding Dimension Text", 0}, {"Above Dimension Text", 1}, {"None", 2}};
const VnChoiceList kArcSymbol = vnPositionalChoices(kArcSymbolEntries);

}  // namespace

VnRowTable CVnArcDimensionPE::rows() {
  // The linear row set with the arc symbol second.
  static const std::vector<VnRow> kRows = [] {
    VnRowTable linear = vnLinearRowSet<K>();
    std::vector<VnRow> rows(linear.begin(), linear.end());
    // Needs at least one linear row; the former second row becomes the third.
    rows.insert(rows.begin() + 1, vnChoiceRow<K, &K::arcSymbolType, &K::setArcSymbolType, &kArcSymbol>(
                                      "Text", "Arc length symbol", L":/Geometry/Geometry_ArcLengthSymbol.png"));
    return rows;
  }();
  // The table is made from the vector's pointer and size, so the vector is static and must not be
  // resized later.
  return VnRowTable{kRows.data(), kRows.size()};
}

const VnKindListing CVnArcDimensionInfo::kListing{"arc", false, true, false, kVnArcPoints<K>, 4};
