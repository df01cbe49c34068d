/*
 * Lists a text style record's settings as rows that have a getter and a null setter, so values can
 * be shown but not written. Each row passes through plain(), which sets its value type and marks
 * it untranslated.
 */
#include "text/VnTextStylePE.h"

namespace {
using R = OdDbTextStyleTableRecord;

VnRow plain(const VnRow& r, int type) {
  return r.typed(type).flagged(kVnRowUntranslated);
}

// The three flags use the kVnPlainYesNo list and are typed as collection elements, unlike the
// strings and numbers above them.
const VnRow kRows[] = {
    plain(vnStringRow<R, &R::getName, nullptr>("General", "Name", nullptr), kVnTypeString),
    plain(vnStringRow<R, &R::fileName, nullptr>("General", "Font", nullptr), kVnTypeString),
    plain(vnDoubleRow<R, &R::textSize, nullptr>("General", "Height", nullptr), kVnTypeDouble),
    plain(vnStringRow<R, &R::bigFontFileName, nullptr>("General", "BigFont", nullptr), kVnTypeString),
    plain(vnDoubleRow<R, &R::obliquingAngle, nullptr>("General", "Angle", nullptr), kVnTypeDouble),
    plain(vnDoubleRow<R, &R::xScale, nullptr>("General", "Spacing", nullptr), kVnTypeDouble),
    plain(vnYesNoRow<R, &R::isVertical, nullptr, &kVnPlainYesNo>("General", "Vertical", nullptr),
          kVnTypeCollectionElement),
    plain(vnYesNoRow<R, &R::isBackwards, nullptr, &kVnPlainYesNo>("General", "Backwards", nullptr),
          kVnTypeCollectionElement),
    plain(vnYesNoRow<R, &R::isUpsideDown, nullptr, &kVnPlainYesNo>("General", "Upside down", nullptr),
          kVnTypeCollectionElement),
};
}  // namespace

VnRowTable CVnTextStylePE::rows() {
  return vnRows(kRows);
}
