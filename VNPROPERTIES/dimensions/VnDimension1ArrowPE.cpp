/*
 * Supplies the property palette with the rows of a dimension that has one arrowhead. A row joins a
 * getter, an optional setter and sometimes a read-only test. These functions take the dimension as
 * OdDbDimension and read or write its dimension variables directly, with no state of their own.
 * vnLinearRowSet builds the rows for units, tolerance zeros and alternate units for a given
 * dimension class, and it is instantiated here for the linear, arc-length and ordinate classes
 * too. The one-arrow table then picks its rows out of that set by index, so the order inside the
 * set and the order of the two tables' definitions both matter.
 */
#include "dimensions/VnDimension1ArrowPE.h"

#include <cmath>

#include "DbAlignedDimension.h"
#include "DbArcDimension.h"
#include "DbDiametricDimension.h"
#include "DbOrdinateDimension.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DbRotatedDimension.h"
#include "DmUtil.h"
#include "VnDbExtension.h"
#include "dimensions/VnLinearRows.h"
#include "module/VnColorRows.h"

// The parent class is named by hand and has to agree with the base in the class declaration,
// because isKindOf and cast follow this registration and not the C++ inheritance.
OD_RX_DEFINE_MEMBERS(CVnDimension1ArrowPE, CVnDimensionPE, "CVnDimension1ArrowPE")

namespace {
using T = OdDbDimension;
using P = CVnDimension1ArrowPE;
using B = CVnDimensionPE;

// These tags are codes shared by getCenterMark and setCenterMark, not values of DIMCEN, which
// holds a signed size.
const VnChoice kCenterMarkEntries[] = {{"Mark", 0}, {"Line", 1}, {"None", 2}};
const VnChoice kFractionalTypeEntries[] = {{"Horizontal", 0}, {"Diagonal", 1}, {"Not stacked", 2}};
// The tags are DIMLUNIT values and start at 1, so a tag is not the entry's index.
// isFractionalTypeReadOnly relies on 4 and 5 being the architectural and fractional units.
const VnChoice kUnitEntries[] = {
    {"Scientific", 1}, {"Decimal", 2}, {"Engineering", 3}, {"Architectural", 4}, {"Fractional", 5}};
// DIMALTU splits the architectural and fractional formats into stacked (4, 5) and unstacked (6,
// 7), so these tags do not line up with the DIMLUNIT tags beyond 5.
const VnChoice kAltFormatEntries[] = {
    {"Scientific", 1},           {"Decimal", 2},       {"Engineering", 3}, {"Architectural (stacked)", 4},
    {"Fractional (stacked)", 5}, {"Architectural", 6}, {"Fractional", 7}};
const VnChoiceList kCenterMark = vnChoices(kCenterMarkEntries);
// The address of this list, like those of the two after it, is a template argument of the choice
// getters and setters below. The lists therefore have to stay objects with static storage and
// cannot become locals.
const VnChoiceList kFractionalType = vnPositionalChoices(kFractionalTypeEntries);
const VnChoiceList kUnits = vnPositionalChoices(kUnitEntries);
const VnChoiceList kAltFormat = vnPositionalChoices(kAltFormatEntries);

// A centre mark without a size starts from this one.
constexpr double kDefaultCenterMark = 0.09;

constexpr VnRange kPositive = VnRange::kPositive;

// Gives the text of DIMATFIT for a row that is shown but not edited. The rule is used directly as
// an array index, so entry n of the fit list has to be the text for rule n. With a list of four
// entries, rule 3 reads the last one, while 4 or -1 gives an empty text and never touches the
// array.
CVnVariant fitRule(const OdDbDimension* d) {
  int rule = d->dimatfit();
  // A rule the list does not know has no text.
  if (rule < 0 || rule >= static_cast<int>(kVnFitRule.count)) return CVnVariant(CVnString());
  return CVnVariant(vnTr("property_values", kVnFitRule.entries[rule].key));
}

// A jogged radius dimension draws its one arrowhead from DIMBLK1, the others from DIMBLK2.
bool arrowIsFirst(const OdDbDimension* d) {
  return d->isKindOf(OdDbRadialDimensionLarge::desc());
}

// Shows the block of the one arrowhead, chosen by the same arrowIsFirst test that setArrow uses,
// so the row reads back the variable it wrote.
CVnVariant getArrow(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) { return vnArrowList(arrowIsFirst(d) ? d->dimblk1() : d->dimblk2()); });
}

// Resolves the chosen arrowhead to a block and stores it in the variable that this kind of
// dimension draws from. The other variable is left alone.
int setArrow(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* d) {
    OdString name;
    VnArrowChoice choice = vnArrowChoice(v, name);
    // Refusal comes before the first write, so a value that is not an arrowhead leaves the
    // dimension unchanged, DIMSAH included.
    if (choice == VnArrowChoice::kRefused) return kVnSetRefused;
    // DIMBLK1 and DIMBLK2 count only while DIMSAH is on; with it off the drawing takes DIMBLK, and
    // the block stored below would have no effect.
    d->setDimsah(true);
    // Without a block name there is nothing to look up: the stored block ids stay as they are and
    // the call still succeeds.
    if (choice == VnArrowChoice::kNoBlock || name.isEmpty()) return kVnSetOk;
    // The block is looked up in the dimension's own drawing, because an object id is valid only
    // within its database.
    OdDbObjectId block = OdDmUtil::getArrowId(name, d->database());
    if (arrowIsFirst(d))
      d->setDimblk1(block);
    else
      d->setDimblk2(block);
    return kVnSetOk;
  });
}

CVnVariant getCenterMark(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) {
    double c = d->dimcen();
    return vnChoiceList(kCenterMark, c > 0.0 ? 0 : c < 0.0 ? 1 : 2);
  });
}

// Changes the kind and carries the size over. From -0.2, Mark stores 0.2. None stores 0, and a
// later choice of Line then has no size to take up and stores -0.09.
int setCenterMark(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* d) {
    int tag = 0;
    // The tag has to be one of the list's three, since the conditional below would take any other
    // number for None and wipe the size.
    if (!vnChosenTag(v, tag) || !kCenterMark.holds(tag)) return kVnSetRefused;
    // The mark and the line keep the size; none forgets it.
    double size = d->dimcen() == 0.0 ? kDefaultCenterMark : std::fabs(d->dimcen());
    d->setDimcen(tag == 0 ? size : tag == 1 ? -size : 0.0);
    return kVnSetOk;
  });
}

// Shows the magnitude alone, so a centre line stored as -0.09 reads as 0.09 and the user never
// meets the sign.
CVnVariant getCenterMarkSize(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) { return CVnVariant(std::fabs(d->dimcen()), true); });
}

// Takes a size without a sign and puts back the sign already stored: with DIMCEN at -0.09,
// entering 0.2 stores -0.2 and the line stays a line. At DIMCEN 0 the same code would store a
// positive size and so switch a mark on, which is why isCenterMarkSizeReadOnly locks the row in
// that state.
int setCenterMarkSize(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* d) -> int {
    // The range test has to come before the sign is applied. A negative entry that got through
    // would be negated for a line and turn it into a mark.
    if (!vnIsFinite(v) || !vnInRange(v.GetDouble(), kPositive)) return vnRefuse(&kVnMustBePositive);
    // The sign tells mark from line.
    d->setDimcen(d->dimcen() < 0.0 ? -v.GetDouble() : v.GetDouble());
    return kVnSetOk;
  });
}

// Without a centre mark there is no size to edit. Choosing Mark or Line in the CenterMark row
// makes DIMCEN nonzero and unlocks this one. An object that does not come back as a dimension is
// not reported as read-only.
bool isCenterMarkSizeReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const OdDbDimension* d = vnAs<OdDbDimension>(o);
  return d && d->dimcen() == 0.0;
}

// The extension arc flag is not a member of the common dimension class, so the object has to be
// taken as its own class before it can be asked. Whatever is not a radial dimension goes to the
// diametric branch, where vnGet deals with an object of another class.
CVnVariant getExtLine(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  if (o && o->isKindOf(OdDbRadialDimension::desc()))
    return vnGet<OdDbRadialDimension>(o, [](OdDbRadialDimension* d) { return vnChoiceList(kVnOnOff, d->extArcOn()); });
  return vnGet<OdDbDiametricDimension>(o,
                                       [](OdDbDiametricDimension* d) { return vnChoiceList(kVnOnOff, d->extArcOn()); });
}

// The flag is written through the extension service, whose result vnResult turns into the code a
// setter returns. The diametric setter has the same shape but calls a free function instead.
int setRadialExtLine(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbRadialDimension>(o, v, CVnVariant::kCollectionElement, [&](OdDbRadialDimension* d) -> int {
    int tag = 0;
    // Membership in the list is tested because the call below only asks whether the tag is 1; a
    // stray tag such as 5 would otherwise switch the arc off.
    if (!vnChosenTag(v, tag) || !kVnOnOff.holds(tag)) return kVnSetRefused;
    return vnResult(GetVnDbExtension()->SetRadialExtArcOn(d, tag == 1));
  });
}

int setDiametricExtLine(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbDiametricDimension>(o, v, CVnVariant::kCollectionElement, [&](OdDbDiametricDimension* d) -> int {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kVnOnOff.holds(tag)) return kVnSetRefused;
    return vnResult(vnDiametricDimensionSetExtArcOn(d, tag == 1));
  });
}

// Sends the write to the setter of the object's class. A null object and a dimension of any other
// class are refused here, before either typed setter runs.
int setExtLine(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v, const CVnVariant& x) {
  if (o && o->isKindOf(OdDbRadialDimension::desc())) return setRadialExtLine(o, desc, v, x);
  if (o && o->isKindOf(OdDbDiametricDimension::desc())) return setDiametricExtLine(o, desc, v, x);
  return kVnSetRefused;
}

// Written against the common dimension class so that vnKindGet can wrap this one function for each
// dimension class given to vnLinearRowSet. The other unit getters and setters below are shared in
// the same way.
CVnVariant getFractionalType(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& x) {
  return vnframe::getChoice<T, &T::dimfrac, &kFractionalType>(o, desc, x);
}

int setFractionalType(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v, const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimfrac, &kFractionalType>(o, desc, v, x);
}

// The fraction style matters only for units that write fractions, 4 (architectural) and 5
// (fractional). With decimal units, DIMLUNIT 2, the row is locked.
bool isFractionalTypeReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const OdDbDimension* d = vnAs<OdDbDimension>(o);
  return d && d->dimlunit() != 4 && d->dimlunit() != 5;
}

CVnVariant getDimunits(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& x) {
  return vnframe::getChoice<T, &T::dimlunit, &kUnits>(o, desc, x);
}

int setDimunits(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v, const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimlunit, &kUnits>(o, desc, v, x);
}

// The list's texts depend on the unit while its selected tag is DIMDEC, so the same DIMDEC of 2 is
// shown by another sample text under decimal units than under fractional ones. Changing the unit
// row therefore changes what this row displays although DIMDEC is untouched.
CVnVariant getPrecision(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o,
                  [](T* d) { return vnChoiceList(vnPrecisionSamples(vnPrimarySamples(d->dimlunit())), d->dimdec()); });
}

// Names the decimal samples whatever the unit, although the getter shows the samples of the
// present unit. A tag therefore has to mean the same DIMDEC in each sample set.
int setPrecision(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v, const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimdec, &kVnDecimalSamples>(o, desc, v, x);
}

CVnVariant getAltFormat(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& x) {
  return vnframe::getChoice<T, &T::dimaltu, &kAltFormat>(o, desc, x);
}

int setAltFormat(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v, const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimaltu, &kAltFormat>(o, desc, v, x);
}

// Picks the sample texts in two ways. A DIMALTU from 1 to 8 selects them through
// vnAlternateSamples. A value outside that range, such as 0 or 9, falls back on the drawing's
// LUNITS, which is taken as a row number and not as a format, hence the separate function.
CVnVariant getAltPrecision(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) {
    // A dimension outside a drawing has no database to ask for LUNITS, so the condition sends it
    // to the format table even when the format is out of range. Without that test the other branch
    // would call through a null pointer.
    int format = d->dimaltu();
    // A format outside the table takes its row from the drawing's linear units, as a row number.
    VnSamples set = (format >= 1 && format <= 8) || !d->database()
                        ? vnAlternateSamples(format)
                        : vnAlternateSamplesOfRow(static_cast<OdInt16>(d->database()->getLUNITS()));
    return vnChoiceList(vnPrecisionSamples(set), d->dimaltd());
  });
}

// As with setPrecision, the decimal samples stand for every alternate format here, so the tags
// have to be the plain number of places.
int setAltPrecision(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v, const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimaltd, &kVnDecimalSamples>(o, desc, v, x);
}

// Kept apart from the row test because it is the template argument of vnOncePerRequest and takes
// the object alone, while a row's test also receives the property description. The answer is false
// when the object is not a dimension.
bool altUnitsOff(const OdDbObject* o) {
  const OdDbDimension* d = vnAs<OdDbDimension>(o);
  return d && !d->dimalt();
}
// Asked by every alternate-unit row of a palette.
bool isAltRowReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return vnOncePerRequest<altUnitsOff>(o);
}

}  // namespace

// Builds one table per dimension class, with that class's own member pointers in the accessor
// rows. The order of the rows is a contract: the one-arrow table copies them by number. Several
// rows share a variable, for instance the feet and inches rows on DIMZIN, whose leading and
// trailing parts belong to rows of CVnDimensionPE; each names the part it stands for. A row given
// nullptr for its setter, such as Measurement, is only shown.
template <class K>
VnRowTable vnLinearRowSet() {
  // Static, so the rows outlive the call that returns a table of them, and each instantiation
  // keeps its own array. It is filled on the first call.
  static const VnRow kRows[] = {
      vnRow("Text", "Fractional type", vnKindGet<K, getFractionalType>, vnKindSet<K, setFractionalType>,
            L":/Text/Text_FractionalType.png")
          .readOnlyWhen(isFractionalTypeReadOnly),
      vnDoubleRow<K, &K::getMeasurement, nullptr>("Text", "Measurement", L":/Text/Text_Measurement.png"),
      vnDoubleRow<K, &K::dimlfac, &K::setDimlfac, VnRange::kNonZero, VnDouble::kScale, &kVnMustBeNonZero>(
          "Primary UnitSystem", "Dim scale linear", L":/Primary_units/Primary_units_DimScaleLinear.png"),
      vnRow("Primary UnitSystem", "Dim UnitSystem", vnKindGet<K, getDimunits>, vnKindSet<K, setDimunits>,
            L":/Primary_units/Primary_units_AltFormat.png"),
      vnRow("Primary UnitSystem", "Precision", vnKindGet<K, getPrecision>, vnKindSet<K, setPrecision>,
            L":/Primary_units/Primary_units_Precision.png"),
      vnZeroRow<K, &K::dimzin, &K::setDimzin, VnZeroPart::kFeet>("Primary UnitSystem", "Suppress zero feet",
                                                                 L":/Primary_units/Primary_units_SuppressZeroFeet.png"),
      vnZeroRow<K, &K::dimzin, &K::setDimzin, VnZeroPart::kInches>(
          "Primary UnitSystem", "Suppress zero inches", L":/Primary_units/Primary_units_SuppressZeroInches.png"),
      vnZeroRow<K, &K::dimtzin, &K::setDimtzin, VnZeroPart::kFeet>("Tolerance", "Tolerance suppress zero feet",
                                                                   L":/Tolerance/Tolerance_TolSupZeroFeet.png"),
      vnZeroRow<K, &K::dimtzin, &K::setDimtzin, VnZeroPart::kInches>("Tolerance", "Tolerance suppress zero inches",
                                                                     L":/Tolerance/Tolerance_TolSupZeroInches.png"),
      vnRow("Tolerance", "Alt tolerance precision", vnKindGet<K, CVnDimensionPE::GetAltTolerancePrecision>,
            vnKindSet<K, CVnDimensionPE::SetAltTolerancePrecision>, L":/Tolerance/Tolerance_AltTolerancePrecision.png")
          .readOnlyWhen(CVnDimensionPE::IsAltTolerancePrecisionReadOnly),
      vnZeroRow<K, &K::dimalttz, &K::setDimalttz, VnZeroPart::kLeading>(
          "Tolerance", "Alt tolerance suppress leading zeros", L":/Tolerance/Tolerance_AltTolSupLeadingZeroes.png"),
      vnZeroRow<K, &K::dimalttz, &K::setDimalttz, VnZeroPart::kTrailing>(
          "Tolerance", "Alt tolerance suppress trailing zeros", L":/Tolerance/Tolerance_AltTolSupTrailingZeroes.png"),
      vnZeroRow<K, &K::dimalttz, &K::setDimalttz, VnZeroPart::kFeet>("Tolerance", "Alt tolerance suppress zero feet",
                                                                     L":/Tolerance/Tolerance_AltTolSupZeroFeet.png"),
      vnZeroRow<K, &K::dimalttz, &K::setDimalttz, VnZeroPart::kInches>(
          "Tolerance", "Alt tolerance suppress zero inches", L":/Tolerance/Tolerance_AltTolSupZeroInches.png"),
      vnYesNoRow<K, &K::dimalt, &K::setDimalt>("Alternate UnitSystem", "Alt enabled",
                                               L":/Alternate_units/Alternate_units_AltEnabled.png"),
      vnRow("Alternate UnitSystem", "Alt format", vnKindGet<K, getAltFormat>, vnKindSet<K, setAltFormat>,
            L":/Alternate_units/Alternate_units_AltFormat.png")
          .readOnlyWhen(isAltRowReadOnly),
      vnRow("Alternate UnitSystem", "Alt precision", vnKindGet<K, getAltPrecision>, vnKindSet<K, setAltPrecision>,
            L":/Alternate_units/Alternate_units_AltPrecision.png")
          .readOnlyWhen(isAltRowReadOnly),
      vnDoubleRow<K, &K::dimaltrnd, &K::setDimaltrnd, VnRange::kNonNegative, VnDouble::kDistance, &kVnMustBePositive>(
          "Alternate UnitSystem", "Alt round", L":/Alternate_units/Alternate_units_AltRound.png")
          .readOnlyWhen(isAltRowReadOnly),
      vnDoubleRow<K, &K::dimaltf, &K::setDimaltf, VnRange::kPositive, VnDouble::kScale, &kVnMustBePositive>(
          "Alternate UnitSystem", "Alt scale", L":/Alternate_units/Alternate_units_AltScale.png")
          .readOnlyWhen(isAltRowReadOnly),
      vnPostRow<K, &K::dimapost, &K::setDimapost, VnPost::kAlternate, true>(
          "Alternate UnitSystem", "Alt prefix", L":/Alternate_units/Alternate_units_AltPrefix.png")
          .readOnlyWhen(isAltRowReadOnly),
      vnPostRow<K, &K::dimapost, &K::setDimapost, VnPost::kAlternate, false>(
          "Alternate UnitSystem", "Alt suffix", L":/Alternate_units/Alternate_units_AltSuffix.png")
          .readOnlyWhen(isAltRowReadOnly),
      vnZeroRow<K, &K::dimaltz, &K::setDimaltz, VnZeroPart::kLeading>(
          "Alternate UnitSystem", "Alt suppress leading zeros",
          L":/Alternate_units/Alternate_units_AltSupLeadingZeroes.png")
          .readOnlyWhen(isAltRowReadOnly),
      vnZeroRow<K, &K::dimaltz, &K::setDimaltz, VnZeroPart::kTrailing>(
          "Alternate UnitSystem", "Alt suppress trailing zeros",
          L":/Alternate_units/Alternate_units_AltSupTrailingZeroes.png")
          .readOnlyWhen(isAltRowReadOnly),
      vnZeroRow<K, &K::dimaltz, &K::setDimaltz, VnZeroPart::kFeet>(
          "Alternate UnitSystem", "Alt suppress zeros feet", L":/Alternate_units/Alternate_units_AltSupZeroFeet.png")
          .readOnlyWhen(isAltRowReadOnly),
      vnZeroRow<K, &K::dimaltz, &K::setDimaltz, VnZeroPart::kInches>(
          "Alternate UnitSystem", "Alt suppress zeros inches",
          L":/Alternate_units/Alternate_units_AltSupZeroInches.png")
          .readOnlyWhen(isAltRowReadOnly),
  };
  return vnRows(kRows);
}

// The template's body is in this source file, so other sources can link only to the instantiations
// listed here. A further dimension class that wants these rows needs its own line.
template VnRowTable vnLinearRowSet<OdDbDimension>();
template VnRowTable vnLinearRowSet<OdDbAlignedDimension>();
template VnRowTable vnLinearRowSet<OdDbRotatedDimension>();
template VnRowTable vnLinearRowSet<OdDbArcDimension>();
template VnRowTable vnLinearRowSet<OdDbOrdinateDimension>();

namespace {
// Has to stand before kRows. Objects of one source file are initialised in the order they are
// written, and kRows copies rows out of this table while it is being built.
const VnRowTable kLinear = vnLinearRowSet<OdDbDimension>();
// Mixes rows written here with rows copied from the shared set by index, 0 to 24. The comments
// beside the indexes are not checked by anything. A row inserted after Measurement in
// vnLinearRowSet would become number 2 and shift each later one, so Dim scale linear would move to
// 3 and all the indexes from 2 up would need changing. The text placement rows have no setter,
// because this kind of dimension only displays them.
const VnRow kRows[] = {
    vnRow("Lines && Arrows", "Arrow", getArrow, setArrow, L":/Lines_Arrows/Lines_Arrows_Arrow1.png"),
    vnRow("Lines && Arrows", "CenterMark", getCenterMark, setCenterMark, L":/Lines_Arrows/Lines_Arrows_CenterMark.png"),
    vnYesNoRow<T, &T::dimtofl, &T::setDimtofl, &kVnOnOff>("Fit", "DimLine forced", L":/Fit/Fit_DimLineForced.png"),
    vnRow("Lines && Arrows", "CenterMark size", getCenterMarkSize, setCenterMarkSize,
          L":/Lines_Arrows/Lines_Arrows_CenterMarkSize.png")
        .readOnlyWhen(isCenterMarkSizeReadOnly),
    vnLineweightRow<T, &T::dimlwd, &T::setDimlwd>("Lines && Arrows", "DimLine LWeight",
                                                  L":/Lines_Arrows/Lines_Arrows_DimLineWeight.png"),
    vnColorRow<T, &T::dimclrd, &T::setDimclrd>("Lines && Arrows", "DimLine LColor",
                                               L":/Lines_Arrows/Lines_Arrows_DimLineColor.png"),
    vnRow("Lines && Arrows", "Ext line", getExtLine, setExtLine, L":/Lines_Arrows/Lines_Arrows_ExtLine1.png"),
    vnLinetypeRow<T, &T::getDimLinetype, &T::setDimLinetype>("Lines && Arrows", "DimLine LStyle",
                                                             L":/Lines_Arrows/Lines_Arrows_DimLineStyle.png"),
    kLinear.rows[0],  // Fractional type
    kLinear.rows[1],  // Measurement
    vnYesNoRow<T, &T::dimtoh, nullptr, &kVnOnOff>("Text", "Text outside align", L":/Text/Text_OutsideAlign.png"),
    vnChoiceRow<T, &T::dimtad, nullptr, &kVnTextPosVert>("Text", "Text pos vert", L":/Text/Text_PosVert.png"),
    vnYesNoRow<T, &T::dimtix, nullptr, &kVnOffOn>("Text", "Text inside align", L":/Text/Text_InsideAlign.png"),
    vnComputedRow<T, fitRule>("Fit", "Fit", L":/Fit/Fit_Fit.png"),
    kLinear.rows[2],   // Dim scale linear
    kLinear.rows[3],   // Dim UnitSystem
    kLinear.rows[4],   // Precision
    kLinear.rows[5],   // Suppress zero feet
    kLinear.rows[6],   // Suppress zero inches
    kLinear.rows[7],   // Tolerance suppress zero feet
    kLinear.rows[8],   // Tolerance suppress zero inches
    kLinear.rows[9],   // Alt tolerance precision
    kLinear.rows[10],  // Alt tolerance suppress leading zeros
    kLinear.rows[11],  // Alt tolerance suppress trailing zeros
    kLinear.rows[12],  // Alt tolerance suppress zero feet
    kLinear.rows[13],  // Alt tolerance suppress zero inches
    kLinear.rows[14],  // Alt enabled
    kLinear.rows[15],  // Alt format
    kLinear.rows[16],  // Alt precision
    kLinear.rows[17],  // Alt round
    kLinear.rows[18],  // Alt scale
    kLinear.rows[19],  // Alt prefix
    kLinear.rows[20],  // Alt suffix
    kLinear.rows[21],  // Alt suppress leading zeros
    kLinear.rows[22],  // Alt suppress trailing zeros
    kLinear.rows[23],  // Alt suppress zeros feet
    kLinear.rows[24],  // Alt suppress zeros inches
};
}  // namespace

// The table refers to the rows built when the program loads, so asking for it again builds nothing
// new.
VnRowTable CVnDimension1ArrowPE::rows() {
  return vnRows(kRows);
}
