/*
 * Prints a dimension's style overrides and annotation data through the shared helpers, and prints
 * nothing for its general part.
 */
#include "dimensions/VnDimOverrides.h"
#include "dimensions/VnDimensionPE.h"

void CVnDimensionInfo::PrintObjectInfo(OdDbObject*, CVnPrintInfoContext&) {}

void CVnDimensionInfo::PrintDimOverrides(OdDbObject* object, CVnPrintInfoContext& context) {
  vnPrintDimOverrides<OdDbDimension>(object, context);
}

void CVnDimensionInfo::PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  vnPrintAnnotationInfo(object, context);
}
