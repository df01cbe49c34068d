#pragma once
// Row kinds over a colour, a lineweight and a linetype that an object keeps beside its own (a dimension's lines,
// a leader's, a layer's), and the drawing's linetype list they choose from.
#include "module/VnPropertyPE.h"

// The linetype records of the drawing in table order, erased ones left out, each with its id as tag; the
// record of this id current (the first one for the null id).
CVnVariant vnLinetypeList(const OdDbDatabase* db, const OdDbObjectId& current);
// Whether the id is a linetype record of this drawing.
bool vnIsLinetypeOf(const OdDbDatabase* db, const OdDbObjectId& id);

namespace vnframe {
template <class T, auto Get>
CVnVariant getColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return CVnVariant((p->*Get)()); });
}
template <class T, auto Set>
int setColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kColor, [&](T* p) {
    (p->*Set)(v.GetColor());
    return kVnSetOk;
  });
}
// An integer or a lineweight code, widened.
template <class T, auto Get>
CVnVariant getInt(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return CVnVariant(static_cast<int>((p->*Get)())); });
}
template <class T, auto Set>
int setLineweight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kInt32, [&](T* p) {
    // Only a weight the drawing can hold.
    if (!OdDb::isValidLineWeight(v.GetInt32())) return kVnSetRefused;
    (p->*Set)(static_cast<OdDb::LineWeight>(v.GetInt32()));
    return kVnSetOk;
  });
}
template <class T, auto Get>
CVnVariant getLinetype(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return vnLinetypeList(p->database(), (p->*Get)()); });
}
template <class T, auto Set>
int setLinetype(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* p) {
    OdDbObjectId id = v.GetCollectionElement().GetTag().GetObjectId();
    if (!vnIsLinetypeOf(p->database(), id)) return kVnSetRefused;
    (p->*Set)(id);
    return kVnSetOk;
  });
}
}  // namespace vnframe

// A colour; any colour is taken. T is the served class, named explicitly.
template <class T, auto Get, auto Set>
VnRow vnColorRow(const char* category, const char* name, const wchar_t* icon) {
  return vnRow(category, name, vnframe::getColor<T, Get>, vnframe::setColor<T, Set>, icon).typed(kVnTypeColor);
}
// A lineweight code with the lineweight editor; only the SDK's weights are taken.
template <class T, auto Get, auto Set>
VnRow vnLineweightRow(const char* category, const char* name, const wchar_t* icon) {
  return vnRow(category, name, vnframe::getInt<T, Get>, vnframe::setLineweight<T, Set>, icon)
      .typed(kVnTypeInt32, CVnPropertyType::kLineweightGUID);
}
// A linetype chosen from the drawing's linetype records.
template <class T, auto Get, auto Set>
VnRow vnLinetypeRow(const char* category, const char* name, const wchar_t* icon) {
  return vnRow(category, name, vnframe::getLinetype<T, Get>, vnframe::setLinetype<T, Set>, icon);
}
