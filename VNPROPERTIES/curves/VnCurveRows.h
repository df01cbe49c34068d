#pragma once
// What the curve extensions share: sizes typed by the user, and the centre and normal rows of circles and arcs.
#include "module/VnPointRows.h"

// A size the user typed (a radius, a diameter, an area): its magnitude, when the value is finite and not zero.
bool vnTypedSize(const CVnVariant& value, double& size);

// A size as stored, shown and typed.
inline double vnSameSize(double size) {
  return size;
}
// A size row under "Geometry" over the radius that Get and Set read and write: it shows Show(radius) and writes the
// radius Radius(typed size) of a size that passes vnTypedSize.
template <class T, auto Get, auto Set, double (*Show)(double) = vnSameSize, double (*Radius)(double) = vnSameSize>
VnRow vnSizeRow(const char* name, const wchar_t* icon) {
  VnGetMethod get = [](OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    return vnGet<T>(o, [](T* p) { return CVnVariant(Show((p->*Get)()), true); });
  };
  VnSetMethod set = [](OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
    return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* p) -> int {
      double size = 0.0;
      if (!vnTypedSize(v, size)) return kVnSetRefused;
      return vnframe::apply(p, Set, Radius(size));
    });
  };
  return vnRow("Geometry", name, get, set, icon).typed(kVnTypeDouble);
}

// "Center X", "Y" or "Z" of a circle or an arc, in the working plane.
template <class T, VnAxis A>
VnRow vnCenterRow() {
  static const char* const kNames[] = {"Center X", "Center Y", "Center Z"};
  static const wchar_t* const kIcons[] = {L":/Geometry/Geometry_CenterX.png", L":/Geometry/Geometry_CenterY.png",
                                          L":/Geometry/Geometry_CenterZ.png"};
  return vnOrdinateRow<T, &T::center, &T::setCenter, A>("Geometry", kNames[A], kIcons[A]);
}
// "Normal X", "Y" or "Z" of a circle or an arc: the normal turned into the working plane, with the default editor.
template <class T, VnAxis A>
VnRow vnNormalRow() {
  static const char* const kNames[] = {"Normal X", "Normal Y", "Normal Z"};
  static const wchar_t* const kIcons[] = {L":/Geometry/Geometry_NormalX.png", L":/Geometry/Geometry_NormalY.png",
                                          L":/Geometry/Geometry_NormalZ.png"};
  return vnDirectionRow<T, &T::normal, A>("Geometry", kNames[A], kIcons[A]);
}
