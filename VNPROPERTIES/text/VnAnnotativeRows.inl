// Template bodies of the annotative family; included by VnAnnotativeRows.h only.
#include <cmath>

namespace vnannotative {
struct RowSpec {
  const char* key;
  int type;
  bool toolButton;  // the line-edit tool-button editor, else the default editor
  const wchar_t* icon;
  bool groupAction;
};
constexpr RowSpec kAnnotative{"Annotative", CVnVariant::kCollection, false, L":/Misc/Misc_annotative.png", false};
constexpr RowSpec kScale{"Annotative Scale", CVnVariant::kUnspecified, true, L":/Misc/Misc_annotative_scale.png", true};
constexpr RowSpec kSheetHeight{"Sheet text height", CVnVariant::kUnspecified, false,
                               L":/Text/Text_sheet_text_height.png", false};
constexpr RowSpec kSheetWidth{"Sheet defined width", CVnVariant::kUnspecified, false,
                              L":/Text/Text_sheet_defined_width.png", false};
constexpr RowSpec kMatchOrientation{"Match orientation to sheet", CVnVariant::kCollection, false,
                                    L":/Misc/Misc_match_orientation.png", false};
// Sizes and factors within 1e-10 of zero count as none.
inline bool usable(double v) {
  return !vnNearZeroOrNaN(v);
}

void renameStatic(CVnPropertiesContainer* c, const char* category, const VnAnnotativeRename& r, bool annotative);
void addRow(CVnPropertiesContainer* c, const char* category, const char* actionContext, const RowSpec& spec,
            VnGetMethod get, VnSetMethod set, VnIsReadOnlyMethod readOnly, VnGroupActionMethod action);
// Writes or removes the "AcadAnnoPO" flag of an object open for write.
int setMatchOrientation(OdDbObject* object, bool on);
bool matchOrientation(const OdDbObject* object);
}  // namespace vnannotative

template <class Traits>
void VnAnnotativeFamily<Traits>::addAnnotativeRows(OdDbObject* object, CVnPropertiesContainer* container) {
  if (!container) return;
  if (CVnPropertyDescriptionImpl* style = vnFindRow(container, Traits::kStyleRow, Traits::kCategory))
    style->SetType(CVnPropertyTypeImpl(CVnVariant::kObjectId, CVnString(CVnPropertyType::kTextStyleGUID)));
  bool annotative = vnIsAnnotative(object);
  size_t n = 0;
  const VnAnnotativeRename* renames = Traits::renames(n);
  auto add = [&](const vnannotative::RowSpec& spec) {
    vnannotative::addRow(container, Traits::kCategory, Traits::kContext, spec, GetDynamicPropertyValue,
                         SetDynamicPropertyValue, IsDynamicPropertyReadOnly,
                         spec.groupAction ? PerformGroupAction : nullptr);
  };
  add(vnannotative::kAnnotative);
  if (!annotative) {
    for (size_t i = 0; i < n; ++i) vnannotative::renameStatic(container, Traits::kCategory, renames[i], false);
    return;
  }
  add(vnannotative::kScale);
  // The first rename is the height row, which the sheet height follows; the second the width row.
  if (n > 0) vnannotative::renameStatic(container, Traits::kCategory, renames[0], true);
  add(vnannotative::kSheetHeight);
  if constexpr (Traits::kSheetWidth) {
    for (size_t i = 1; i < n; ++i) vnannotative::renameStatic(container, Traits::kCategory, renames[i], true);
    add(vnannotative::kSheetWidth);
  }
  if constexpr (Traits::kMatchOrientation) add(vnannotative::kMatchOrientation);
}

template <class Traits>
typename VnAnnotativeFamily<Traits>::Row VnAnnotativeFamily<Traits>::rowOf(CVnPropertyDescription* desc) {
  if (!desc) return kNone;
  CVnString name = desc->GetName();
  if (name == vnTr("property_types", vnannotative::kAnnotative.key)) return Row::kAnnotative;
  if (name == vnTr("property_types", vnannotative::kScale.key)) return Row::kScale;
  if (name == vnTr("property_types", vnannotative::kSheetHeight.key)) return Row::kSheetHeight;
  if (Traits::kSheetWidth && name == vnTr("property_types", vnannotative::kSheetWidth.key)) return Row::kSheetWidth;
  if (Traits::kMatchOrientation && name == vnTr("property_types", vnannotative::kMatchOrientation.key))
    return Row::kMatchOrientation;
  return kNone;
}

template <class Traits>
CVnVariant VnAnnotativeFamily<Traits>::GetDynamicPropertyValue(OdDbObject* o, CVnPropertyDescription* d,
                                                               const CVnVariant& x) {
  switch (rowOf(d)) {
    case Row::kAnnotative:
      return GetDynamicPropertyAnnotative(o, d, x);
    case Row::kScale:
      return GetDynamicPropertyAnnotativeScale(o, d, x);
    case Row::kSheetHeight:
      return GetDynamicPropertySheetTextHeight(o, d, x);
    case Row::kSheetWidth:
      return GetDynamicPropertySheetWidth(o, d, x);
    case Row::kMatchOrientation:
      return GetDynamicPropertyMatchOrientation(o, d, x);
    case Row::kNone:
      break;
  }
  return CVnVariant();
}

template <class Traits>
int VnAnnotativeFamily<Traits>::SetDynamicPropertyValue(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v,
                                                        const CVnVariant& x) {
  switch (rowOf(d)) {
    case Row::kAnnotative:
      return SetDynamicPropertyAnnotative(o, d, v, x);
    case Row::kScale:
      return SetDynamicPropertyAnnotativeScale(o, d, v, x);
    case Row::kSheetHeight:
      return SetDynamicPropertySheetTextHeight(o, d, v, x);
    case Row::kMatchOrientation:
      return SetDynamicPropertyMatchOrientation(o, d, v, x);
    case Row::kSheetWidth:
    case Row::kNone:
      break;
  }
  return kVnApplied;
}

template <class Traits>
bool VnAnnotativeFamily<Traits>::IsDynamicPropertyReadOnly(OdDbObject* o, CVnPropertyDescription* d) {
  switch (rowOf(d)) {
    case Row::kScale:
      return !vnIsAnnotative(o);
    case Row::kSheetWidth:
      return true;
    default:
      return false;
  }
}

template <class Traits>
CVnVariant VnAnnotativeFamily<Traits>::PerformGroupAction(const OdDbObjectIdArray& ids, CVnPropertyDescription* d,
                                                          const CVnVariant&, const CVnVariant&) {
  if (d && d->GetName() == vnTr("property_types", vnannotative::kScale.key))
    CVnObjectAnnotationContext(ids).ShowAddRemoveUI();
  return CVnVariant();
}

template <class Traits>
CVnVariant VnAnnotativeFamily<Traits>::GetDynamicPropertyAnnotative(OdDbObject* o, CVnPropertyDescription*,
                                                                    const CVnVariant&) {
  if (Sdk::cast(o).isNull()) return CVnVariant();
  return vnYesNoList(vnIsAnnotative(o));
}

template <class Traits>
int VnAnnotativeFamily<Traits>::SetDynamicPropertyAnnotative(OdDbObject* o, CVnPropertyDescription*,
                                                             const CVnVariant& v, const CVnVariant&) {
  if (Sdk::cast(o).isNull() || v.GetType() != CVnVariant::kCollectionElement) return kVnRefused;
  int tag = vnChosenTag(v);
  return updatePropertiesForAnnotativeChange(o, tag == 1) ? kVnApplied : kVnRefused;
}

template <class Traits>
CVnVariant VnAnnotativeFamily<Traits>::GetDynamicPropertyAnnotativeScale(OdDbObject* o, CVnPropertyDescription*,
                                                                         const CVnVariant&) {
  return CVnVariant(CVnObjectAnnotationContext(o ? o->objectId() : OdDbObjectId()).GetCurrentScale());
}

template <class Traits>
int VnAnnotativeFamily<Traits>::SetDynamicPropertyAnnotativeScale(OdDbObject*, CVnPropertyDescription*,
                                                                  const CVnVariant&, const CVnVariant&) {
  return kVnApplied;
}

template <class Traits>
CVnVariant VnAnnotativeFamily<Traits>::GetDynamicPropertySheetTextHeight(OdDbObject* o, CVnPropertyDescription*,
                                                                         const CVnVariant&) {
  return vnGet<Sdk>(o, [](Sdk* t) { return CVnVariant(vnSheetSize(t, Traits::storedHeight(t)), true); });
}

template <class Traits>
int VnAnnotativeFamily<Traits>::SetDynamicPropertySheetTextHeight(OdDbObject* o, CVnPropertyDescription*,
                                                                  const CVnVariant& v, const CVnVariant&) {
  return vnSet<Sdk>(o, v, CVnVariant::kDouble, [&](Sdk*) {
    if (!vnIsFinite(v) || !vnannotative::usable(v.GetDouble())) return kVnRefused;
    return updatePropertiesForHeightChange(o, v.GetDouble()) ? kVnApplied : kVnRefused;
  });
}

template <class Traits>
CVnVariant VnAnnotativeFamily<Traits>::GetDynamicPropertySheetWidth(OdDbObject* o, CVnPropertyDescription*,
                                                                    const CVnVariant&) {
  if constexpr (Traits::kSheetWidth)
    return vnGet<Sdk>(o, [](Sdk* t) { return CVnVariant(vnSheetSize(t, Traits::definedWidth(t)), true); });
  else
    return CVnVariant();
}

template <class Traits>
CVnVariant VnAnnotativeFamily<Traits>::GetDynamicPropertyMatchOrientation(OdDbObject* o, CVnPropertyDescription*,
                                                                          const CVnVariant&) {
  if (Sdk::cast(o).isNull()) return CVnVariant();
  return vnYesNoList(vnannotative::matchOrientation(o));
}

template <class Traits>
int VnAnnotativeFamily<Traits>::SetDynamicPropertyMatchOrientation(OdDbObject* o, CVnPropertyDescription*,
                                                                   const CVnVariant& v, const CVnVariant&) {
  // The host opens the object for write before a set; an object it opened for read is refused.
  return vnSet<Sdk>(o, v, CVnVariant::kCollectionElement,
                    [&](Sdk* t) { return vnannotative::setMatchOrientation(t, vnChosenTag(v) == 1); });
}

template <class Traits>
OdSmartPtr<typename Traits::Sdk> VnAnnotativeFamily<Traits>::writable(OdDbObject* o) {
  OdSmartPtr<Sdk> t = Sdk::cast(o);
  if (t.isNull() || !t->isWriteEnabled()) return OdSmartPtr<Sdk>();
  return t;
}

template <class Traits>
bool VnAnnotativeFamily<Traits>::updatePropertiesForAnnotativeChange(OdDbObject* o, bool on) {
  OdSmartPtr<Sdk> t = writable(o);
  if (t.isNull() || Traits::refusesSwitch(t.get())) return false;
  CVnObjectAnnotationContext::SetAnnotative(t->objectId(), on, false);
  return true;
}

template <class Traits>
bool VnAnnotativeFamily<Traits>::updatePropertiesForHeightChange(OdDbObject* o, double height) {
  OdSmartPtr<Sdk> t = writable(o);
  if (t.isNull() || !std::isfinite(height) || !vnannotative::usable(height)) return false;
  return CVnObjectAnnotationContext::UpdateAnnotativeTextHeight(OdDbEntityPtr(t), height);
}

template <class Traits>
bool VnAnnotativeFamily<Traits>::updatePropetiesForTextStyleChange(OdDbObject* o) {
  OdSmartPtr<Sdk> t = writable(o);
  if (t.isNull()) return false;
  return CVnObjectAnnotationContext::UpdateTextFromTextStyle(OdDbEntityPtr(t));
}
