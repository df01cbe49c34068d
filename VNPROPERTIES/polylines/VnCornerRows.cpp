/*
 * Builds the corner list, and turns what a caller passes in, an index or a list of points, into
 * corners the shared rows can use.
 */
#include "polylines/VnCornerRows.h"

CVnVariant vnCornerList() {
  CVnVariantCollection list;
  for (int i = 0; i < 4; ++i) list.Add(CVnVariant(i), CVnVariant(i));
  list.SetCurrentIndex(0);
  return CVnVariant(std::move(list));
}

int vnCornerIndex(const CVnVariant& extra) {
  // The cast makes a negative index huge, so one test covers both ends: -1 becomes 4294967295 and
  // gives 3, as 7 does.
  unsigned i = static_cast<unsigned>(vnVertexIndex(extra));
  return i > 3u ? 3 : static_cast<int>(i);
}

bool vnCornersOfList(const CVnVariant& list, std::vector<OdGePoint3d>& corners) {
  corners.clear();
  if (list.GetType() != CVnVariant::kCollection) return false;
  CVnVariantCollection c = list.GetCollection();
  for (int i = 0; i < c.GetCount() && i < 4; ++i) {
    const CVnVariant& v = c.GetAt(i).GetValue();
    // Corners read before the mismatch stay in the vector, so the result must be tested before
    // they are used.
    if (v.GetType() != CVnVariant::kPoint3d) return false;
    corners.push_back(v.GetPoint3d());
  }
  return true;
}
