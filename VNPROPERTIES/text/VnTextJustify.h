#pragma once
// The fifteen single-line justifications: display key and the two SDK modes, indexed by tag.
#include "DbDatabase.h"
#include "DbText.h"
#include "module/VnPropertyPE.h"

struct VnTextJustify {
  const char* key;  // context "property_values"
  int horizontal;   // OdDb::TextHorzMode
  int vertical;     // OdDb::TextVertMode
};
extern const VnTextJustify kVnTextJustify[15];
constexpr int kVnJustifyLeft = 0, kVnJustifyAligned = 3, kVnJustifyFit = 5;

// The tag of a pair of modes; 0 ("Left") for a pair without a row.
int vnJustifyTag(int horizontal, int vertical);
// The list of the fifteen entries with the current index at the modes' tag.
CVnVariant vnJustifyList(int horizontal, int vertical);

class OdDbText;
// Writes the justification of row tag into a single-line text open for write, keeping its anchor in place;
// db, when given, goes to adjustAlignment. Choosing the current justification writes nothing; every
// refusal comes before the first write.
int vnWriteJustify(OdDbText* text, int tag, OdDbDatabase* db);

// Left on the baseline: the alignment point has no role.
inline bool vnAlignmentPointUnused(const OdDbText* t) {
  return t->horizontalMode() == 0 && t->verticalMode() == 0;
}
// Every justification but left-on-baseline, aligned and fit anchors the text at its alignment point.
inline bool vnPositionAnchored(const OdDbText* t) {
  int h = t->horizontalMode();
  return !(h == 3 || h == 5 || vnAlignmentPointUnused(t));
}
