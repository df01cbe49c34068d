#pragma once
// What the viewport and the model view tile share beyond the plot-style rows.
#include "module/VnPropertyPE.h"

// The "Annotation Scale" list: the drawing's scale names as the annotation services give them for the object,
// tagged by position, the one named current (the last such; none when no name is).
CVnVariant vnAnnotationScaleNames(const OdDbObjectId& object, const CVnString& current);
