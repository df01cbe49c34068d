// Template bodies of the frame; included by VnPropertyPE.h only.
#include <functional>
#include <type_traits>

template <auto F>
const auto& vnOncePerRequest(const OdDbObject* object) {
  struct Kept {
    unsigned long long request = 0;
    const OdDbObject* object = nullptr;
    decltype(F(object)) value{};
  };
  static Kept kept;
  // Open for read and not for write; an object outside a database is always writable.
  const bool readOnly = object && object->openMode() == OdDb::kForRead;
  const unsigned long long request = vnRequest();
  if (readOnly && kept.request != 0 && kept.request == request && kept.object == object) return kept.value;
  // Nothing is kept while F runs, and an object open for write keeps nothing at all.
  kept.request = 0;
  kept.value = F(object);
  if (readOnly) {
    kept.request = request;
    kept.object = object;
  }
  return kept.value;
}

template <auto Key>
const CVnString& vnKeptText(const OdString& text) {
  static CVnString kept;
  const std::wstring& s = text.str();
  // Lengths first: an empty text compares without reading either string.
  if (kept.length() != static_cast<int>(s.size()) || (!s.empty() && kept.str() != s)) kept = CVnString(text);
  return kept;
}

template <class T, class F>
CVnVariant vnGet(OdDbObject* object, F read) {
  T* p = vnIsKindOf(object, T::desc()) ? static_cast<T*>(object) : nullptr;
  // The open mode tells what isReadEnabled tells, without a call: every row of a palette asks.
  if (!p || p->openMode() == OdDb::kNotOpen) return CVnVariant();
  return read(p);
}

template <class T, class F>
int vnSet(OdDbObject* object, const CVnVariant& value, CVnVariant::Type type, F write) {
  T* p = vnIsKindOf(object, T::desc()) ? static_cast<T*>(object) : nullptr;
  if (!p || !p->isWriteEnabled() || value.GetType() != type) return kVnSetRefused;
  return write(p);
}

namespace vnframe {
// Calls a setter, a member or a free function of the object and the value, that answers nothing, an
// OdResult or a setter result of its own; answers the setter result.
template <class T, class Set, class V>
int apply(T* p, Set set, const V& v) {
  using R = std::invoke_result_t<Set, T*, const V&>;
  if constexpr (std::is_same_v<R, OdResult>)
    return vnResult(std::invoke(set, p, v));
  else if constexpr (std::is_same_v<R, int>)
    return std::invoke(set, p, v);
  else {
    std::invoke(set, p, v);
    return kVnSetOk;
  }
}
template <auto Set>
constexpr bool kHasSetter = !std::is_same_v<decltype(Set), std::nullptr_t>;

template <class T, auto Get, VnDouble K>
CVnVariant getDouble(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o,
                  [](T* p) { return CVnVariant(static_cast<double>(std::invoke(Get, p)), K == VnDouble::kDistance); });
}
template <class T, auto Set, VnRange R, const VnRefusalText* M>
int setDouble(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* p) {
    if (!vnIsFinite(v) || !vnInRange(v.GetDouble(), R)) return vnRefuse(M);
    return apply(p, Set, v.GetDouble());
  });
}
template <class T, auto Get>
CVnVariant getAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return CVnVariant(vnPositiveAngle(std::invoke(Get, p)), true); });
}
template <class T, auto Get, int A>
CVnVariant getOrdinate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return vnWorkingPlaneOrdinate(p, std::invoke(Get, p), A); });
}
template <class T, auto Get, auto Set, int A>
int setOrdinate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSetWorkingPlaneOrdinate<T>(o, v, A, Get, Set);
}
template <class T, auto Get, int A>
CVnVariant getComponent(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return vnWorkingPlaneComponent(p, std::invoke(Get, p), A); });
}
template <class T, auto Get>
CVnVariant getString(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return CVnVariant(vnKeptText<Get>(std::invoke(Get, p))); });
}
template <class T, auto Set>
int setString(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kString, [&](T* p) { return apply(p, Set, v.GetString().toOdString()); });
}
template <class T, auto Get, const VnChoiceList* L, int YesTag>
CVnVariant getYesNo(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return vnChoiceList(*L, std::invoke(Get, p) ? YesTag : 1 - YesTag); });
}
template <class T, auto Set, int YesTag, VnOtherTag O>
int setYesNo(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  if constexpr (YesTag == 1 && O == VnOtherTag::kRefused) {
    return vnSetYesNo<T>(o, v, Set);
  } else {
    return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* p) -> int {
      int tag = 0;
      if (!vnChosenTag(v, tag)) return kVnSetRefused;
      if (tag != 0 && tag != 1 && O == VnOtherTag::kRefused) return kVnSetRefused;
      const bool yes = tag == YesTag || (tag != 1 - YesTag && O == VnOtherTag::kYes);
      return apply(p, Set, yes);
    });
  }
}
template <class T, auto Get, const VnChoiceList* L>
CVnVariant getChoice(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return vnChoiceList(*L, static_cast<int>(std::invoke(Get, p))); });
}
template <class S>
struct ArgOf;
template <class C, class R, class A>
struct ArgOf<R (C::*)(A)> {
  using type = std::decay_t<A>;
};
template <class C, class R, class A>
struct ArgOf<R (*)(C*, A)> {
  using type = std::decay_t<A>;
};
template <class T, auto Get>
CVnVariant getInteger(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return CVnVariant(static_cast<int>(std::invoke(Get, p))); });
}
template <class T, auto Set, long long Lo, long long Hi, const VnRefusalText* M>
int setInteger(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kInt32, [&](T* p) -> int {
    const long long n = v.GetInt32();
    if (n < Lo || n > Hi) return vnRefuse(M);
    return apply(p, Set, static_cast<typename ArgOf<decltype(Set)>::type>(n));
  });
}
template <class T, auto Set, const VnChoiceList* L>
int setChoice(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* p) -> int {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !L->holds(tag)) return kVnSetRefused;
    return apply(p, Set, static_cast<typename ArgOf<decltype(Set)>::type>(tag));
  });
}
template <class T, auto Get>
CVnVariant getId(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return CVnVariant(std::invoke(Get, p)); });
}
// Whether the id opens as a Record.
template <class Record>
bool opensAs(const OdDbObjectId& id) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  return !o.isNull() && o->isKindOf(Record::desc());
}
template <class T, auto Set, class Record>
int setRecord(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kObjectId, [&](T* p) -> int {
    if (!opensAs<Record>(v.GetObjectId())) return kVnSetRefused;
    return apply(p, Set, v.GetObjectId());
  });
}
template <class T, CVnVariant (*F)(const T*)>
CVnVariant getComputed(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return F(p); });
}
template <class T>
CVnVariant getObjectId(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return CVnVariant(p->objectId()); });
}
template <class T, void (*Match)(OdSmartPtr<OdDbEntity>, OdSmartPtr<OdDbEntity>), class Source>
int setMatched(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kObjectId, [&](T* p) {
    OdDbObjectPtr source = v.GetObjectId().openObject(OdDb::kForRead);
    if (source.isNull()) return kVnSetRefused;
    if constexpr (!std::is_same_v<Source, OdDbEntity>)
      if (!source->isKindOf(Source::desc())) return kVnSetRefused;
    OdSmartPtr<OdDbEntity> from(source);
    Match(from, OdSmartPtr<OdDbEntity>(p));
    return kVnSetOk;
  });
}
const wchar_t* coordinateEditor(int axis);
}  // namespace vnframe

template <class T, class Get, class Set>
int vnSetWorkingPlaneOrdinate(OdDbObject* object, const CVnVariant& value, int axis, Get getPoint, Set setPoint) {
  return vnSet<T>(object, value, CVnVariant::kDouble, [&](T* p) -> int {
    if (!vnIsFinite(value)) return kVnSetRefused;
    OdGePoint3d pt = std::invoke(getPoint, p);
    if (!vnMoveOrdinate(p->database(), pt, axis, value.GetDouble())) return kVnSetOk;
    if (!vnIsFinite(pt)) return kVnSetRefused;
    return vnframe::apply(p, setPoint, pt);
  });
}

template <class T, class Set>
int vnSetYesNo(OdDbObject* object, const CVnVariant& value, Set write) {
  return vnSet<T>(object, value, CVnVariant::kCollectionElement, [&](T* p) -> int {
    int tag = 0;
    if (!vnChosenTag(value, tag) || (tag != 0 && tag != 1)) return kVnSetRefused;
    return vnframe::apply(p, write, tag == 1);
  });
}

template <class T, auto Get, auto Set>
VnRow vnThicknessRow(int type) {
  return vnDoubleRow<T, Get, Set>("General", "Thickness", L":/General/General_Thickness.png")
      .typed(type)
      .flagged(kVnRowVisibility4);
}

template <class T, auto Get, auto Set, VnAxis A>
VnRow vnOrdinateRow(const char* category, const char* name, const wchar_t* icon) {
  VnSetMethod set = nullptr;
  if constexpr (vnframe::kHasSetter<Set>) set = vnframe::setOrdinate<T, Get, Set, A>;
  return vnRow(category, name, vnframe::getOrdinate<T, Get, A>, set, icon)
      .typed(kVnTypeDouble, vnframe::coordinateEditor(A));
}

template <class T, auto Get, auto Set, VnAxis A>
VnRow vnPositionRow() {
  static const char* const kNames[] = {"Position X", "Position Y", "Position Z"};
  static const wchar_t* const kIcons[] = {L":/Geometry/Geometry_CoordinateX.png",
                                          L":/Geometry/Geometry_CoordinateY.png",
                                          L":/Geometry/Geometry_CoordinateZ.png"};
  return vnOrdinateRow<T, Get, Set, A>("Geometry", kNames[A], kIcons[A]);
}

template <class T, auto Get, VnAxis A>
VnRow vnDirectionRow(const char* category, const char* name, const wchar_t* icon) {
  return vnRow(category, name, vnframe::getComponent<T, Get, A>, nullptr, icon).typed(kVnTypeDouble);
}

template <class T, auto Get, auto Set, VnRange R, VnDouble K, const VnRefusalText* M>
VnRow vnDoubleRow(const char* category, const char* name, const wchar_t* icon) {
  VnSetMethod set = nullptr;
  if constexpr (vnframe::kHasSetter<Set>) set = vnframe::setDouble<T, Set, R, M>;
  return vnRow(category, name, vnframe::getDouble<T, Get, K>, set, icon);
}

template <class T, auto Get, auto Set, long long Lo, long long Hi, const VnRefusalText* M>
VnRow vnIntegerRow(const char* category, const char* name, const wchar_t* icon) {
  VnSetMethod set = nullptr;
  if constexpr (vnframe::kHasSetter<Set>) set = vnframe::setInteger<T, Set, Lo, Hi, M>;
  return vnRow(category, name, vnframe::getInteger<T, Get>, set, icon);
}

template <class T, auto Get, auto Set>
VnRow vnAngleRow(const char* category, const char* name, const wchar_t* icon) {
  VnSetMethod set = nullptr;
  if constexpr (vnframe::kHasSetter<Set>) set = vnframe::setDouble<T, Set, VnRange::kAny, nullptr>;
  return vnRow(category, name, vnframe::getAngle<T, Get>, set, icon).typed(kVnTypeDouble, CVnPropertyType::kAngleGUID);
}

template <class T, auto Get, auto Set>
VnRow vnStringRow(const char* category, const char* name, const wchar_t* icon) {
  VnSetMethod set = nullptr;
  if constexpr (vnframe::kHasSetter<Set>) set = vnframe::setString<T, Set>;
  return vnRow(category, name, vnframe::getString<T, Get>, set, icon);
}

template <class T, auto Get, auto Set, const VnChoiceList* L, int YesTag, VnOtherTag O>
VnRow vnYesNoRow(const char* category, const char* name, const wchar_t* icon) {
  static_assert(YesTag == 0 || YesTag == 1, "a two-state list has tags 0 and 1");
  VnSetMethod set = nullptr;
  if constexpr (vnframe::kHasSetter<Set>) set = vnframe::setYesNo<T, Set, YesTag, O>;
  return vnRow(category, name, vnframe::getYesNo<T, Get, L, YesTag>, set, icon);
}

template <class T, auto Get, auto Set, const VnChoiceList* L>
VnRow vnChoiceRow(const char* category, const char* name, const wchar_t* icon) {
  VnSetMethod set = nullptr;
  if constexpr (vnframe::kHasSetter<Set>) set = vnframe::setChoice<T, Set, L>;
  return vnRow(category, name, vnframe::getChoice<T, Get, L>, set, icon);
}

template <class T, auto Get, auto Set, class Record>
VnRow vnRecordRow(const char* category, const char* name, const wchar_t* icon, const wchar_t* editor) {
  VnSetMethod set = nullptr;
  if constexpr (vnframe::kHasSetter<Set>) set = vnframe::setRecord<T, Set, Record>;
  VnRow r = vnRow(category, name, vnframe::getId<T, Get>, set, icon);
  return editor ? r.typed(kVnTypeObjectId, editor) : r;
}

template <class T, CVnVariant (*F)(const T*)>
VnRow vnComputedRow(const char* category, const char* name, const wchar_t* icon, int type) {
  return vnRow(category, name, vnframe::getComputed<T, F>, nullptr, icon).typed(type);
}

template <class T, void (*Match)(OdSmartPtr<OdDbEntity>, OdSmartPtr<OdDbEntity>), class Source>
VnRow vnMatchPropRow(const char* name) {
  return VnRow{
      "MATCHPROP", name,    0,       nullptr,        vnframe::getObjectId<T>, vnframe::setMatched<T, Match, Source>,
      nullptr,     nullptr, nullptr, kVnRowMatchProp};
}

template <class Self, class T>
void VnPrinter<Self, T>::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdSmartPtr<T> p = T::cast(object);
  if (p.isNull()) return;
  VnPrintOut out(context);
  static_cast<Self*>(this)->printBody(p.get(), out);
}
