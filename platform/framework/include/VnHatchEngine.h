#pragma once
// The host's hatch engine: boundary edges as drawing objects.
#include "DbPolyline.h"
#include "GeCurve2d.h"
#include "VnPropertyFramework.h"

class VN_FRAMEWORK_API CVnHatchEngine {
 public:
  // One lightweight polyline per edge in the plane of the normal, in edge order: a line as its two ends, an arc
  // as its ends and bulged pieces of at most a quarter turn. Each polyline starts where the one before ended, so
  // the joints repeat. An edge of another kind raises OdError(eNotImplemented).
  static void EdgesToDbSegments(const OdArray<OdGeCurve2d*>& edges, const OdGeVector3d& normal,
                                OdArray<OdRxObjectPtr>& segments);
};
