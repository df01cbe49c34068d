#include "solids/VnPlaneSurfacePE.h"

OD_RX_DEFINE_MEMBERS(CVnPlaneSurfacePE, CVnSurfacePE, "CVnPlaneSurfacePE")

namespace {
constexpr char kPlanar[] = "Planar";
const VnRow kRows[] = {vnSurfaceTypeRow<kVnSurfaceType, kPlanar>()};
}  // namespace

VnRowTable CVnPlaneSurfacePE::rows() {
  return vnRows(kRows);
}

// The box in world coordinates, as the extents hold it; none when the surface cannot tell its extents.
void CVnPlaneSurfaceInfo::printBody(OdDbPlaneSurface* surface, VnPrintOut& out) {
  out.integer("U-isolines ", surface->uIsolineDensity());
  out.integer("V-isolines ", surface->vIsolineDensity());
  OdGeExtents3d extents;
  if (surface->getGeomExtents(extents) != eOk) return;
  out.context().PrintString(vnTr("info_items", "Bounding Box"));
  out.point("Lower Bound", extents.minPoint());
  out.point("Upper Bound", extents.maxPoint());
}
