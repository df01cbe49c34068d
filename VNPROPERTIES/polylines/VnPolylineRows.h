#pragma once
// What the 2D and the lightweight polyline share: the linetype-generation list and the test that decides whether
// their vertices can be edited in the working plane.
#include "module/VnPropertyPE.h"

// "LineStyleGen": "Enabled" tag 1, "Disabled" tag 0.
extern const VnChoiceList kVnEnabledDisabled;

// A planar polyline's vertices are edited in the working plane only while its normal points along the plane's Z
// axis (X x Y).
inline bool vnFacesWorkingPlane(const OdGeVector3d& xAxis, const OdGeVector3d& yAxis, const OdGeVector3d& normal) {
  return xAxis.crossProduct(yAxis).isCodirectionalTo(normal, OdGeContext::gTol);
}
