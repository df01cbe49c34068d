#include "solids/VnSurfacePE.h"

OD_RX_DEFINE_MEMBERS_NOCTOR(CVnSurfacePE, CVnEntityPE, "CVnSurfacePE")

namespace {
using T = OdDbSurface;
// The counts are 16 bits without sign: a value outside is refused, never wrapped.
const VnRow kRows[] = {
    vnIntegerRow<T, &T::uIsolineDensity, &T::setUIsolineDensity, 0, 65535>("Geometry", "U isolines",
                                                                           L":/Geometry/Geometry_UIsoLines.png"),
    vnIntegerRow<T, &T::vIsolineDensity, &T::setVIsolineDensity, 0, 65535>("Geometry", "V isolines",
                                                                           L":/Geometry/Geometry_VIsoLines.png"),
};
}  // namespace

VnRowTable CVnSurfacePE::rows() {
  return vnRows(kRows);
}
