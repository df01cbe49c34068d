#include "VnGroupPE.h"

OD_RX_DEFINE_MEMBERS(CVnGroupPE, CVnPropertyBase, "CVnGroupPE")

VnDescriptionArray CVnGroupPE::s_Names;

namespace {
using P = CVnGroupPE;
constexpr unsigned kPlain = kVnRowUntranslated;
bool (*const kReadOnly)(OdDbObject*, CVnPropertyDescription*) = CVnPropertyPEImpl::IsReadOnlyTrue;
const VnRow kRows[] = {
    {"General", "Name", CVnVariant::kString, nullptr, P::GetName, nullptr, kReadOnly, nullptr, nullptr, kPlain},
    {"General", "Description", CVnVariant::kString, nullptr, P::GetDescription, nullptr, kReadOnly, nullptr, nullptr,
     kPlain},
    {"General", "SelectableEntities", CVnVariant::kString, nullptr, P::GetSelectableEntities, nullptr, kReadOnly,
     nullptr, nullptr, kPlain},
    {"General", "AllEntities", CVnVariant::kCollection, nullptr, P::GetAllEntities, nullptr, kReadOnly, nullptr,
     nullptr, kPlain},
};
}  // namespace

VnRowTable CVnGroupPE::rows() {
  return vnRows(kRows);
}

CVnVariant CVnGroupPE::GetName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbGroup>(o, [](OdDbGroup* g) { return CVnVariant(CVnString(g->name())); });
}

CVnVariant CVnGroupPE::GetDescription(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbGroup>(o, [](OdDbGroup* g) { return CVnVariant(CVnString(g->description())); });
}

CVnVariant CVnGroupPE::GetSelectableEntities(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbGroup>(
      o, [](OdDbGroup* g) { return CVnVariant(vnTr("property_values", g->isSelectable() ? "Yes" : "No")); });
}

CVnVariant CVnGroupPE::GetAllEntities(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDbGroup>(o, [](OdDbGroup* g) {
    CVnVariantCollection members;
    CVnString name(g->name());
    for (const OdDbObjectId& id : g->allEntityIds()) {
      // A member that cannot be opened still has the handle of its id.
      OdDbObjectPtr member = id.openObject(OdDb::kForRead);
      OdString handle = member.isNull() ? id.getHandle().ascii() : member->getDbHandle().ascii();
      members.Add(CVnVariant(name), CVnVariant(CVnString(handle)));
    }
    members.SetCurrentIndex(0);
    return CVnVariant(members);
  });
}
