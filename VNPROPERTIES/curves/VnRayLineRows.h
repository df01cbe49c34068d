#pragma once
// Rays and construction lines, one implementation over the two SDK classes: both are a base point and a unit
// direction, shown as the base point, the point one unit along the direction and the direction itself.
#include "curves/VnCurveRows.h"

namespace vnrayline {

// The point one unit along the direction from the base point, in world coordinates.
template <class T>
OdGePoint3d secondPoint(const T* p) {
  return p->basePoint() + p->unitDir();
}

template <class T, VnAxis A>
CVnVariant getSecond(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* p) { return vnWorkingPlaneOrdinate(p, secondPoint(p), A); });
}

// Turns the direction towards the typed second point; one on the base point leaves no direction and is refused.
template <class T, VnAxis A>
int setSecond(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* p) {
    if (!vnIsFinite(v)) return kVnSetRefused;
    OdGePoint3d q = secondPoint(p);
    if (!vnMoveOrdinate(p->database(), q, A, v.GetDouble())) return kVnSetOk;
    OdGeVector3d dir = q - p->basePoint();
    if (dir.isZeroLength() || !std::isfinite(dir.normalizeGetLength(1e-300))) return kVnSetRefused;
    p->setUnitDir(dir);
    return kVnSetOk;
  });
}

template <class T, VnAxis A>
VnRow secondRow(const char* name, const wchar_t* icon) {
  return vnRow("Geometry", name, getSecond<T, A>, setSecond<T, A>, icon)
      .typed(kVnTypeDouble, vnframe::coordinateEditor(A));
}

template <class T>
VnRowTable rows() {
  static const VnRow kRows[] = {
      vnOrdinateRow<T, &T::basePoint, &T::setBasePoint, kVnX>("Geometry", "Base point X",
                                                              L":/Geometry/Geometry_BasePointX.png"),
      vnOrdinateRow<T, &T::basePoint, &T::setBasePoint, kVnY>("Geometry", "Base point Y",
                                                              L":/Geometry/Geometry_BasePointY.png"),
      vnOrdinateRow<T, &T::basePoint, &T::setBasePoint, kVnZ>("Geometry", "Base point Z",
                                                              L":/Geometry/Geometry_BasePointZ.png"),
      secondRow<T, kVnX>("Second point X", L":/Geometry/Geometry_SecondPointX.png"),
      secondRow<T, kVnY>("Second point Y", L":/Geometry/Geometry_SecondPointY.png"),
      secondRow<T, kVnZ>("Second point Z", L":/Geometry/Geometry_SecondPointZ.png"),
      vnAxisRow<T, &T::unitDir, kVnX>("Direction vector X", L":/Geometry/Geometry_DirectionX.png"),
      vnAxisRow<T, &T::unitDir, kVnY>("Direction vector Y", L":/Geometry/Geometry_DirectionY.png"),
      vnAxisRow<T, &T::unitDir, kVnZ>("Direction vector Z", L":/Geometry/Geometry_DirectionZ.png"),
  };
  return vnRows(kRows);
}

// The listing: the base point and the direction as stored, then the direction's angle in the XY plane of the
// output (the working plane when the context asks for it).
template <class T>
void print(const T* p, VnPrintOut& out, const char* baseLabel, const char* directionLabel) {
  out.point(baseLabel, p->basePoint());
  out.vector(directionLabel, p->unitDir());
  const OdGeVector3d d = out.toOutput(p->unitDir());
  out.angle("Angle in XY Plane", OdGeVector2d(d.x, d.y).angle());
}

}  // namespace vnrayline
