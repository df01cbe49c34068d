#pragma once
// What the curve extensions share: sizes typed by the user, and the read-only ordinates of points that the curve
// answers through its queries rather than a getter of its own.
#include "DbCurve.h"
#include "module/VnPropertyPE.h"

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
    return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* p) {
      double size = 0.0;
      if (!vnTypedSize(v, size)) return kVnRefused;
      return vnframe::apply(p, Set, Radius(size));
    });
  };
  return vnRow("Geometry", name, get, set, icon).typed(kVnD);
}

// The curve's start and end points; the origin when the curve answers none.
OdGePoint3d vnCurveStart(const OdDbCurve* curve);
OdGePoint3d vnCurveEnd(const OdDbCurve* curve);

// One ordinate, in the working plane, of a point that Point computes from a T; read-only, the coordinate editor of
// its axis.
template <class T, OdGePoint3d (*Point)(const OdDbCurve*), VnAxis A>
VnRow vnCurvePointRow(const char* name, const wchar_t* icon) {
  VnGetMethod get = [](OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    return vnGet<T>(o, [](T* p) { return vnWorkingPlaneOrdinate(p, Point(p), A); });
  };
  return vnRow("Geometry", name, get, nullptr, icon).typed(kVnD, vnframe::coordinateEditor(A));
}
