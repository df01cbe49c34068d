#include "VnTextJustify.h"

const VnTextJustify kVnTextJustify[15] = {
    {"Left", 0, 0},          {"Center", 1, 0},        {"Right", 2, 0},          {"Aligned", 3, 0},
    {"Middle", 4, 0},        {"Fit", 5, 0},           {"Top Left", 0, 3},       {"Top Center", 1, 3},
    {"Top Right", 2, 3},     {"Middle Left", 0, 2},   {"Middle Center", 1, 2},  {"Middle Right", 2, 2},
    {"Bottom Left", 0, 1},   {"Bottom Center", 1, 1}, {"Bottom Right", 2, 1},
};

int vnJustifyTag(int horizontal, int vertical) {
  for (int t = 0; t < 15; ++t)
    if (kVnTextJustify[t].horizontal == horizontal && kVnTextJustify[t].vertical == vertical) return t;
  return kVnJustifyLeft;
}

CVnVariant vnJustifyList(int horizontal, int vertical) {
  CVnVariantCollection list;
  for (int t = 0; t < 15; ++t) list.Add(CVnVariant(vnTr("property_values", kVnTextJustify[t].key)), CVnVariant(t));
  list.SetCurrentIndex(vnJustifyTag(horizontal, vertical));
  return CVnVariant(list);
}
