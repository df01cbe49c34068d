// Template bodies of the 3D-solid family; included by Vn3dSolidPE.h only.
#include <vector>

template <class Kind>
OdSmartPtr<Kind> vnRecorded(const OdDbObject* object) {
  OdSmartPtr<CVn3dSolidShapePE> pe = vnSolidShapeOf(object);
  if (pe.isNull()) return OdSmartPtr<Kind>();
  CVn3dSolidShapePtr shape = pe->GetShape(OdDb3dSolidPtr(object), 0);
  return Kind::cast(shape.get());
}

namespace vnsolid {
// The class's one read-only test, by the description's name.
template <class Self>
bool readOnly(OdDbObject* o, CVnPropertyDescription* d) {
  const VnRow* r = vnRowNamed(Self::kindRows(), d);
  return r && r->readOnly(o, d);
}
// The table's rows with the class's one read-only test in place of each row's own, which it dispatches to.
template <class Self>
const std::vector<VnRow>& accessors() {
  static const std::vector<VnRow> rows = [] {
    std::vector<VnRow> out(Self::kindRows().begin(), Self::kindRows().end());
    for (VnRow& r : out) r.readOnly = readOnly<Self>;
    return out;
  }();
  return rows;
}

constexpr double kPi = 3.141592653589793;

template <class Kind, auto Get, bool Degrees>
CVnVariant getValue(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDb3dSolid>(o, [](OdDb3dSolid* s) {
    OdSmartPtr<Kind> k = vnRecorded<Kind>(s);
    if (k.isNull()) return CVnVariant();
    auto v = std::invoke(Get, k.get());
    if constexpr (std::is_same_v<decltype(v), CVnVariant>)
      return v;
    else
      return CVnVariant(Degrees ? v / kPi * 180.0 : v, true);
  });
}
template <class Kind, auto Set, bool (*Check)(double), bool Degrees, VnRecordAnswer A>
int setValue(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDb3dSolid>(o, v, CVnVariant::kDouble, [&](OdDb3dSolid* s) {
    if (vnSolidShapeOf(s).isNull()) return kVnRefused;
    const double d = v.GetDouble();
    if constexpr (Check == nullptr) {
      if (!std::isfinite(d)) return kVnRefused;
    } else {
      if (!std::isfinite(d) || !Check(d)) return vnRefuse(&kVnInvalidInputStop);
    }
    OdSmartPtr<Kind> k = vnRecorded<Kind>(s);
    if (k.isNull()) return kVnRefused;
    const auto status = std::invoke(Set, k.get(), Degrees ? d * kPi / 180.0 : d);
    if constexpr (std::is_same_v<std::decay_t<decltype(status)>, bool>)
      return status ? kVnApplied : kVnRefused;
    else
      return A == VnRecordAnswer::kCounts && status != 0 ? kVnRefused : kVnApplied;
  });
}
template <class Kind, CVnVariant (*F)(const Kind*)>
CVnVariant getComputed(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDb3dSolid>(o, [](OdDb3dSolid* s) {
    OdSmartPtr<Kind> k = vnRecorded<Kind>(s);
    return k.isNull() ? CVnVariant() : F(k.get());
  });
}
}  // namespace vnsolid

template <class Self>
void vnAddSolidRows(CVnPropertiesContainerImpl* container, unsigned picked) {
  const VnRowTable rows = Self::kindRows();
  for (size_t i = 0; i < rows.count; ++i)
    if (picked & (1u << i)) vnAddDynamicRows(container, VnRowTable{rows.rows + i, 1}, &vnsolid::accessors<Self>()[i]);
}

template <class Kind, auto Get, auto Set, bool (*Check)(double), bool Degrees, VnRecordAnswer A>
VnRow vnPrimitiveRow(const char* name, const wchar_t* icon) {
  return vnRow("Geometry", name, vnsolid::getValue<Kind, Get, Degrees>, vnsolid::setValue<Kind, Set, Check, Degrees, A>,
               icon)
      .typed(kVnD);
}

template <class Kind, CVnVariant (*F)(const Kind*)>
VnRow vnPrimitiveReadOnlyRow(const char* name, const wchar_t* icon) {
  return vnRow("Geometry", name, vnsolid::getComputed<Kind, F>, vnKeepsValue, icon)
      .typed(kVnD)
      .readOnlyWhen(CVnPropertyPEImpl::IsReadOnlyTrue);
}

template <class Self>
void VnPrimitivePE<Self>::GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) {
  if (!container) return;
  vnAddSolidRows<Self>(container, Self::dynamicRows(object));
}

template <class Self>
OdSmartPtr<Self> VnPrimitivePE<Self>::createObject() {
  if (!Self::desc()) throw OdError(static_cast<OdResult>(255));
  return OdSmartPtr<Self>(Self::desc()->create());
}

template <class Self>
CVnVariant VnPrimitivePE<Self>::PerformGroupAction(const OdDbObjectIdArray&, CVnPropertyDescription*, const CVnVariant&,
                                                   const CVnVariant&) {
  return CVnVariant();
}

template <class Self, class Kind>
void VnPrimitiveInfo<Self, Kind>::PrintInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  OdSmartPtr<Kind> k = vnRecorded<Kind>(object);
  if (k.isNull()) return;
  VnPrintOut out(context);
  Self::printLines(k.get(), out);
}
