/*
 * Shows a multiline's style, justification and scale, and writes the last two. Both setters check
 * the value first, store it, then write the vertices back in place so that the lines follow the
 * new setting. The style lookup is shared by the style row and the printer, which treat a missing
 * style differently.
 */
#include "polylines/VnMlinePE.h"

#include "DbMlineStyle.h"

OD_RX_DEFINE_MEMBERS(CVnMlinePE, CVnEntityPE, "CVnMlinePE")

namespace {
using T = OdDbMline;

const VnChoice kJustificationEntries[] = {{"Top", Mline::kTop}, {"Zero", Mline::kZero}, {"Bottom", Mline::kBottom}};
const VnChoiceList kJustification = vnChoices(kJustificationEntries);

// Gives null when the id does not open or names an object of another class, so callers test the
// pointer.
OdDbMlineStylePtr styleOf(const T* mline) {
  return OdDbMlineStyle::cast(mline->style().openObject(OdDb::kForRead).get());
}

CVnVariant styleName(const T* mline) {
  OdDbMlineStylePtr style = styleOf(mline);
  // The row falls back to the name "Standard" when there is no style to read, whereas the printer
  // leaves its style line out.
  return CVnVariant(style.isNull() ? CVnString(L"Standard") : CVnString(style->name()));
}

// Writing every vertex back where it is lets the multiline lay out its lines again.
void resetVertices(T* mline) {
  for (int i = 0; i < mline->numVertices(); ++i) mline->moveVertexAt(i, mline->vertexAt(i));
}

int setJustification(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant&) {
  return vnSet<T>(o, value, CVnVariant::kCollectionElement, [&](T* mline) {
    int tag = 0;
    // The tag is checked against the list before the cast below, so a number outside the three
    // entries does not become an enum value.
    if (!vnChosenTag(value, tag) || !kJustification.holds(tag)) return kVnSetRefused;
    mline->setJustification(static_cast<Mline::MlineJustification>(tag));
    // Must follow the new justification: the vertices are laid out again with whatever is stored
    // at that moment.
    resetVertices(mline);
    return kVnSetOk;
  });
}

// Any finite scale, zero and negative ones too.
int setScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant&) {
  return vnSet<T>(o, value, CVnVariant::kDouble, [&](T* mline) {
    if (!vnIsFinite(value)) return kVnSetRefused;
    mline->setScale(value.GetDouble());
    // The justification keeps its value; it is applied again under the new scale before the
    // vertices are written back.
    mline->setJustification(mline->justification());
    resetVertices(mline);
    return kVnSetOk;
  });
}

// The justification and scale rows pass no setter to their templates and get one from writtenBy,
// because a plain SDK setter would leave out the vertex reset.
const VnRow kRows[] = {
    vnComputedRow<T, styleName>("Misc", "RLineStyle", L":/Misc/Misc_MLineStyle.png"),
    vnChoiceRow<T, &T::justification, nullptr, &kJustification>("Misc", "RLine justification",
                                                                L":/Misc/Misc_MLineJustification.png")
        .writtenBy(setJustification),
    vnDoubleRow<T, &T::scale, nullptr, VnRange::kAny, VnDouble::kScale>("Misc", "RLine scale",
                                                                        L":/Misc/Misc_MLineScale.png")
        .writtenBy(setScale),
};
}  // namespace

VnRowTable CVnMlinePE::rows() {
  return vnRows(kRows);
}

CVnString CVnMlineInfo::GetClassName(OdDbObject*) {
  return CVnString(L"RICHLINE");
}

void CVnMlineInfo::printBody(OdDbMline* mline, VnPrintOut& out) {
  static const char* const kJustificationTexts[] = {"Top", "Zero", "Bottom"};
  const int j = mline->justification();
  // A value outside 0 to 2 prints an empty text instead of reading past the label table.
  out.text("Justification", j >= 0 && j <= 2 ? vnTr("info_values", kJustificationTexts[j]) : CVnString());
  out.scale("Scale", mline->scale());
  // A style that does not open shows no line.
  if (!mline->style().isNull())
    if (OdDbMlineStylePtr style = styleOf(mline); !style.isNull()) out.text("TextStyle", CVnString(style->name()));
  for (int i = 0; i < mline->numVertices(); ++i) out.numberedPoint("Vertex %1", i, mline->vertexAt(i));
}
