#pragma once
// The nine places of a text in its box, top left (1) to bottom right (9), as multiline texts and table cells
// offer them.
#include "module/VnPropertyPE.h"

extern const VnChoiceList kVnJustify;
