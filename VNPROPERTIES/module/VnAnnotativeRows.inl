// Template bodies of the annotative family; included by VnAnnotativeRows.h only.
#include <cmath>
#include <type_traits>

namespace vnannotative {
// Sizes and factors within 1e-10 of zero count as none.
inline bool usable(double v) {
  return !vnNearZeroOrNaN(v);
}

// Gives a static row the name, read-only test and icons of the object's state.
void renameStatic(CVnPropertyDescriptionImpl* d, const VnAnnotativeRename& r, bool annotative);
// Writes or removes the "AcadAnnoPO" flag of an object open for write.
int setMatchOrientation(OdDbObject* object, bool on);
bool matchOrientation(const OdDbObject* object);

template <class Traits, class = void>
struct SwitchesDirectly : std::false_type {};
template <class Traits>
struct SwitchesDirectly<Traits, std::void_t<decltype(Traits::kSwitchesDirectly)>>
    : std::bool_constant<Traits::kSwitchesDirectly> {};
// The optional traits, each with its default when a family member leaves it out.
template <class T, class = void>
struct StyleCategory {
  static constexpr const char* value = T::kCategory;
};
template <class T>
struct StyleCategory<T, std::void_t<decltype(T::kStyleCategory)>> {
  static constexpr const char* value = T::kStyleCategory;
};
template <class T, class = void>
struct SheetHeight : std::true_type {};
template <class T>
struct SheetHeight<T, std::void_t<decltype(T::kSheetHeight)>> : std::bool_constant<T::kSheetHeight> {};
template <class T, class = void>
struct ScaleDarkIcon {
  static constexpr const wchar_t* value = nullptr;
};
template <class T>
struct ScaleDarkIcon<T, std::void_t<decltype(T::kScaleDarkIcon)>> {
  static constexpr const wchar_t* value = T::kScaleDarkIcon;
};
template <class T, class = void>
struct OwnSwitch : std::false_type {};
template <class T>
struct OwnSwitch<T, std::void_t<decltype(T::switchAnnotative)>> : std::true_type {};
}  // namespace vnannotative

template <class Traits>
VnRow VnAnnotativeFamily<Traits>::annotativeRow(const VnRow& dispatch) {
  return vnRow(Traits::kCategory, "Annotative", dispatch.get, dispatch.set, L":/Misc/Misc_annotative.png")
      .typed(CVnVariant::kCollection)
      .readOnlyWhen(dispatch.readOnly);
}

template <class Traits>
VnRow VnAnnotativeFamily<Traits>::scaleRow(const VnRow& dispatch, VnGroupActionMethod action) {
  return vnRow(Traits::kCategory, "Annotative Scale", dispatch.get, dispatch.set, L":/Misc/Misc_annotative_scale.png")
      .typed(CVnVariant::kUnspecified, CVnPropertyType::kLineEditToolButtonGUID)
      .readOnlyWhen(dispatch.readOnly)
      .darkIconAt(vnannotative::ScaleDarkIcon<Traits>::value)
      .withAction(action, Traits::kContext);
}

template <class Traits>
const VnRowTable& VnAnnotativeFamily<Traits>::rowTable() {
  // In Row order; every row dispatches through the one trio by its name.
  static const VnRow kDispatch = vnRow(Traits::kCategory, "", GetDynamicPropertyValue, SetDynamicPropertyValue, nullptr)
                                     .readOnlyWhen(IsDynamicPropertyReadOnly);
  static const VnRow kRowsOfFamily[] = {
      annotativeRow(kDispatch),
      scaleRow(kDispatch, PerformGroupAction),
      vnRow(Traits::kCategory, "Sheet text height", GetDynamicPropertyValue, SetDynamicPropertyValue,
            L":/Text/Text_sheet_text_height.png")
          .readOnlyWhen(IsDynamicPropertyReadOnly),
      vnRow(Traits::kCategory, "Sheet defined width", GetDynamicPropertyValue, SetDynamicPropertyValue,
            L":/Text/Text_sheet_defined_width.png")
          .readOnlyWhen(IsDynamicPropertyReadOnly),
      vnRow(Traits::kCategory, "Match orientation to sheet", GetDynamicPropertyValue, SetDynamicPropertyValue,
            L":/Misc/Misc_match_orientation.png")
          .typed(CVnVariant::kCollection)
          .readOnlyWhen(IsDynamicPropertyReadOnly),
  };
  static const VnRowTable kTable = vnRows(kRowsOfFamily);
  return kTable;
}

template <class Traits>
void VnAnnotativeFamily<Traits>::addAnnotativeRows(OdDbObject* object, CVnPropertiesContainer* container,
                                                   const VnDescriptionArray& names, const VnRowTable& table) {
  if (!container) return;
  auto staticRow = [&](const char* key, const char* category) {
    return vnStaticRow(container, names, table, key, category);
  };
  CVnPropertyDescriptionImpl* style = staticRow(Traits::kStyleRow, vnannotative::StyleCategory<Traits>::value);
  if (style && style->GetType().GetTypeCode() != CVnVariant::kObjectId)
    style->SetType(CVnPropertyTypeImpl(CVnVariant::kObjectId, CVnString(CVnPropertyType::kTextStyleGUID)));
  auto rename = [&](const VnAnnotativeRename& r, bool on) {
    if (CVnPropertyDescriptionImpl* d = staticRow(r.plainKey, Traits::kCategory)) vnannotative::renameStatic(d, r, on);
  };
  bool annotative = vnIsAnnotative(object);
  size_t n = 0;
  const VnAnnotativeRename* renames = Traits::renames(n);
  const VnRowTable& rows = rowTable();
  auto add = [&](Row row) { vnAddDynamicRows(container, VnRowTable{rows.rows + row, 1}); };
  add(kAnnotative);
  if (!annotative) {
    for (size_t i = 0; i < n; ++i) rename(renames[i], false);
    return;
  }
  add(kScale);
  if constexpr (!vnannotative::SheetHeight<Traits>::value) return;
  // The first rename is the height row, which the sheet height follows; the second the width row.
  if (n > 0) rename(renames[0], true);
  add(kSheetHeight);
  if constexpr (Traits::kSheetWidth) {
    for (size_t i = 1; i < n; ++i) rename(renames[i], true);
    add(kSheetWidth);
  }
  if constexpr (Traits::kMatchOrientation) add(kMatchOrientation);
}

template <class Traits>
typename VnAnnotativeFamily<Traits>::Row VnAnnotativeFamily<Traits>::rowOf(CVnPropertyDescription* desc) {
  const VnRowTable& rows = rowTable();
  const VnRow* row = vnRowNamed(rows, desc);
  if (!row) return kNone;
  Row r = static_cast<Row>(row - rows.rows);
  if ((r == kSheetHeight && !vnannotative::SheetHeight<Traits>::value) || (r == kSheetWidth && !Traits::kSheetWidth) ||
      (r == kMatchOrientation && !Traits::kMatchOrientation))
    return kNone;
  return r;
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
  if (rowOf(d) == kScale) CVnObjectAnnotationContext(ids).ShowAddRemoveUI();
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
  if constexpr (vnannotative::SwitchesDirectly<Traits>::value) {
    CVnObjectAnnotationContext::SetAnnotative(o->objectId(), tag == 1, false);
    return kVnApplied;
  } else {
    return updatePropertiesForAnnotativeChange(o, tag == 1) ? kVnApplied : kVnRefused;
  }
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
  if constexpr (vnannotative::SheetHeight<Traits>::value)
    return vnGet<Sdk>(o, [](Sdk* t) { return CVnVariant(vnSheetSize(t, Traits::storedHeight(t)), true); });
  else
    return CVnVariant();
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
  if constexpr (vnannotative::OwnSwitch<Traits>::value)
    Traits::switchAnnotative(t.get(), on);
  else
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

template <class Self, class T>
void VnAnnotatedPrinter<Self, T>::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdSmartPtr<T> p = T::cast(object);
  if (p.isNull()) return;
  PrintAnnotationInfo(object, context);
  VnPrintOut out(context);
  static_cast<Self*>(this)->printBody(p.get(), out);
}

template <class Self, class T>
void VnAnnotatedPrinter<Self, T>::PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  vnPrintAnnotationInfo(object, context);
}
