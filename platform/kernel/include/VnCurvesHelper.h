#pragma once
// The kernel's dimension association.
#include "DbEntity.h"
#include "VnKernel.h"

class VN_KERNEL_API VnCurvesHelper {
 public:
  // Whether the dimension is associated with the geometry it measures: its extension dictionary holds an
  // "ACAD_DIMASSOC" entry.
  static bool IsDimensionAssociated(const OdDbEntityPtr& dimension);
};
