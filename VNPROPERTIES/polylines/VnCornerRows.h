#pragma once
// The four-corner rows that 3D faces, 2D solids and traces share: the corner list, which writes the corners from
// a whole list of points, and the X, Y and Z of the chosen corner in the working plane. Get and Set are the
// class's corner accessors, (index, point&) and (index, point), in world coordinates.
#include "polylines/VnVertexSelector.h"

template <class T, auto Get, auto Set>
struct VnCornerRows {
  static CVnVariant getList(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    return vnGet<T>(o, [](T*) { return vnCornerList(); });
  }
  static int setList(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant&) {
    return vnSet<T>(o, value, CVnVariant::kCollection, [&](T* p) {
      std::vector<OdGePoint3d> corners;
      if (!vnCornersOfList(value, corners)) return kVnRefused;
      for (const OdGePoint3d& c : corners)
        if (!(std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z))) return kVnRefused;
      for (size_t i = 0; i < corners.size(); ++i) (p->*Set)(static_cast<int>(i), corners[i]);
      return kVnApplied;
    });
  }
  template <int A>
  static CVnVariant getOrdinate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
    return vnGet<T>(o, [&](T* p) {
      OdGePoint3d corner;
      (p->*Get)(vnCornerIndex(extra), corner);
      return vnWorkingPlaneOrdinate(p, corner, A);
    });
  }
  template <int A>
  static int setOrdinate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant& extra) {
    return vnSet<T>(o, value, CVnVariant::kDouble, [&](T* p) {
      if (!vnIsFinite(value)) return kVnRefused;
      const int i = vnCornerIndex(extra);
      const auto& wp = vnWorkingPlane(p->database());
      OdGePoint3d corner;
      (p->*Get)(i, corner);
      wp.ToWorkingPlane(corner);
      if (corner[A] == value.GetDouble()) return kVnApplied;
      corner[A] = value.GetDouble();
      wp.FromWorkingPlane(corner);
      return vnResult((p->*Set)(i, corner));
    });
  }

  // The rows, with the selector's icons or, for the face, none.
  static VnRow listRow(bool icons) {
    VnRow r = vnRow("Geometry", "Vertex", getList, setList, icons ? L":/Geometry/Geometry_Vertex.png" : nullptr);
    return r.typed(CVnVariant::kCollection, CVnPropertyType::kVertexGUID);
  }
  template <VnAxis A>
  static VnRow ordinateRow(bool icons) {
    VnRow r = vnVertexOrdinateRow(A, getOrdinate<A>, setOrdinate<A>);
    if (!icons) r.icon = nullptr;
    return r;
  }
};

// The rows of the 2D solid and of the trace, one design over the two classes: the thickness, then the corners.
template <class T>
VnRowTable vnSolidTraceRows() {
  using C = VnCornerRows<T, &T::getPointAt, &T::setPointAt>;
  static const VnRow kRows[] = {
      vnThicknessRow<T, &T::thickness, &T::setThickness>(),
      C::listRow(true),
      C::template ordinateRow<kVnX>(true),
      C::template ordinateRow<kVnY>(true),
      C::template ordinateRow<kVnZ>(true),
  };
  return vnRows(kRows);
}
