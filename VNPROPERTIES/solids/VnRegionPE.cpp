/*
 * Shows a region's area and perimeter as two read-only properties and prints both with its
 * bounding box. Each getter asks the region anew, so nothing is cached between the property table
 * and the listing. The two paths treat failure differently: a getter answers an empty value, while
 * the listing still prints its line.
 */
#include "solids/VnRegionPE.h"

#include <QString>

#include "module/VnAreaText.h"

OD_RX_DEFINE_MEMBERS(CVnRegionPE, CVnEntityPE, "CVnRegionPE")

namespace {
using T = OdDbRegion;

CVnVariant getArea(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return vnGet<T>(o, [&](T* r) {
    double area = 0.0;
    // An empty value keeps a failed query distinct from a real area of 0.
    if (r->getArea(area) != eOk) return CVnVariant();
    return vnAreaValue(r, area, extra, "CVnRegionPE");
  });
}

CVnVariant getPerimeter(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* r) {
    double perimeter = 0.0;
    if (r->getPerimeter(perimeter) != eOk) return CVnVariant();
    return CVnVariant(perimeter, true);
  });
}

const VnRow kRows[] = {
    vnRow("Geometry", "Area", getArea, nullptr, L":/Geometry/Geometry_Area.png"),
    vnRow("Geometry", "Perimeter", getPerimeter, nullptr, L":/Geometry/Geometry_Perimeter.png"),
};
}  // namespace

VnRowTable CVnRegionPE::rows() {
  return vnRows(kRows);
}

// A failed query leaves its start value, which is printed: 0 for the numbers, the empty box for the extents.
void CVnRegionInfo::printBody(OdDbRegion* region, VnPrintOut& out) {
  double area = 0.0, perimeter = 0.0;
  OdGeExtents3d extents;
  region->getArea(area);
  region->getPerimeter(perimeter);
  region->getGeomExtents(extents);
  out.area("Area", area);
  out.dist("Perimeter", perimeter);
  // Label and bound name are translated separately, then joined at %1; a translation of the label
  // that drops %1 loses the bound name.
  const QString lower =
      vnTr("info_items", "Bounding Box %1").toQString().arg(vnTr("info_values", "Lower Bound").toQString());
  out.context().PrintPoint(CVnString(lower), extents.minPoint());
  out.point("Upper Bound", extents.maxPoint());
}
