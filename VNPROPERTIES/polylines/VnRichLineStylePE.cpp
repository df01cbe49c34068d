/*
 * Builds the row table through which a multiline style shows its flags, fill color, angles, name
 * and per-element lists. Each row pairs a label with a getter that reads the style when a value is
 * asked for; no row is given a setter, and plain marks it untranslated and sets its value type.
 * The three element lists share one walk, elementList, and differ only in the lambda that turns an
 * Element into a value.
 */
#include "polylines/VnRichLineStylePE.h"

#include "DbLinetypeTableRecord.h"

namespace {
using R = OdDbMlineStyle;

VnRow plain(const VnRow& r, int type) {
  return r.typed(type).flagged(kVnRowUntranslated);
}

// The flag's getter is a template argument, so each flag gets a function of its own that can in
// turn be a template argument of vnComputedRow.
template <bool (R::*Get)() const>
CVnVariant yesNo(const R* style) {
  return CVnVariant(vnYesNoText((style->*Get)()));
}

// The stored fill color counts only while filling is on; an unfilled style shows a color of method
// kNone instead.
CVnVariant displayColor(const R* style) {
  return CVnVariant(style->filled() ? style->fillColor() : OdCmColor(OdCmEntityColor::kNone));
}

struct Element {
  int index;
  double offset;
  OdCmColor color;
  OdDbObjectId linetype;
};

// The lists run from the last element to the first, each entry tagged with its element's index; they carry
// data, so no entry is made current.
template <class Entry>
CVnVariant elementList(const R* style, Entry entry) {
  CVnVariantCollection list;
  for (int i = style->numElements() - 1; i >= 0; --i) {
    Element e{i, 0.0, OdCmColor(), OdDbObjectId()};
    style->getElementAt(i, e.offset, e.color, e.linetype);
    CVnVariant value = entry(e);
    // Skipping an entry leaves the other tags alone: if element 1 of three gives an empty value,
    // the list holds tags 2 and 0, so a position in the list is not an element index.
    if (!value.IsEmpty()) list.Add(value, CVnVariant(i));
  }
  return CVnVariant(std::move(list));
}

CVnVariant offsets(const R* style) {
  return elementList(style, [](const Element& e) { return CVnVariant(e.offset, true); });
}
CVnVariant colors(const R* style) {
  return elementList(style, [](const Element& e) { return CVnVariant(e.color); });
}
// An element whose linetype is null or does not open has no entry.
CVnVariant linetypeNames(const R* style) {
  return elementList(style, [](const Element& e) {
    if (e.linetype.isNull()) return CVnVariant();
    OdDbLinetypeTableRecordPtr lt = OdDbLinetypeTableRecord::cast(e.linetype.openObject(OdDb::kForRead).get());
    return lt.isNull() ? CVnVariant() : CVnVariant(CVnString(lt->getName()));
  });
}

// The value is the yes/no text rather than a boolean, hence the string type.
template <bool (R::*Get)() const>
VnRow flagRow(const char* name) {
  return plain(vnComputedRow<R, yesNo<Get>>("General", name, nullptr), kVnTypeString);
}

const VnRow kRows[] = {
    flagRow<&R::showMiters>("Show junctions"),
    plain(vnComputedRow<R, displayColor>("General", "Color", nullptr), kVnTypeColor),
    plain(vnDoubleRow<R, &R::startAngle, nullptr>("General", "Angle start", nullptr), kVnTypeDouble),
    plain(vnDoubleRow<R, &R::endAngle, nullptr>("General", "Angle end", nullptr), kVnTypeDouble),
    flagRow<&R::startRoundCap>("Start external arc"),
    flagRow<&R::endRoundCap>("End external arc"),
    flagRow<&R::startInnerArcs>("Start internal arc"),
    flagRow<&R::endInnerArcs>("End internal arc"),
    flagRow<&R::startSquareCap>("Start line"),
    flagRow<&R::endSquareCap>("End line"),
    plain(vnComputedRow<R, offsets>("General", "LineOffset", nullptr), kVnTypeCollection),
    plain(vnComputedRow<R, colors>("General", "LineColor", nullptr), kVnTypeCollection),
    plain(vnComputedRow<R, linetypeNames>("General", "LineStyleName", nullptr), kVnTypeCollection),
    plain(vnStringRow<R, &R::name, nullptr>("General", "RichLineStyleName", nullptr), kVnTypeString),
};
}  // namespace

VnRowTable CVnRichLineStylePE::rows() {
  return vnRows(kRows);
}
