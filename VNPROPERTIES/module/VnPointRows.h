#pragma once
// Row kinds over points and directions that no getter of the object answers alone: the component of an axis, the
// ordinate of a point a curve computes, and the ordinate of the point at an index the host hands over (a vertex, a
// corner, a control point).
#include "DbCurve.h"
#include "module/VnPropertyPE.h"

// One component of a direction (a normal, an axis) in the working plane under "Geometry", with the coordinate
// editor of its axis; read-only.
template <class T, auto Get, VnAxis A>
VnRow vnAxisRow(const char* name, const wchar_t* icon) {
  return vnDirectionRow<T, Get, A>("Geometry", name, icon).typed(kVnTypeDouble, vnframe::coordinateEditor(A));
}

// The curve's start and end points; the origin when the curve answers none.
OdGePoint3d vnCurveStart(const OdDbCurve* curve);
OdGePoint3d vnCurveEnd(const OdDbCurve* curve);

// A curve point kept for the values it is computed from, which Inputs answers as an array of doubles: the three
// ordinate rows of one point read it in turn. A class or a value that differs in any bit computes it again.
template <class T, OdGePoint3d (*Point)(const OdDbCurve*), auto Inputs>
OdGePoint3d vnKeptCurvePoint(const OdDbCurve* curve) {
  using Key = decltype(Inputs(static_cast<const T*>(nullptr)));
  static const OdRxClass* keptClass = nullptr;
  static Key kept{};
  static OdGePoint3d point;
  Key inputs = Inputs(static_cast<const T*>(curve));
  if (keptClass && keptClass == curve->isA() && vnSameBits(inputs.data(), kept.data(), inputs.size())) return point;
  point = Point(curve);
  kept = inputs;
  keptClass = curve->isA();
  return point;
}

// One ordinate, in the working plane, of a point that Point computes from a T; read-only, the coordinate editor of
// its axis.
template <class T, OdGePoint3d (*Point)(const OdDbCurve*), VnAxis A>
VnRow vnCurvePointRow(const char* name, const wchar_t* icon) {
  VnGetMethod get = [](OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    return vnGet<T>(o, [](T* p) { return vnWorkingPlaneOrdinate(p, Point(p), A); });
  };
  return vnRow("Geometry", name, get, nullptr, icon).typed(kVnTypeDouble, vnframe::coordinateEditor(A));
}

// The accessors of the points at an index, in world coordinates. Read answers false where the index names no point:
// the row then shows nothing and takes nothing. Write stores the moved point and answers the setter result.
template <class T>
using VnPointRead = bool (*)(const T* object, int index, OdGePoint3d& world);
template <class T>
using VnPointWrite = int (*)(T* object, int index, const OdGePoint3d& world);
// The index that a row's extra variant names.
using VnIndexOf = int (*)(const CVnVariant& extra);

namespace vnframe {
template <class T, VnPointRead<T> Read, VnAxis A, VnIndexOf Index>
CVnVariant getIndexedOrdinate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return vnGet<T>(o, [&](T* p) {
    OdGePoint3d at;
    if (!Read(p, Index(extra), at)) return CVnVariant();
    return vnWorkingPlaneOrdinate(p, at, A);
  });
}
template <class T, VnPointRead<T> Read, VnPointWrite<T> Write, VnAxis A, VnIndexOf Index>
int setIndexedOrdinate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant& extra) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* p) -> int {
    const int index = Index(extra);
    OdGePoint3d at;
    if (!vnIsFinite(v) || !Read(p, index, at)) return kVnSetRefused;
    if (!vnMoveOrdinate(p->database(), at, A, v.GetDouble())) return kVnSetOk;
    return Write(p, index, at);
  });
}
}  // namespace vnframe

// One ordinate, in the working plane, of the point at the index the extra variant names; the editor, when not given,
// is the coordinate editor of the axis. A value that leaves the point where it is writes nothing.
template <class T, VnPointRead<T> Read, VnPointWrite<T> Write, VnAxis A, VnIndexOf Index>
VnRow vnIndexedOrdinateRow(const char* category, const char* name, const wchar_t* icon,
                           const wchar_t* editor = nullptr) {
  return vnRow(category, name, vnframe::getIndexedOrdinate<T, Read, A, Index>,
               vnframe::setIndexedOrdinate<T, Read, Write, A, Index>, icon)
      .typed(kVnTypeDouble, editor ? editor : vnframe::coordinateEditor(A));
}
