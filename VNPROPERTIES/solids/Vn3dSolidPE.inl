// Template bodies of the 3D-solid family; included by Vn3dSolidPE.h only.

template <class Kind>
OdSmartPtr<Kind> vnRecorded(const OdDbObject* object) {
  // Every row of a palette asks: the extension's lookup along the class tree and the record's fetch are done once.
  const CVn3dSolidShapePtr& shape = vnOncePerRequest<vnsolid::recordOf>(object);
  if constexpr (std::is_same_v<Kind, CVn3dSolidShape>)
    return shape;
  else
    return Kind::cast(shape.get());
}

namespace vnsolid {
template <class Kind, auto Get, bool Degrees>
CVnVariant getValue(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDb3dSolid>(o, [](OdDb3dSolid* s) {
    OdSmartPtr<Kind> k = vnRecorded<Kind>(s);
    if (k.isNull()) return CVnVariant();
    auto v = std::invoke(Get, k.get());
    if constexpr (std::is_same_v<decltype(v), CVnVariant>)
      return v;
    else
      return CVnVariant(Degrees ? v / OdaPI * 180.0 : v, true);
  });
}
// Whether a row has a check, told by specialisation: comparing the pointer itself is no constant expression
// everywhere (sanitizer builds).
template <bool (*Check)(double)>
struct HasCheck : std::true_type {};
template <>
struct HasCheck<nullptr> : std::false_type {};

template <class Kind, auto Set, bool (*Check)(double), bool Degrees, VnRecordAnswer A>
int setValue(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDb3dSolid>(o, v, CVnVariant::kDouble, [&](OdDb3dSolid* s) -> int {
    if (vnSolidShapeOf(s).isNull()) return kVnSetRefused;
    const double d = v.GetDouble();
    if constexpr (!HasCheck<Check>::value) {
      if (!std::isfinite(d)) return kVnSetRefused;
    } else {
      if (!std::isfinite(d) || !Check(d)) return vnRefuse(&kVnInvalidInputStop);
    }
    OdSmartPtr<Kind> k = vnRecorded<Kind>(s);
    if (k.isNull()) return kVnSetRefused;
    const auto status = std::invoke(Set, k.get(), Degrees ? d * OdaPI / 180.0 : d);
    if constexpr (std::is_same_v<std::decay_t<decltype(status)>, bool>)
      return status ? kVnSetOk : kVnSetRefused;
    else
      return A == VnRecordAnswer::kCounts && status != 0 ? kVnSetRefused : kVnSetOk;
  });
}
template <class Kind, auto Get>
CVnVariant getInteger(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDb3dSolid>(o, [](OdDb3dSolid* s) {
    OdSmartPtr<Kind> k = vnRecorded<Kind>(s);
    return k.isNull() ? CVnVariant() : CVnVariant(static_cast<int>(std::invoke(Get, k.get())));
  });
}
template <class Kind, auto Set, long long Lo, long long Hi>
int setInteger(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDb3dSolid>(o, v, CVnVariant::kInt32, [&](OdDb3dSolid* s) -> int {
    if (vnSolidShapeOf(s).isNull()) return kVnSetRefused;
    const long long n = v.GetInt32();
    if (n < Lo || n > Hi) return vnRefuse(&kVnInvalidInputStop);
    OdSmartPtr<Kind> k = vnRecorded<Kind>(s);
    if (k.isNull()) return kVnSetRefused;
    std::invoke(Set, k.get(), static_cast<int>(n));
    return kVnSetOk;
  });
}
template <class Kind, auto Current, const VnChoiceList* L>
CVnVariant getChoice(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDb3dSolid>(o, [](OdDb3dSolid* s) {
    OdSmartPtr<Kind> k = vnRecorded<Kind>(s);
    return k.isNull() ? CVnVariant() : vnChoiceList(*L, std::invoke(Current, k.get()));
  });
}
template <class Kind, auto Set, const VnChoiceList* L, VnRecordAnswer A>
int setChoice(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDb3dSolid>(o, v, CVnVariant::kCollectionElement, [&](OdDb3dSolid* s) -> int {
    int tag = 0;
    if (vnSolidShapeOf(s).isNull() || !vnChosenTag(v, tag) || !L->holds(tag)) return kVnSetRefused;
    OdSmartPtr<Kind> k = vnRecorded<Kind>(s);
    if (k.isNull()) return kVnSetRefused;
    const int status = std::invoke(Set, k.get(), tag);
    return A == VnRecordAnswer::kCounts && status != 0 ? kVnSetRefused : kVnSetOk;
  });
}
template <class Kind, auto Get, VnAxis A>
double component(const Kind* k) {
  return std::invoke(Get, k)[A];
}
template <class Kind, auto Get, auto Set, VnAxis A>
int replaceComponent(Kind* k, double v) {
  auto whole = std::invoke(Get, k);
  whole[A] = v;
  return std::invoke(Set, k, whole);
}
template <class Kind, CVnVariant (*F)(const Kind*)>
CVnVariant getComputed(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDb3dSolid>(o, [](OdDb3dSolid* s) {
    OdSmartPtr<Kind> k = vnRecorded<Kind>(s);
    return k.isNull() ? CVnVariant() : F(k.get());
  });
}
}  // namespace vnsolid

template <class Kind, auto Get, auto Set, bool (*Check)(double), bool Degrees, VnRecordAnswer A>
VnRow vnPrimitiveRow(const char* name, const wchar_t* icon) {
  return vnRow("Geometry", name, vnsolid::getValue<Kind, Get, Degrees>, vnsolid::setValue<Kind, Set, Check, Degrees, A>,
               icon)
      .typed(kVnTypeDouble);
}

template <class Kind, auto Get, auto Set, long long Lo, long long Hi>
VnRow vnPrimitiveIntegerRow(const char* name, const wchar_t* icon) {
  return vnRow("Geometry", name, vnsolid::getInteger<Kind, Get>, vnsolid::setInteger<Kind, Set, Lo, Hi>, icon)
      .typed(kVnTypeInt32);
}

template <class Kind, auto Current, auto Set, const VnChoiceList* L, VnRecordAnswer A>
VnRow vnPrimitiveChoiceRow(const char* name, const wchar_t* icon) {
  return vnRow("Geometry", name, vnsolid::getChoice<Kind, Current, L>, vnsolid::setChoice<Kind, Set, L, A>, icon)
      .typed(kVnTypeCollection);
}

template <class Kind, auto Get, auto Set, VnAxis A, VnRecordAnswer R>
VnRow vnPrimitiveComponentRow(const char* name, const wchar_t* icon) {
  return vnPrimitiveRow<Kind, vnsolid::component<Kind, Get, A>, vnsolid::replaceComponent<Kind, Get, Set, A>, nullptr,
                        false, R>(name, icon);
}

template <class Kind, CVnVariant (*F)(const Kind*)>
VnRow vnPrimitiveReadOnlyRow(const char* name, const wchar_t* icon) {
  return vnRow("Geometry", name, vnsolid::getComputed<Kind, F>, vnKeepsValue, icon)
      .typed(kVnTypeDouble)
      .readOnlyWhen(kVnReadOnly);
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

template <class Kind, bool (*IsHeight)(double)>
const VnDynamicTable& VnSizedPrimitive<Kind, IsHeight>::rows() {
  static const VnDynamicRow kRows[] = {
      vnPrimitiveRow<Kind, &Kind::GetLength, &Kind::SetLength, vnAboveTolerance>("Length",
                                                                                 L":/Geometry/Geometry_Length.png"),
      vnPrimitiveRow<Kind, &Kind::GetWidth, &Kind::SetWidth, vnAboveTolerance>("Width",
                                                                               L":/Geometry/Geometry_Width.png"),
      vnPrimitiveRow<Kind, &Kind::GetHeight, &Kind::SetHeight, IsHeight>("Height", L":/Geometry/Geometry_Height.png"),
      vnPrimitiveReadOnlyRow<Kind, vnPrimitiveRotationInDegrees<Kind>>("Rotation", L":/Misc/Misc_Rotation.png"),
  };
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

template <class Kind, bool (*IsHeight)(double)>
void VnSizedPrimitive<Kind, IsHeight>::print(Kind* shape, VnPrintOut& out, const char* kindText) {
  out.text("Solid type", vnTr("property_values", kindText));
  out.dist("Length", shape->GetLength());
  out.dist("Width", shape->GetWidth());
  out.dist("Height", shape->GetHeight());
  out.dist("Rotation", vnPrimitiveRotation(shape));
}
