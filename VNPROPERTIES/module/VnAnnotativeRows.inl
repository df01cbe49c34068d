// Template bodies of the annotative family; included by VnAnnotativeRows.h only.
#include <cmath>
#include <vector>

namespace vnannotative {
// Sizes and factors within 1e-10 of zero count as none.
inline bool usable(double v) {
  return !vnNearZeroOrNaN(v);
}

// Writes or removes the "AcadAnnoPO" flag of an object open for write.
int setMatchOrientation(OdDbObject* object, bool on);
bool matchOrientation(const OdDbObject* object);

// The getters, setters and read-only tests of the family's rows, reached through the rows only.
template <class Traits>
struct Accessors {
  using Sdk = typename Traits::Sdk;
  using Family = VnAnnotativeFamily<Traits>;

  static bool isScaleReadOnly(OdDbObject* o, CVnPropertyDescription*) { return !vnIsAnnotative(o); }

  static CVnVariant editScales(const OdDbObjectIdArray& ids, CVnPropertyDescription*, const CVnVariant&,
                               const CVnVariant&) {
    CVnObjectAnnotationContext(ids).ShowAddRemoveUI();
    return CVnVariant();
  }

  static CVnVariant getAnnotative(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    if (!vnIsKindOf(o, Sdk::desc())) return CVnVariant();
    return vnYesNoList(vnIsAnnotative(o));
  }

  static int setAnnotative(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
    if (!vnIsKindOf(o, Sdk::desc()) || v.GetType() != CVnVariant::kCollectionElement) return kVnSetRefused;
    int tag = vnChosenTag(v);
    if constexpr (Traits::kSwitchesDirectly) {
      Traits::switchAnnotative(static_cast<Sdk*>(o), tag == 1);
      return kVnSetOk;
    } else {
      return updatePropertiesForAnnotativeChange(o, tag == 1) ? kVnSetOk : kVnSetRefused;
    }
  }

  static CVnVariant getScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    return CVnVariant(CVnObjectAnnotationContext(o ? o->objectId() : OdDbObjectId()).GetCurrentScale());
  }

  static int setScale(OdDbObject*, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) { return kVnSetOk; }

  static CVnVariant getSheetHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    return vnGet<Sdk>(o, [](Sdk* t) { return CVnVariant(vnSheetSize(t, Traits::storedHeight(t)), true); });
  }

  static int setSheetHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
    return vnSet<Sdk>(o, v, CVnVariant::kDouble, [&](Sdk*) {
      if (!vnIsFinite(v) || !vnannotative::usable(v.GetDouble())) return kVnSetRefused;
      return Family::updatePropertiesForHeightChange(o, v.GetDouble()) ? kVnSetOk : kVnSetRefused;
    });
  }

  static CVnVariant getSheetWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    return vnGet<Sdk>(o, [](Sdk* t) { return CVnVariant(vnSheetSize(t, Traits::definedWidth(t)), true); });
  }

  static CVnVariant getMatchOrientation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    if (!vnIsKindOf(o, Sdk::desc())) return CVnVariant();
    return vnYesNoList(vnannotative::matchOrientation(o));
  }

  static int setMatchOrientation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
    // The host opens the object for write before a set; an object it opened for read is refused.
    return vnSet<Sdk>(o, v, CVnVariant::kCollectionElement,
                      [&](Sdk* t) { return vnannotative::setMatchOrientation(t, vnChosenTag(v) == 1); });
  }

  static OdSmartPtr<Sdk> writable(OdDbObject* o) {
    OdSmartPtr<Sdk> t = Sdk::cast(o);
    if (t.isNull() || !t->isWriteEnabled()) return OdSmartPtr<Sdk>();
    return t;
  }

  static bool updatePropertiesForAnnotativeChange(OdDbObject* o, bool on) {
    OdSmartPtr<Sdk> t = writable(o);
    if (t.isNull() || Traits::refusesSwitch(t.get())) return false;
    Traits::switchAnnotative(t.get(), on);
    return true;
  }
};
}  // namespace vnannotative

template <class Traits>
VnRow VnAnnotativeFamily<Traits>::annotativeRow() {
  return vnRow(Traits::kCategory, "Annotative", A::getAnnotative, A::setAnnotative, L":/Misc/Misc_annotative.png")
      .typed(kVnTypeCollection);
}

template <class Traits>
VnRow VnAnnotativeFamily<Traits>::scaleRow() {
  return vnRow(Traits::kCategory, "Annotative Scale", A::getScale, A::setScale, L":/Misc/Misc_annotative_scale.png")
      .typed(kVnTypeUnspecified, CVnPropertyType::kLineEditToolButtonGUID)
      .readOnlyWhen(A::isScaleReadOnly)
      .darkIconAt(Traits::kScaleDarkIcon)
      .withAction(A::editScales, Traits::kContext);
}

template <class Traits>
const VnDynamicTable& VnAnnotativeFamily<Traits>::dynamicRows() {
  // Rows the member's traits leave out are not in its table, so no description reaches them.
  static const std::vector<VnDynamicRow> kRows = [] {
    std::vector<VnDynamicRow> rows{annotativeRow(), vnShownWhen(vnIsAnnotative, scaleRow())};
    if constexpr (Traits::kSheetHeight)
      rows.push_back(vnShownWhen(vnIsAnnotative, vnRow(Traits::kCategory, "Sheet text height", A::getSheetHeight,
                                                       A::setSheetHeight, L":/Text/Text_sheet_text_height.png")));
    if constexpr (Traits::kSheetWidth)
      rows.push_back(vnShownWhen(vnIsAnnotative, vnRow(Traits::kCategory, "Sheet defined width", A::getSheetWidth,
                                                       nullptr, L":/Text/Text_sheet_defined_width.png")));
    if constexpr (Traits::kMatchOrientation)
      rows.push_back(
          vnShownWhen(vnIsAnnotative, vnRow(Traits::kCategory, "Match orientation to sheet", A::getMatchOrientation,
                                            A::setMatchOrientation, L":/Misc/Misc_match_orientation.png")
                                          .typed(kVnTypeCollection)));
    return rows;
  }();
  static const VnDynamicTable kTable{kRows.data(), kRows.size(), nullptr,
                                     VnDispatchFlags(kVnUnmatchedApplies) | kVnFixedRows};
  return kTable;
}

template <class Traits>
bool VnAnnotativeFamily<Traits>::updatePropertiesForHeightChange(OdDbObject* o, double height) {
  OdSmartPtr<Sdk> t = A::writable(o);
  if (t.isNull() || !std::isfinite(height) || !vnannotative::usable(height)) return false;
  return CVnObjectAnnotationContext::UpdateAnnotativeTextHeight(OdDbEntityPtr(t), height);
}

template <class Traits>
bool VnAnnotativeFamily<Traits>::updatePropetiesForTextStyleChange(OdDbObject* o) {
  OdSmartPtr<Sdk> t = A::writable(o);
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
