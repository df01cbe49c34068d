/*
 * Presents a table style as read-only rows of the "General" group. Most getters hand a small
 * lambda to perCellStyle, which walks the cell styles in the order getCellStyles gives and lets
 * the lambda decide what each one adds to the collection. Entries carry no cell style name; in
 * most lists the tag, the cell style's index, is the link back to it. Flow direction and name
 * belong to the style as a whole and bypass that walk. kRows ties the getters to their row names
 * through plain, and rows() hands that table out.
 */
#include "tables/VnTableStylePE.h"

#include <utility>

#include "DbTextStyleTableRecord.h"
#include "VnUtils.h"

namespace {
using S = OdDbTableStyle;

// A list over the style's cell styles, current index 0; add(list, name, index) appends the cell style's entries,
// at most perStyle of them.
template <class F>
CVnVariant perCellStyle(OdDbObject* o, F add, int perStyle = 1) {
  return vnGet<S>(o, [&](S* s) {
    CVnVariantCollection list;
    list.SetCurrentIndex(0);
    OdArray<OdString> names;
    s->getCellStyles(names);
    // Room for the fullest list: three cell styles with six grid lines each ask for 18 places, and
    // a lambda that leaves entries out fills fewer.
    list.Reserve(static_cast<int>(names.size()) * perStyle);
    // The index counts cell styles, not list entries, so it still points at the right cell style
    // after an earlier one added nothing.
    for (unsigned i = 0; i < names.size(); ++i) add(s, list, names[i], static_cast<int>(i));
    return CVnVariant(std::move(list));
  });
}
// A colour the host shows as "None" is left out; only a colour of no colour is shown so, so the others are not
// put into words.
bool shows(const OdCmColor& c) {
  static const CVnString kNone(L"None");
  return !c.isNone() || CVnUtils::ColorToDisplayString(c) != kNone;
}

// Tagged by the alignment's place, not by the cell style.
CVnVariant getAlign(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // Ordered by alignment value, which starts at 1, so the text for value a stands at a - 1.
  static const char* const kPlaces[] = {"Top Left",     "Top Center",  "Top Right",     "Middle Left", "Middle Center",
                                        "Middle Right", "Bottom Left", "Bottom Center", "Bottom Right"};
  return perCellStyle(o, [](S* s, CVnVariantCollection& list, const OdString& name, int) {
    int a = s->alignment(name);
    // Value 5 gives "Middle Center" with tag 4. A value outside 1 to 9 would index past the texts
    // and adds no entry.
    if (a >= 1 && a <= 9) list.Add(CVnVariant(vnTr("property_values", kPlaces[a - 1])), CVnVariant(a - 1));
  });
}
// Tags can have gaps: when the second of three cell styles has no colour to show, the list holds
// tags 0 and 2.
CVnVariant getBackgroundColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return perCellStyle(o, [](S* s, CVnVariantCollection& list, const OdString& name, int tag) {
    if (shows(s->backgroundColor(name))) list.Add(CVnVariant(s->backgroundColor(name)), CVnVariant(tag));
  });
}
CVnVariant getColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return perCellStyle(o, [](S* s, CVnVariantCollection& list, const OdString& name, int tag) {
    if (shows(s->color(name))) list.Add(CVnVariant(s->color(name)), CVnVariant(tag));
  });
}
CVnVariant getTextHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return perCellStyle(o, [](S* s, CVnVariantCollection& list, const OdString& name, int tag) {
    list.Add(CVnVariant(s->textHeight(name), true), CVnVariant(tag));
  });
}
// A cell style whose text style does not open as a text style record gets no entry, so positions
// in this list need not match cell style indexes.
CVnVariant getTextStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return perCellStyle(o, [](S* s, CVnVariantCollection& list, const OdString& name, int tag) {
    OdDbObjectPtr record = s->textStyle(name).openObject(OdDb::kForRead);
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(record.get());
    if (!style.isNull()) list.Add(CVnVariant(CVnString(style->getName())), CVnVariant(tag));
  });
}
// The margin is a template argument because a row takes a plain getter without room for an extra
// parameter; each margin shown gets its own instantiation.
template <OdDb::CellMargin M>
CVnVariant getMargin(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return perCellStyle(o, [](S* s, CVnVariantCollection& list, const OdString& name, int tag) {
    list.Add(CVnVariant(s->margin(M, name), true), CVnVariant(tag));
  });
}
// Both grid getters walk this array, so its order is the order of the entries within a cell style.
// Its length must agree with the 6 they pass as perStyle.
const OdDb::GridLineType kLines[] = {OdDb::kHorzTop,  OdDb::kHorzInside, OdDb::kHorzBottom,
                                     OdDb::kVertLeft, OdDb::kVertInside, OdDb::kVertRight};
// Up to six entries share one cell style's tag. Since hidden colours are left out, an entry's
// position does not tell which grid line it belongs to.
CVnVariant getGridColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return perCellStyle(
      o,
      [](S* s, CVnVariantCollection& list, const OdString& name, int tag) {
        for (OdDb::GridLineType line : kLines)
          if (shows(s->gridColor(line, name))) list.Add(CVnVariant(s->gridColor(line, name)), CVnVariant(tag));
      },
      6);
}
// No line is skipped here, so positions are fixed at 6 * tag + the line's place in kLines: the
// bottom line of the second cell style stands at 6 * 1 + 2 = 8.
CVnVariant getGridLineWeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return perCellStyle(
      o,
      [](S* s, CVnVariantCollection& list, const OdString& name, int tag) {
        for (OdDb::GridLineType line : kLines)
          list.Add(CVnVariant(static_cast<int>(s->gridLineWeight(line, name))), CVnVariant(tag));
      },
      6);
}
// A list of one entry, the current one. The tags, 1 for "Down" and 0 for "Up", are the same as in
// the table's own direction list.
CVnVariant getDirection(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<S>(o, [](S* s) {
    CVnVariantCollection list;
    list.SetCurrentIndex(0);
    const bool down = s->flowDirection() == OdDb::kTtoB;
    list.Add(CVnVariant(vnTr("property_values", down ? "Down" : "Up")), CVnVariant(down ? 1 : 0));
    return CVnVariant(std::move(list));
  });
}
CVnVariant getName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<S>(o, [](S* s) { return CVnVariant(CVnString(s->getName())); });
}

// Passes neither a setter nor an icon, which is what makes the rows read-only. The type defaults
// to a collection, so only a row with a single value has to name its own.
VnRow plain(const char* name, VnGetMethod get, int type = kVnTypeCollection) {
  return vnRow("General", name, get, nullptr, nullptr).typed(type).flagged(kVnRowUntranslated);
}

// One side stands for each margin pair: the left margin for the horizontal one, the top margin for
// the vertical one.
const VnRow kRows[] = {
    plain("Align", getAlign),
    plain("backgroundColor", getBackgroundColor),
    plain("Color", getColor),
    plain("textHeight", getTextHeight),
    plain("textStyle", getTextStyle),
    plain("horzCellMargin", getMargin<OdDb::kCellMarginLeft>),
    plain("vertCellMargin", getMargin<OdDb::kCellMarginTop>),
    plain("gridColor", getGridColor),
    plain("gridLineWeight", getGridLineWeight),
    plain("Direction", getDirection),
    plain("TableStyleName", getName, kVnTypeString),
};
}  // namespace

VnRowTable CVnTableStylePE::rows() {
  return vnRows(kRows);
}
