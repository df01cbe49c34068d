#include "text/VnTextStylePE.h"

namespace {
using R = OdDbTextStyleTableRecord;

VnRow plain(const VnRow& r, int type) {
  return r.typed(type).flagged(kVnRowUntranslated);
}

constexpr int kS = CVnVariant::kString, kE = CVnVariant::kCollectionElement;
const VnRow kRows[] = {
    plain(vnStringRow<R, &R::getName, nullptr>("General", "Name", nullptr), kS),
    plain(vnStringRow<R, &R::fileName, nullptr>("General", "Font", nullptr), kS),
    plain(vnDoubleRow<R, &R::textSize, nullptr>("General", "Height", nullptr), kVnD),
    plain(vnStringRow<R, &R::bigFontFileName, nullptr>("General", "BigFont", nullptr), kS),
    plain(vnDoubleRow<R, &R::obliquingAngle, nullptr>("General", "Angle", nullptr), kVnD),
    plain(vnDoubleRow<R, &R::xScale, nullptr>("General", "Spacing", nullptr), kVnD),
    plain(vnYesNoRow<R, &R::isVertical, nullptr, &kVnPlainYesNo>("General", "Vertical", nullptr), kE),
    plain(vnYesNoRow<R, &R::isBackwards, nullptr, &kVnPlainYesNo>("General", "Backwards", nullptr), kE),
    plain(vnYesNoRow<R, &R::isUpsideDown, nullptr, &kVnPlainYesNo>("General", "Upside down", nullptr), kE),
};
}  // namespace

VnRowTable CVnTextStylePE::rows() {
  return vnRows(kRows);
}
