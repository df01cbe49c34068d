/*
 * Shared helpers for property rows that depend on whether an object is annotative. They test that
 * state, scale stored sizes by the current annotation scale, and find, rename or add rows in a
 * properties container. Rows are looked up by translated name and category, so renaming one
 * changes the key under which a later search finds it. The match-orientation flag lives in the
 * object's extended data, where the setter writes the very chain that the getter reads.
 */
#include "VnAnnotativeRows.h"

#include "DbRegAppTableRecord.h"
#include "DbSymbolTable.h"

bool vnIsAnnotative(const OdDbObject* object) {
  return object && CVnObjectAnnotationContext::IsAnnotative(object->objectId(), nullptr);
}

// The factor stays 1 without an object or a current scale, and one that usable() rejects is
// ignored; both give the stored size back. A stored 2.5 with a factor of 2 gives 5.
double vnSheetSize(const OdDbObject* object, double stored) {
  double factor = 1.0;
  if (object) {
    CVnString current = CVnObjectAnnotationContext(object->objectId()).GetCurrentScale();
    CVnAnnotationScalePtr scale = CVnObjectAnnotationContext::GetByName(object->database(), current);
    if (!scale.isNull()) factor = scale->GetScaleFactor();
  }
  return vnannotative::usable(factor) ? stored * factor : stored;
}

// Position and tag run opposite ways: "Yes" stands at index 0 with tag 1, "No" at index 1 with tag
// 0.
CVnVariant vnYesNoList(bool yes) {
  CVnVariantCollection list;
  list.Add(CVnVariant(vnTr("property_values", "Yes")), CVnVariant(1));
  list.Add(CVnVariant(vnTr("property_values", "No")), CVnVariant(0));
  list.SetCurrentIndex(yes ? 0 : 1);
  return CVnVariant(list);
}

// The keys are translated first because rows carry translated texts. The first match ends the
// search, and the result is null if that row is of another implementation class.
CVnPropertyDescriptionImpl* vnFindRow(CVnPropertiesContainer* container, const char* nameKey, const char* categoryKey) {
  if (!container) return nullptr;
  CVnString name = vnTr("property_types", nameKey), category = vnTr("property_groups", categoryKey);
  for (int i = 0; i < container->GetCount(); ++i) {
    CVnPropertyDescription* d = container->GetAt(i);
    if (d->GetName() == name && d->GetCategory() == category) return dynamic_cast<CVnPropertyDescriptionImpl*>(d);
  }
  return nullptr;
}

namespace vnannotative {

// Works in both directions: the row is sought under the name it should lose, then gets the other
// name and icon. It becomes read-only when annotative and editable again when not.
void renameStatic(CVnPropertiesContainer* c, const char* category, const VnAnnotativeRename& r, bool annotative) {
  // A row already under the other name is not found and stays as it is.
  CVnPropertyDescriptionImpl* d = vnFindRow(c, annotative ? r.plainKey : r.annotativeKey, category);
  if (!d) return;
  const wchar_t* icon = annotative ? r.annotativeIcon : r.plainIcon;
  d->SetName(vnTr("property_types", annotative ? r.annotativeKey : r.plainKey));
  d->PutIsReadOnlyMethod(annotative ? CVnPropertyPEImpl::IsReadOnlyTrue : CVnPropertyPEImpl::IsReadOnlyFalse);
  d->SetIcon(CVnString(icon));
  d->SetDarkIcon(vnSvgIconPath(icon));
  d->SetLightIcon(CVnString());
}

// Without an action the row gets no description either, and actionContext goes unused. The row is
// filled in completely before the container receives it.
void addRow(CVnPropertiesContainer* c, const char* category, const char* actionContext, const RowSpec& spec,
            VnGetMethod get, VnSetMethod set, VnIsReadOnlyMethod readOnly, VnGroupActionMethod action) {
  auto* d = new CVnPropertyDescriptionImpl();
  d->SetName(vnTr("property_types", spec.key));
  d->SetType(
      CVnPropertyTypeImpl(spec.type, CVnString(spec.toolButton ? CVnPropertyType::kLineEditToolButtonGUID : L"")));
  d->SetIcon(CVnString(spec.icon));
  d->SetDarkIcon(vnSvgIconPath(spec.icon));
  d->SetLightIcon(CVnString());
  d->SetCategory(vnTr("property_groups", category));
  d->PutGetMethod(get);
  d->PutSetMethod(set);
  d->PutIsReadOnlyMethod(readOnly);
  if (action) {
    d->PutGroupActionMethod(action);
    d->SetDescription(vnTr(actionContext, "Edit annotation scales"));
  }
  d->SetIsDynamic(true);
  c->AddDynamic(d);
}

namespace {
const wchar_t kApp[] = L"AcadAnnoPO";
}

bool matchOrientation(const OdDbObject* object) {
  // The flag is the 1070 value after the application name; a stored 0 is No.
  OdResBufPtr rb = object->xData(kApp);
  // Only the item right after the application name is looked at, and its type is checked before it
  // is read as a 16-bit integer.
  OdResBufPtr value = rb.isNull() ? OdResBufPtr() : rb->next();
  return !value.isNull() && value->restype() == OdResBuf::kDxfXdInteger16 && value->getInt16() != 0;
}

int setMatchOrientation(OdDbObject* object, bool on) {
  if (on) {
    OdDbDatabase* db = object->database();
    if (db) {
      OdDbSymbolTablePtr apps = OdDbSymbolTable::cast(db->getRegAppTableId().openObject(OdDb::kForRead).get());
      // Extended data needs its application name registered in the drawing first. The table is
      // opened for read and upgraded only when the name is missing, so a drawing that has it is
      // not touched here.
      if (!apps.isNull() && !apps->has(kApp)) {
        auto record = OdDbRegAppTableRecord::createObject();
        record->setName(kApp);
        apps->upgradeOpen();
        apps->add(record.get());
        apps->downgradeOpen();
      }
    }
    OdResBufPtr chain = OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(kApp));
    chain->setNext(OdResBuf::newRb(OdResBuf::kDxfXdInteger16, 1));
    return vnResult(object->setXData(chain));
  }
  // With no data under this name the flag already reads as No, so the object is left unwritten.
  if (object->xData(kApp).isNull()) return kVnApplied;
  // A chain holding nothing but the application name removes that application's data and leaves
  // the data of others in place.
  return vnResult(object->setXData(OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(kApp))));
}

}  // namespace vnannotative
