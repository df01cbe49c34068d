/*
 * Serves four rows about a named view: windowOf and paperSpaceOf compute two of them from the
 * record, and the other two come straight from its getters. Each passes through plain for its type
 * and flag, and none has a setter.
 */
#include "views/VnViewTableRecordPE.h"

OD_RX_DEFINE_MEMBERS(CVnViewTableRecordPE, CVnPropertyBase, "CVnViewTableRecordPE")

namespace {
using R = OdDbViewTableRecord;

// The corners of the window about the stored centre, as stored: a named view keeps its own display coordinates.
CVnVariant windowOf(const R* view) {
  const OdGePoint2d c = view->centerPoint();
  // A view 4 wide and 2 high about (10, 5) gives the corners (8, 4) and (12, 6), the lower left
  // one first.
  const double hw = 0.5 * view->width(), hh = 0.5 * view->height();
  CVnVariantCollection corners;
  corners.Add(CVnVariant(OdGePoint2d(c.x - hw, c.y - hh)), CVnVariant(0));
  corners.Add(CVnVariant(OdGePoint2d(c.x + hw, c.y + hh)), CVnVariant(1));
  corners.SetCurrentIndex(0);
  return CVnVariant(std::move(corners));
}

// An integer, because the row is declared as kVnTypeInt32.
CVnVariant paperSpaceOf(const R* view) {
  return CVnVariant(view->isPaperspaceView() ? 1 : 0);
}

VnRow plain(const VnRow& r, int type) {
  return r.typed(type).flagged(kVnRowUntranslated);
}

const VnRow kRows[] = {
    plain(vnComputedRow<R, windowOf>("General", "Window", nullptr), kVnTypeCollection),
    plain(vnStringRow<R, &R::getName, nullptr>("General", "Name", nullptr), kVnTypeString),
    plain(vnComputedRow<R, paperSpaceOf>("General", "IsPaperSpace", nullptr), kVnTypeInt32),
    plain(vnStringRow<R, &R::getCategoryName, nullptr>("General", "Class", nullptr), kVnTypeString),
};
}  // namespace

VnRowTable CVnViewTableRecordPE::rows() {
  return vnRows(kRows);
}
