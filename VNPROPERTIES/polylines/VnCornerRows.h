#pragma once
// The four-corner rows that 3D faces, 2D solids and traces share: the corner list, which writes the corners from
// a whole list of points, and the X, Y and Z of the chosen corner in the working plane. Get and Set are the
// class's corner accessors, (index, point&) and (index, point), in world coordinates.
#include <vector>

#include "module/VnVertexSelector.h"

// The corner lists of faces, 2D solids and traces: the four corners numbered 0 to 3 (value and tag), the first
// current.
CVnVariant vnCornerList();
// The chosen corner: the extra variant's 32-bit integer, index 0 for any other variant; an index outside 0 to 3
// (a negative one too) names the last corner.
int vnCornerIndex(const CVnVariant& extra);
// The corners a whole list sets, in world coordinates: at most the first four elements. False, and nothing to
// write, unless the value is a list and every element read holds a 3D point.
bool vnCornersOfList(const CVnVariant& list, std::vector<OdGePoint3d>& corners);

template <class T, auto Get, auto Set>
struct VnCornerRows {
  static CVnVariant getList(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
    return vnGet<T>(o, [](T*) { return vnCornerList(); });
  }
  static int setList(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant&) {
    return vnSet<T>(o, value, CVnVariant::kCollection, [&](T* p) {
      std::vector<OdGePoint3d> corners;
      if (!vnCornersOfList(value, corners)) return kVnSetRefused;
      for (const OdGePoint3d& c : corners)
        if (!vnIsFinite(c)) return kVnSetRefused;
      for (size_t i = 0; i < corners.size(); ++i) (p->*Set)(static_cast<int>(i), corners[i]);
      return kVnSetOk;
    });
  }
  static bool read(const T* p, int index, OdGePoint3d& corner) {
    (p->*Get)(index, corner);
    return true;
  }
  static int write(T* p, int index, const OdGePoint3d& corner) { return vnResult((p->*Set)(index, corner)); }

  // The rows, with the selector's icons or, for the face, none.
  static VnRow listRow(bool icons) {
    VnRow r = vnRow("Geometry", "Vertex", getList, setList, icons ? L":/Geometry/Geometry_Vertex.png" : nullptr);
    return r.typed(kVnTypeCollection, CVnPropertyType::kVertexGUID);
  }
  template <VnAxis A>
  static VnRow ordinateRow(bool icons) {
    VnRow r = vnVertexOrdinateRow<T, read, write, A, vnCornerIndex>();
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
