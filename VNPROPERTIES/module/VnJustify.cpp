/*
 * Numbers the nine places row by row: 3 * row + column + 1, so Middle Right is 3 + 2 + 1 = 6.
 */
#include "module/VnJustify.h"

namespace {
const VnChoice kJustifyEntries[] = {
    {"Top Left", 1},     {"Top Center", 2},  {"Top Right", 3},     {"Middle Left", 4},  {"Middle Center", 5},
    {"Middle Right", 6}, {"Bottom Left", 7}, {"Bottom Center", 8}, {"Bottom Right", 9},
};
}  // namespace

const VnChoiceList kVnJustify = vnChoices(kJustifyEntries);
