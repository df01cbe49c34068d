/*
 * Reads and writes attribute and dimension settings for callers holding raw object pointers, each
 * setter testing pointer, then write access, then value before it changes anything.
 */
#include "VnDbExtension.h"

#include <cmath>

#include "DbAttributeDefinition.h"

double DbExtension::GetMTextAttributeWidth(const OdDbAttributeDefinition* attdef) const {
  return attdef ? attdef->mtextAttributeWidth() : 0.0;
}

OdResult DbExtension::SetMTextAttributeWidth(OdDbAttributeDefinition* attdef, double width) {
  if (!attdef) return eNullPtr;
  if (!attdef->isWriteEnabled()) return eNotOpenForWrite;
  // NaN < 0.0 is false, so the range test alone would let NaN through; a width of 0 is accepted.
  if (!std::isfinite(width) || width < 0.0) return eInvalidInput;
  attdef->setMTextAttributeWidth(width);
  return eOk;
}

OdResult DbExtension::SetRadialExtArcOn(OdDbRadialDimension* dim, bool on) {
  if (!dim) return eNullPtr;
  if (!dim->isWriteEnabled()) return eNotOpenForWrite;
  dim->setExtArcOn(on);
  return eOk;
}

OdResult vnDiametricDimensionSetExtArcOn(OdDbDiametricDimension* dim, bool on) {
  if (!dim) return eNullPtr;
  if (!dim->isWriteEnabled()) return eNotOpenForWrite;
  dim->setExtArcOn(on);
  return eOk;
}

DbExtension* GetVnDbExtension() {
  static DbExtension extension;
  return &extension;
}
