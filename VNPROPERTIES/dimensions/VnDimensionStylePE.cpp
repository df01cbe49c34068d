/*
 * Shows a dimension style record as a flat run of rows under the one category General, none with a
 * write method. CVnDimensionStylePE::rows hands out kRows, where each row carries a getter: a
 * shared vnframe or vndim one bound to an accessor of the record, or one from here for values that
 * must be worked out, such as arrowheads, yes/no answers and tolerance codes. Three rows draw on
 * one reading of DIMPOST per request. The arrow and fixed-length getters keep their last element
 * between calls, so its key has to cover everything the element shows.
 */
#include "dimensions/VnDimensionStylePE.h"

#include "DmUtil.h"
#include "dimensions/VnDimensionRows.h"
#include "module/VnColorRows.h"

namespace {
using R = OdDbDimStyleTableRecord;

// The arrowheads by the names the SDK gives them, without the block names' underscore; the closed filled one
// has none. A name outside the list is 21.
const wchar_t* const kArrowNames[] = {L"",          L"ClosedBlank", L"Closed",      L"Dot",      L"ArchTick",
                                      L"Oblique",   L"Open",        L"Origin",      L"Origin2",  L"Open90",
                                      L"Open30",    L"DotSmall",    L"DotBlank",    L"Small",    L"BoxBlank",
                                      L"BoxFilled", L"DatumBlank",  L"DatumFilled", L"Integral", L"None"};
// The list above has 20 entries, indexes 0 to 19, so 21 cannot be taken for one of them. The index
// goes out as the element's tag, so a changed order in the list changes the tags. This numbering
// is separate from that of kVnArrowBlockNames, whose custom entry is 20.
constexpr int kOtherArrow = 21;

// The value an element row showed last, kept with what it was made of: a palette of the same style, or of styles
// with the same arrows, shows the same element again without making it.
struct KeptElement {
  // The arrow name the element was made from. It is compared with regard to case, so another
  // spelling remakes the element.
  OdString text;
  // Empty until the first element is made. getArrow tests this before the key, since a fresh key
  // is an empty string and would match an empty name.
  CVnVariant value;
};

// Gives the arrow's name as the element's text and its place in kArrowNames as the tag: "Dot"
// gives 3, "None" gives 19. The statics belong to one instantiation, so the start, end and leader
// arrow rows each keep their own last element and do not push one another out.
template <auto Get>
CVnVariant getArrow(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<R>(o, [](R* r) {
    // No block: the closed filled arrowhead.
    static const CVnVariant closedFilled(CVnVariantCollectionElement(CVnVariant(CVnString()), CVnVariant(0)));
    const OdDbObjectId id = (r->*Get)();
    // A null id is answered before the name is asked for, with tag 0, the place of the closed
    // filled arrowhead in the list.
    if (id.isNull()) return closedFilled;
    static KeptElement kept;
    const OdString name = OdDmUtil::arrowName(id);
    // The index follows from the name alone.
    if (!kept.value.IsEmpty() && kept.text == name) return kept.value;
    int index = kOtherArrow;
    // The comparison ignores case, so "DOT" also ends at 3. Without a match the index stays at 21.
    for (int i = 0; i < static_cast<int>(sizeof kArrowNames / sizeof kArrowNames[0]); ++i)
      if (name.iCompare(kArrowNames[i]) == 0) {
        index = i;
        break;
      }
    // Key and value are replaced together, so the key cannot describe an older element. The
    // element shows the SDK's spelling of the name, not the list's.
    kept = KeptElement{name, CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(name)), CVnVariant(index)))};
    return kept.value;
  });
}

// Turns a yes/no test of the record into text. The test is a template argument, so each row gets a
// plain function that fits the row table without any state; another yes/no row needs only a bool
// function of the record.
template <bool (*F)(const R*)>
CVnVariant getYes(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<R>(o, [](R* r) { return CVnVariant(vnYesNoText(F(r))); });
}
// DIMPOST, read once per request for the three rows that show it or look into it. Alternate units go below the
// primary ones when it holds the line break "\\X".
struct Post {
  // The whole DIMPOST with its markers; nothing is split off at "<>".
  CVnString text;
  bool breaks = false;
};
// Takes a plain object and casts it itself: one that is no dimension style gives an empty text
// without a break.
Post readPost(const OdDbObject* o) {
  const R* r = vnAs<R>(o);
  if (!r) return Post();
  Post post{vnKeptText<&R::dimpost>(r->dimpost())};
  const std::wstring& t = post.text.str();
  // Each character is compared with the one before it, so the loop starts at 1 and a text of no or
  // one character does not enter it. In <>\X[] the backslash is at 2 and the X at 3, so i = 3 sets
  // breaks, which also ends the loop. A lower-case x does not count.
  for (size_t i = 1; i < t.size() && !post.breaks; ++i) post.breaks = t[i - 1] == L'\\' && t[i] == L'X';
  return post;
}
// The row named a prefix gets the full text from here, unlike vndim::getPost, which cuts out one
// part.
CVnVariant getPost(const R* r) {
  return CVnVariant(vnOncePerRequest<readPost>(r).text);
}
bool belowPrimary(const R* r) {
  return vnOncePerRequest<readPost>(r).breaks;
}
// The exact opposite of belowPrimary, so of the two placement rows one says yes and the other no,
// whether or not alternate units are switched on.
bool afterPrimary(const R* r) {
  return !belowPrimary(r);
}
bool altOn(const R* r) {
  return r->dimalt();
}
bool tixOn(const R* r) {
  return r->dimtix();
}
bool soxdOn(const R* r) {
  return r->dimsoxd();
}
// The row of the dimension lines between the extension lines reads DIMUPT, the text placement DIMTOFL.
bool uptOn(const R* r) {
  return r->dimupt();
}
bool toflOn(const R* r) {
  return r->dimtofl();
}
// A negative DIMLFAC limits the factor to dimensions in a layout. The sign is read here, while the
// scale factor row shows the stored value unchanged: -2.0 gives yes here and -2.0 there. Zero
// counts as no.
bool lfacNegative(const R* r) {
  return r->dimlfac() < 0.0;
}
bool sd1On(const R* r) {
  return r->dimsd1();
}
bool sd2On(const R* r) {
  return r->dimsd2();
}
bool se1On(const R* r) {
  return r->dimse1();
}
bool se2On(const R* r) {
  return r->dimse2();
}
// The sign of DIMGAP is a flag: a negative gap puts a frame around the text. A gap of -0.09 gives
// yes here, and the offset row still shows -0.09. getToleranceMethod makes the same test for its
// code 4, so the two must change together.
bool gapNegative(const R* r) {
  return r->dimgap() < 0.0;
}

// A null id shows no record.
template <auto Get>
CVnVariant getRecordId(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // An unset line type or text style comes back as an empty variant, not as a null id, so a reader
  // of these rows has to accept an empty value although they are typed as object ids.
  return vnGet<R>(o, [](R* r) { return (r->*Get)().isNull() ? CVnVariant() : CVnVariant((r->*Get)()); });
}

// Packs two variables into one element: the text tells whether DIMFXLON is on, the tag carries
// DIMFXL. The length goes out while the switch is off too: off with 1.0 stored gives the text for
// no with tag 1.0.
CVnVariant getFixedLength(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<R>(o, [](R* r) {
    struct Kept {
      CVnString text;
      double length = 0.0;
      CVnVariant value;
    };
    static Kept kept;
    const CVnString text = vnYesNoText(r->dimfxlon());
    const double length = r->dimfxl();
    // Both parts belong to the key: flipping the switch alone or changing the length alone must
    // remake the element. The emptiness test covers the first call, when text and length still
    // hold their defaults.
    if (kept.value.IsEmpty() || kept.text != text || !vnSameBits(&kept.length, &length, 1))
      kept = Kept{text, length, CVnVariant(CVnVariantCollectionElement(CVnVariant(text), CVnVariant(length, true)))};
    return kept.value;
  });
}

// 0 none, 1 the drawing's background, 2 the fill colour; any other mode shows none.
CVnVariant getFill(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // The stored fill colour is read in mode 2 only, so a colour left over in a style whose mode is
  // 0 does not show.
  return vnGet<R>(o, [](R* r) {
    switch (r->dimtfill()) {
      case 1:
        return CVnVariant(OdCmColor(OdCmEntityColor::kForeground));
      case 2:
        return CVnVariant(r->dimtfillclr());
      default:
        return CVnVariant(OdCmColor(OdCmEntityColor::kNone));
    }
  });
}

// 1 text inside horizontal, 0 only the text outside horizontal, 2 both aligned with the dimension line.
CVnVariant getAlignment(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // DIMTIH is asked first: with both variables on the code is 1, and DIMTOH counts only while
  // DIMTIH is off. The three alignment rows share this getter and show the same code.
  return vnGet<R>(o, [](R* r) { return CVnVariant(r->dimtih() ? 1 : r->dimtoh() ? 0 : 2); });
}

// 3 limits, 1 symmetrical, 2 deviation, 4 basic, 0 none.
CVnVariant getToleranceMethod(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // The order of the tests decides: limits win over a tolerance, and the frame of a basic
  // dimension is looked for only when both are off. With DIMTOL on, values of 0.1 and 0.1 give 1,
  // and 0.1 and 0.2 give 2; the comparison is exact, so the smallest difference makes a deviation.
  return vnGet<R>(o, [](R* r) {
    if (r->dimlim()) return CVnVariant(3);
    if (r->dimtol()) return CVnVariant(r->dimtp() == r->dimtm() ? 1 : 2);
    return CVnVariant(r->dimgap() < 0.0 ? 4 : 0);
  });
}

// Fixes what the rows of this table have in common: the category, no set method and no icon. The
// type is stated by hand and has to fit what the getter returns, as nothing here checks one
// against the other.
VnRow row(const char* name, VnGetMethod get, int type) {
  return vnRow("General", name, get, nullptr, nullptr).typed(type).flagged(kVnRowUntranslated);
}

// Rows that share a variable show its whole value, not the part their names speak of. A DIMZIN of
// 12, which is 4 for leading plus 8 for trailing zeros, shows as 12 in all four zero rows of the
// linear dimensions, and a reader has to take the bits apart. The same holds for the rows over
// DIMATFIT, DIMTMOVE, DIMARCSYM and DIMSCALE. DIMTFAC appears twice, as the fractional scale and
// as the tolerance scale.
const VnRow kRows[] = {
    row("Start arrow", getArrow<&R::dimblk1>, kVnTypeCollectionElement),
    row("End errow", getArrow<&R::dimblk2>, kVnTypeCollectionElement),
    row("Leader arrow", getArrow<&R::dimldrblk>, kVnTypeCollectionElement),
    row("Arrow Size", vnframe::getDouble<R, &R::dimasz, VnDouble::kDistance>, kVnTypeDouble),
    row("Angular Format", vnframe::getInt<R, &R::dimaunit>, kVnTypeInt32),
    row("Angular Precision", vnframe::getInt<R, &R::dimadec>, kVnTypeInt32),
    row("Angular Hide leading zeros", vnframe::getInt<R, &R::dimazin>, kVnTypeInt32),
    row("Angular Hide trailing zeros", vnframe::getInt<R, &R::dimazin>, kVnTypeInt32),
    row("Arc Before dimension text", vnframe::getInt<R, &R::dimarcsym>, kVnTypeInt32),
    row("Arc Above dimension text", vnframe::getInt<R, &R::dimarcsym>, kVnTypeInt32),
    row("Arc None", vnframe::getInt<R, &R::dimarcsym>, kVnTypeInt32),
    row("Show dual dimensions", getYes<altOn>, kVnTypeString),
    row("Dual Dimensions Format", vnframe::getInt<R, &R::dimaltu>, kVnTypeInt32),
    row("Dual Dimensions Precision", vnframe::getInt<R, &R::dimaltd>, kVnTypeInt32),
    row("Dual Dimensions Multiplier for converting units", vnframe::getDouble<R, &R::dimaltf, VnDouble::kDistance>,
        kVnTypeDouble),
    row("Dual Dimensions Round to the nearest", vnframe::getDouble<R, &R::dimaltrnd, VnDouble::kDistance>,
        kVnTypeDouble),
    row("Dual Dimensions Prefix", vnframe::getString<R, &R::dimapost>, kVnTypeString),
    row("Dual Dimensions Suffix", vnframe::getString<R, &R::dimapost>, kVnTypeString),
    row("Dual Dimensions Hide leading zeros", vnframe::getInt<R, &R::dimaltz>, kVnTypeInt32),
    row("Dual Dimensions Hide trailing zeros", vnframe::getInt<R, &R::dimaltz>, kVnTypeInt32),
    row("Dual Dimensions Hide zeros feet", vnframe::getInt<R, &R::dimaltz>, kVnTypeInt32),
    row("Dual Dimensions Hide zeros inches", vnframe::getInt<R, &R::dimaltz>, kVnTypeInt32),
    row("Dual Dimensions After primary units", getYes<afterPrimary>, kVnTypeString),
    row("Dual Dimensions Below primary units", getYes<belowPrimary>, kVnTypeString),
    row("FitDimensionsGeometryAutomatic", vnframe::getInt<R, &R::dimatfit>, kVnTypeInt32),
    row("FitDimensionsGeometryArrows", vnframe::getInt<R, &R::dimatfit>, kVnTypeInt32),
    row("FitDimensionsGeometryText", vnframe::getInt<R, &R::dimatfit>, kVnTypeInt32),
    row("Fit DimensionsGeometryTextAndArrows", vnframe::getInt<R, &R::dimatfit>, kVnTypeInt32),
    row("FitDimensionsGeometryKeepTextBetweenExtensionLines", getYes<tixOn>, kVnTypeString),
    row("FitDimensionsGeometryHideArrows", getYes<soxdOn>, kVnTypeString),
    row("FitTextAboveTheDimensionLineWithLeader", vnframe::getInt<R, &R::dimtmove>, kVnTypeInt32),
    row("FitTextAboveTheDimensionLineWithoutLeader", vnframe::getInt<R, &R::dimtmove>, kVnTypeInt32),
    row("FitTextNextToTheDimensionLine", vnframe::getInt<R, &R::dimtmove>, kVnTypeInt32),
    row("FitScaleFactor", vnframe::getDouble<R, &R::dimscale, VnDouble::kDistance>, kVnTypeDouble),
    row("FitScaleDimensionsAccordingToSheet", vnframe::getDouble<R, &R::dimscale, VnDouble::kDistance>, kVnTypeDouble),
    row("FitDimensionLinesBetweenExtensionLines", getYes<uptOn>, kVnTypeString),
    row("FitSpecifyTextPlacement", getYes<toflOn>, kVnTypeString),
    row("LinearDimensionsFormat", vnframe::getInt<R, &R::dimlunit>, kVnTypeInt32),
    row("LinearDimensionsPrecision", vnframe::getInt<R, &R::dimdec>, kVnTypeInt32),
    row("LinearDimensionsFractionalDisplay", vnframe::getInt<R, &R::dimfrac>, kVnTypeInt32),
    row("LinearDimensionsDecimalSeparator", vndim::getSeparator<R, &R::dimdsep>, kVnTypeString),
    row("LinearDimensionsRoundToTheNearest", vnframe::getDouble<R, &R::dimrnd, VnDouble::kDistance>, kVnTypeDouble),
    row("Linear Dimensions Prefix", vnframe::getComputed<R, getPost>, kVnTypeString),
    row("LinearDimensionsScaleFactor", vnframe::getDouble<R, &R::dimlfac, VnDouble::kDistance>, kVnTypeDouble),
    row("LinearDimensionsFollowSheet", getYes<lfacNegative>, kVnTypeString),
    row("Linear Dimensions Hide leading zeros", vnframe::getInt<R, &R::dimzin>, kVnTypeInt32),
    row("Linear Dimensions Hide trailing zeros", vnframe::getInt<R, &R::dimzin>, kVnTypeInt32),
    row("Linear Dimensions Hide zeros feet", vnframe::getInt<R, &R::dimzin>, kVnTypeInt32),
    row("Linear Dimensions Hide zeros inches", vnframe::getInt<R, &R::dimzin>, kVnTypeInt32),
    row("LineDimensionsStyle", getRecordId<&R::dimltype>, kVnTypeObjectId),
    row("LineDimensionsWeight", vnframe::getInt<R, &R::dimlwd>, kVnTypeInt32),
    row("LineDimensionsColor", vnframe::getColor<R, &R::dimclrd>, kVnTypeColor),
    row("LineDimensionsOffset", vnframe::getDouble<R, &R::dimdli, VnDouble::kDistance>, kVnTypeDouble),
    row("LineDimensionsDistStartArrow", vnframe::getDouble<R, &R::dimdle, VnDouble::kDistance>, kVnTypeDouble),
    row("LineDimensionsSuppressDimLine1", getYes<sd1On>, kVnTypeString),
    row("LineDimensionsSuppressDimLine2", getYes<sd2On>, kVnTypeString),
    row("ExtLineDimensionsLine1", getRecordId<&R::dimltex1>, kVnTypeObjectId),
    row("ExtLineDimensionsLine2", getRecordId<&R::dimltex2>, kVnTypeObjectId),
    row("ExtLineDimensionsWeight", vnframe::getInt<R, &R::dimlwe>, kVnTypeInt32),
    row("ExtLineDimensionsColor", vnframe::getColor<R, &R::dimclre>, kVnTypeColor),
    row("ExtLineDimensionsOffset", vnframe::getDouble<R, &R::dimexo, VnDouble::kDistance>, kVnTypeDouble),
    row("ExtLineDimensionsDistPastDimLines", vnframe::getDouble<R, &R::dimexe, VnDouble::kDistance>, kVnTypeDouble),
    row("ExtLineDimensionsSuppressExtLine1", getYes<se1On>, kVnTypeString),
    row("ExtLineDimensionsSuppressExtLine2", getYes<se2On>, kVnTypeString),
    row("ExtLineDimensionsOffsetFixedLength_Length", getFixedLength, kVnTypeCollectionElement),
    row("CenterMarkDisplay", vnframe::getDouble<R, &R::dimcen, VnDouble::kDistance>, kVnTypeDouble),
    row("RadiusDimensionJog", vnframe::getDouble<R, &R::dimjogang, VnDouble::kDistance>, kVnTypeDouble),
    row("TextDimensionTextStyle", getRecordId<&R::dimtxsty>, kVnTypeObjectId),
    row("TextDimensionTextColor", vnframe::getColor<R, &R::dimclrt>, kVnTypeColor),
    row("TextDimensionTextFill", getFill, kVnTypeColor),
    row("TextDimensionTextHeight", vnframe::getDouble<R, &R::dimtxt, VnDouble::kDistance>, kVnTypeDouble),
    row("TextDimensionTextFractionalScale", vnframe::getDouble<R, &R::dimtfac, VnDouble::kDistance>, kVnTypeDouble),
    row("TextDimensionTextFrameDimensionText", getYes<gapNegative>, kVnTypeString),
    row("TextDimensionTextHorizontalPostion", vnframe::getInt<R, &R::dimjust>, kVnTypeInt32),
    row("TextDimensionTextVerticalPostion", vnframe::getInt<R, &R::dimtad>, kVnTypeInt32),
    row("TextDimensionTextOffsetFromDimLine", vnframe::getDouble<R, &R::dimgap, VnDouble::kDistance>, kVnTypeDouble),
    row("TextDimensionTextAlignmentUseISOStandard", getAlignment, kVnTypeInt32),
    row("TextDimensionTextAlignmentAlignHorizontally", getAlignment, kVnTypeInt32),
    row("TextDimensionTextAlignmentAlignWithWimensionLines", getAlignment, kVnTypeInt32),
    row("ToleranceSettingsCalculation", getToleranceMethod, kVnTypeInt32),
    row("ToleranceSettingsPrecision", vnframe::getInt<R, &R::dimtdec>, kVnTypeInt32),
    row("ToleranceSettingsMaximumValue", vnframe::getDouble<R, &R::dimtp, VnDouble::kDistance>, kVnTypeDouble),
    row("ToleranceSettingsMinimumValue", vnframe::getDouble<R, &R::dimtm, VnDouble::kDistance>, kVnTypeDouble),
    row("ToleranceSettingsScale", vnframe::getDouble<R, &R::dimtfac, VnDouble::kDistance>, kVnTypeDouble),
    row("ToleranceSettingsVerticalTextJustification", vnframe::getInt<R, &R::dimtolj>, kVnTypeInt32),
    row("ToleranceSettingsHideLeadingZeroes", vnframe::getInt<R, &R::dimtzin>, kVnTypeInt32),
    row("ToleranceSettingsHideTrailingZeroes", vnframe::getInt<R, &R::dimtzin>, kVnTypeInt32),
    row("ToleranceSettingsHideZeroFeet", vnframe::getInt<R, &R::dimtzin>, kVnTypeInt32),
    row("ToleranceSettingsHideZeroInches", vnframe::getInt<R, &R::dimtzin>, kVnTypeInt32),
    row("ToleranceSettingsDualDimPrecision", vnframe::getInt<R, &R::dimalttd>, kVnTypeInt32),
    row("ToleranceSettingsDualDimHideLeadingZeroes", vnframe::getInt<R, &R::dimalttz>, kVnTypeInt32),
    row("ToleranceSettingsDualDimHideTrailingZeroes", vnframe::getInt<R, &R::dimalttz>, kVnTypeInt32),
    row("ToleranceSettingsDualDimHideZeroFeet", vnframe::getInt<R, &R::dimalttz>, kVnTypeInt32),
    row("ToleranceSettingsDualDimHideZeroInches", vnframe::getInt<R, &R::dimalttz>, kVnTypeInt32),
    row("DimensionStyleName", vnframe::getString<R, &R::getName>, kVnTypeString),
};
}  // namespace

// The table is filled by calls of row() and vnRow(), so it must not be asked for from another
// file's static initialisation, which may run before this one's.
VnRowTable CVnDimensionStylePE::rows() {
  return vnRows(kRows);
}
