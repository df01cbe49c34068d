/*
 * Maps the two mode values of a single-line text to one tag and back, and moves the text from one
 * justification to another. A tag is an index into kVnTextJustify, and the choice list is filled
 * from that same table, so list and lookup agree. The writer compares the current and chosen
 * entries, refuses what it must, then moves points before it changes modes.
 */
#include "text/VnTextJustify.h"

#include "DbDatabase.h"
#include "DbText.h"
#include "VnAnnotationContext.h"

// The order is fixed: kVnJustifyAligned (3) and kVnJustifyFit (5) are indexes into this table.
const VnTextJustify kVnTextJustify[15] = {
    {"Left", 0, 0},        {"Center", 1, 0},        {"Right", 2, 0},         {"Aligned", 3, 0},
    {"Middle", 4, 0},      {"Fit", 5, 0},           {"Top Left", 0, 3},      {"Top Center", 1, 3},
    {"Top Right", 2, 3},   {"Middle Left", 0, 2},   {"Middle Center", 1, 2}, {"Middle Right", 2, 2},
    {"Bottom Left", 0, 1}, {"Bottom Center", 1, 1}, {"Bottom Right", 2, 1},
};

int vnJustifyTag(int horizontal, int vertical) {
  for (int t = 0; t < 15; ++t)
    if (kVnTextJustify[t].horizontal == horizontal && kVnTextJustify[t].vertical == vertical) return t;
  return kVnJustifyLeft;
}

namespace {
// The fifteen entries as a value list, the tag being the row.
struct JustifyChoices {
  VnChoice entries[15];
  VnChoiceList list;
  JustifyChoices() : list{entries, 15, {}} {
    for (int t = 0; t < 15; ++t) entries[t] = VnChoice{kVnTextJustify[t].key, t};
  }
};
const JustifyChoices kJustifyChoices;
}  // namespace

CVnVariant vnJustifyList(int horizontal, int vertical) {
  return vnChoiceList(kJustifyChoices.list, vnJustifyTag(horizontal, vertical));
}

int vnWriteJustify(OdDbText* t, int tag, OdDbDatabase* db) {
  if (tag < 0 || tag > 14) return kVnSetRefused;
  const VnTextJustify& row = kVnTextJustify[tag];
  // Read before any write, because the steps below need the old justification after the modes have
  // changed.
  CVnVariantCollection current = vnJustifyList(t->horizontalMode(), t->verticalMode()).GetCollection();
  CVnString currentText = current.GetAt(current.GetCurrentIndex()).GetValue().GetString();
  CVnString chosenText = vnTr("property_values", row.key);
  auto is = [](const CVnString& text, const char* key) { return text == vnTr("property_values", key); };
  if (t->horizontalMode() == row.horizontal && t->verticalMode() == row.vertical) return kVnSetOk;
  bool stretched = is(chosenText, "Aligned") || is(chosenText, "Fit");
  // Decided before anything is written, so a refusal leaves the text as it was.
  if (stretched && CVnObjectAnnotationContext::IsAnnotative(t->objectId(), nullptr)) return kVnSetRefused;

  bool fromAligned = is(currentText, "Aligned"), fromFit = is(currentText, "Fit");
  if (fromAligned) {
    // The text keeps the height it has.
    t->setRotation(0.0);
  } else if (fromFit) {
    t->setRotation(0.0);
    t->setWidthFactor(1.0);
  }
  // Left is placed by its position, so the old anchor is copied there. Aligned and Fit texts
  // already start at their position.
  if (is(chosenText, "Left") && !fromAligned && !fromFit) t->setPosition(t->alignmentPoint());
  if (stretched) {
    OdGePoint3dArray corners;
    t->getBoundingPoints(corners);
    OdGePoint3d end = t->position();
    // The end point takes just x from the second bounding point: position (2, 3) and a corner at x
    // = 12 give (12, 3). With fewer points it equals the position.
    if (corners.size() > 1) end.x = corners[1].x;
    t->setAlignmentPoint(end);
    t->setHorizontalMode(static_cast<OdDb::TextHorzMode>(row.horizontal));
    t->setVerticalMode(OdDb::kTextBase);
    t->adjustAlignment(db);
    return kVnSetOk;
  }
  // Leaving Left, the alignment point takes over as anchor and must first receive the position.
  if (is(currentText, "Left")) t->setAlignmentPoint(t->position());
  t->setHorizontalMode(static_cast<OdDb::TextHorzMode>(row.horizontal));
  t->setVerticalMode(static_cast<OdDb::TextVertMode>(row.vertical));
  return kVnSetOk;
}
