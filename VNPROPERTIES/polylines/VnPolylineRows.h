#pragma once
// What the polylines share: the linetype-generation list, the segment-width rows, the test that decides whether the
// vertices of a planar one can be edited in the working plane, and the drawing's spline segments a spline fit takes.
#include "DbDatabase.h"
#include "module/VnPropertyPE.h"

// "LineStyleGen": "Enabled" tag 1, "Disabled" tag 0.
extern const VnChoiceList kVnEnabledDisabled;

// "Start segment width" or "End segment width" of the segment that starts at the chosen vertex.
VnRow vnSegmentWidthRow(bool start, VnGetMethod get, VnSetMethod set);

// A planar polyline's vertices are edited in the working plane only while its normal points along the plane's Z
// axis (X x Y).
inline bool vnFacesWorkingPlane(const OdGeVector3d& xAxis, const OdGeVector3d& yAxis, const OdGeVector3d& normal) {
  return xAxis.crossProduct(yAxis).isCodirectionalTo(normal, OdGeContext::gTol);
}

// The spline-segment count of the object's drawing; the SDK's default outside one.
inline short vnSplineSegments(const OdDbObject* object) {
  return object->database() ? object->database()->getSPLINESEGS() : short(8);
}
