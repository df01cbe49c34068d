#include "views/VnLineStylePE.h"

namespace {
using R = OdDbLinetypeTableRecord;

// Both rows are declared as lists and answer their text.
VnRow plain(const VnRow& r) {
  return r.typed(kVnTypeCollection).flagged(kVnRowUntranslated);
}

const VnRow kRows[] = {
    plain(vnStringRow<R, &R::getName, nullptr>("General", "Name", nullptr)),
    plain(vnStringRow<R, &R::comments, nullptr>("General", "Description", nullptr)),
};
}  // namespace

VnRowTable CVnLineStylePE::rows() {
  return vnRows(kRows);
}
