/*
 * Turns the scale names known for an object into a variant list in one pass, each entry's tag
 * equal to its index.
 */
#include "views/VnViewRows.h"

#include "VnAnnotationContext.h"

CVnVariant vnAnnotationScaleNames(const OdDbObjectId& object, const CVnString& current) {
  CVnVariantCollection list;
  list.SetCurrentIndex(-1);
  const OdArray<CVnString> names = CVnObjectAnnotationContext(object).GetScales(0);
  for (unsigned i = 0; i < names.size(); ++i) {
    if (names[i] == current) list.SetCurrentIndex(static_cast<int>(i));
    list.Add(CVnVariant(names[i]), CVnVariant(static_cast<int>(i)));
  }
  return CVnVariant(std::move(list));
}
