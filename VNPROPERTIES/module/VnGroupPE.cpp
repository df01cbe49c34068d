/*
 * Shows a group's name, description, selectability and members as rows without setters. Two
 * helpers compute what the group does not offer as plain text, and the table joins them with the
 * directly read strings.
 */
#include "module/VnGroupPE.h"

OD_RX_DEFINE_MEMBERS(CVnGroupPE, CVnPropertyBase, "CVnGroupPE")

namespace {
using T = OdDbGroup;

CVnVariant selectable(const T* g) {
  return CVnVariant(vnYesNoText(g->isSelectable()));
}

// Each entry pairs the group's name, repeated, with one member's handle, in the order allEntityIds
// gives.
CVnVariant members(const T* g) {
  CVnVariantCollection list;
  const CVnVariant name{CVnString(g->name())};
  const OdDbObjectIdArray ids = g->allEntityIds();
  list.Reserve(static_cast<int>(ids.size()));
  for (const OdDbObjectId& id : ids) {
    // A member that cannot be opened still has the handle of its id.
    OdDbObjectPtr member = id.openObject(OdDb::kForRead);
    OdString handle = member.isNull() ? id.getHandle().ascii() : member->getDbHandle().ascii();
    list.Add(CVnVariant(name), CVnVariant(CVnString(handle)));
  }
  list.SetCurrentIndex(0);
  return CVnVariant(std::move(list));
}

// Keeps category and name as written here instead of looking them up in the translation catalogue.
VnRow plain(const VnRow& r, int type) {
  return r.typed(type).flagged(kVnRowUntranslated);
}

const VnRow kRows[] = {
    plain(vnStringRow<T, &T::name, nullptr>("General", "Name", nullptr), kVnTypeString),
    plain(vnStringRow<T, &T::description, nullptr>("General", "Description", nullptr), kVnTypeString),
    plain(vnComputedRow<T, selectable>("General", "SelectableEntities", nullptr), kVnTypeString),
    plain(vnComputedRow<T, members>("General", "AllEntities", nullptr), kVnTypeCollection),
};
}  // namespace

VnRowTable CVnGroupPE::rows() {
  return vnRows(kRows);
}
