/*
 * Defines the enabled/disabled list and the segment-width rows that polyline property tables
 * share.
 */
#include "polylines/VnPolylineRows.h"

namespace {
const VnChoice kEnabledDisabledEntries[] = {{"Enabled", 1}, {"Disabled", 0}};
}
// Row tables take this list by address, so it has to stay one object with external linkage.
const VnChoiceList kVnEnabledDisabled = vnChoices(kEnabledDisabledEntries);

// The vertex start-width or end-width GUID tells the two rows apart beyond name and icon.
VnRow vnSegmentWidthRow(bool start, VnGetMethod get, VnSetMethod set) {
  if (start)
    return vnRow("Geometry", "Start segment width", get, set, L":/Geometry/Geometry_StartSegmentWidth.png")
        .typed(kVnTypeUnspecified, CVnPropertyType::kVertexStartWidthGUID);
  return vnRow("Geometry", "End segment width", get, set, L":/Geometry/Geometry_EndSegmentWidth.png")
      .typed(kVnTypeUnspecified, CVnPropertyType::kVertexEndWidthGUID);
}
