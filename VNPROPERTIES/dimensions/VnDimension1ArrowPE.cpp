#include "dimensions/VnDimension1ArrowPE.h"

#include <cmath>

#include "DbDiametricDimension.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DmUtil.h"
#include "VnDbExtension.h"
#include "dimensions/VnLinearRows.h"

OD_RX_DEFINE_MEMBERS(CVnDimension1ArrowPE, CVnDimensionPE, "CVnDimension1ArrowPE")

namespace {
using T = OdDbDimension;
using P = CVnDimension1ArrowPE;
using B = CVnDimensionPE;

const VnChoice kCenterMarkEntries[] = {{"Mark", 0}, {"Line", 1}, {"None", 2}};
const VnChoice kFractionalTypeEntries[] = {{"Horizontal", 0}, {"Diagonal", 1}, {"Not stacked", 2}};
const VnChoice kUnitEntries[] = {
    {"Scientific", 1}, {"Decimal", 2}, {"Engineering", 3}, {"Architectural", 4}, {"Fractional", 5}};
const VnChoice kAltFormatEntries[] = {
    {"Scientific", 1},           {"Decimal", 2},       {"Engineering", 3}, {"Architectural (stacked)", 4},
    {"Fractional (stacked)", 5}, {"Architectural", 6}, {"Fractional", 7}};
const VnChoiceList kCenterMark = vnChoices(kCenterMarkEntries);
const VnChoiceList kFractionalType = vnPositionalChoices(kFractionalTypeEntries);
const VnChoiceList kUnits = vnPositionalChoices(kUnitEntries);
const VnChoiceList kAltFormat = vnPositionalChoices(kAltFormatEntries);

// A centre mark without a size starts from this one.
constexpr double kDefaultCenterMark = 0.09;

constexpr VnRange kPositive = VnRange::kPositive;

CVnVariant fitRule(const OdDbDimension* d) {
  int rule = d->dimatfit();
  // A rule the list does not know has no text.
  if (rule < 0 || rule >= static_cast<int>(kVnFitRule.count)) return CVnVariant(CVnString());
  return CVnVariant(vnTr("property_values", kVnFitRule.entries[rule].key));
}

const VnRowTable kLinear = vnLinearRowSet<OdDbDimension>();
const VnRow kRows[] = {
    vnRow("Lines && Arrows", "Arrow", P::GetArrow, P::SetArrow, L":/Lines_Arrows/Lines_Arrows_Arrow1.png"),
    vnRow("Lines && Arrows", "CenterMark", P::GetCenterMark, P::SetCenterMark,
          L":/Lines_Arrows/Lines_Arrows_CenterMark.png"),
    vnYesNoRow<T, &T::dimtofl, &T::setDimtofl, &kVnOnOff>("Fit", "DimLine forced", L":/Fit/Fit_DimLineForced.png"),
    vnRow("Lines && Arrows", "CenterMark size", P::GetCenterMarkSize, P::SetCenterMarkSize,
          L":/Lines_Arrows/Lines_Arrows_CenterMarkSize.png")
        .readOnlyWhen(P::IsCenterMarkSizeReadOnly),
    vnLineweightRow<T, &T::dimlwd, &T::setDimlwd>("Lines && Arrows", "DimLine LWeight",
                                                  L":/Lines_Arrows/Lines_Arrows_DimLineWeight.png"),
    vnColorRow<T, &T::dimclrd, &T::setDimclrd>("Lines && Arrows", "DimLine LColor",
                                               L":/Lines_Arrows/Lines_Arrows_DimLineColor.png"),
    vnRow("Lines && Arrows", "Ext line", P::GetExtLine, P::SetExtLine, L":/Lines_Arrows/Lines_Arrows_ExtLine1.png"),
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

// A jogged radius dimension draws its one arrowhead from DIMBLK1, the others from DIMBLK2.
bool arrowIsFirst(const OdDbDimension* d) {
  return d->isKindOf(OdDbRadialDimensionLarge::desc());
}
}  // namespace

VnRowTable CVnDimension1ArrowPE::rows() {
  return vnRows(kRows);
}

CVnVariant CVnDimension1ArrowPE::GetArrow(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) { return vnArrowList(arrowIsFirst(d) ? d->dimblk1() : d->dimblk2()); });
}

int CVnDimension1ArrowPE::SetArrow(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* d) {
    OdString name;
    VnArrowChoice choice = vnArrowChoice(v, name);
    if (choice == VnArrowChoice::kRefused) return kVnRefused;
    d->setDimsah(true);
    if (choice == VnArrowChoice::kNoBlock || name.isEmpty()) return kVnApplied;
    OdDbObjectId block = OdDmUtil::getArrowId(name, d->database());
    if (arrowIsFirst(d))
      d->setDimblk1(block);
    else
      d->setDimblk2(block);
    return kVnApplied;
  });
}

CVnVariant CVnDimension1ArrowPE::GetCenterMark(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) {
    double c = d->dimcen();
    return vnChoiceList(kCenterMark, c > 0.0 ? 0 : c < 0.0 ? 1 : 2);
  });
}

int CVnDimension1ArrowPE::SetCenterMark(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                        const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* d) {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kCenterMark.holds(tag)) return kVnRefused;
    // The mark and the line keep the size; none forgets it.
    double size = d->dimcen() == 0.0 ? kDefaultCenterMark : std::fabs(d->dimcen());
    d->setDimcen(tag == 0 ? size : tag == 1 ? -size : 0.0);
    return kVnApplied;
  });
}

CVnVariant CVnDimension1ArrowPE::GetCenterMarkSize(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) { return CVnVariant(std::fabs(d->dimcen()), true); });
}

int CVnDimension1ArrowPE::SetCenterMarkSize(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v,
                                            const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* d) {
    if (!vnIsFinite(v) || !vnInRange(v.GetDouble(), kPositive)) return vnRefuse(&kVnMustBePositive);
    // The sign tells mark from line.
    d->setDimcen(d->dimcen() < 0.0 ? -v.GetDouble() : v.GetDouble());
    return kVnApplied;
  });
}

bool CVnDimension1ArrowPE::IsCenterMarkSizeReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbDimensionPtr d = OdDbDimension::cast(o);
  return !d.isNull() && d->dimcen() == 0.0;
}

CVnVariant CVnDimension1ArrowPE::GetExtLine(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  if (o && o->isKindOf(OdDbRadialDimension::desc()))
    return vnGet<OdDbRadialDimension>(o, [](OdDbRadialDimension* d) { return vnChoiceList(kVnOnOff, d->extArcOn()); });
  return vnGet<OdDbDiametricDimension>(o,
                                       [](OdDbDiametricDimension* d) { return vnChoiceList(kVnOnOff, d->extArcOn()); });
}

int CVnDimension1ArrowPE::SetExtLine(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v,
                                     const CVnVariant& x) {
  if (o && o->isKindOf(OdDbRadialDimension::desc())) return RadialSetExtLine(o, desc, v, x);
  if (o && o->isKindOf(OdDbDiametricDimension::desc())) return DiametricSetExtLine(o, desc, v, x);
  return kVnRefused;
}

int RadialSetExtLine(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbRadialDimension>(o, v, CVnVariant::kCollectionElement, [&](OdDbRadialDimension* d) {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kVnOnOff.holds(tag)) return kVnRefused;
    return vnResult(GetVnDbExtension()->SetRadialExtArcOn(d, tag == 1));
  });
}

int DiametricSetExtLine(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDbDiametricDimension>(o, v, CVnVariant::kCollectionElement, [&](OdDbDiametricDimension* d) {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kVnOnOff.holds(tag)) return kVnRefused;
    return vnResult(vnDiametricDimensionSetExtArcOn(d, tag == 1));
  });
}

CVnVariant CVnDimension1ArrowPE::GetFractionalType(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& x) {
  return vnframe::getChoice<T, &T::dimfrac, &kFractionalType>(o, desc, x);
}

int CVnDimension1ArrowPE::SetFractionalType(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v,
                                            const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimfrac, &kFractionalType>(o, desc, v, x);
}

bool CVnDimension1ArrowPE::IsFractionalTypeReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbDimensionPtr d = OdDbDimension::cast(o);
  return !d.isNull() && d->dimlunit() != 4 && d->dimlunit() != 5;
}

CVnVariant CVnDimension1ArrowPE::GetDimunits(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& x) {
  return vnframe::getChoice<T, &T::dimlunit, &kUnits>(o, desc, x);
}

int CVnDimension1ArrowPE::SetDimunits(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v,
                                      const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimlunit, &kUnits>(o, desc, v, x);
}

CVnVariant CVnDimension1ArrowPE::GetPrecision(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o,
                  [](T* d) { return vnChoiceList(vnPrecisionSamples(vnPrimarySamples(d->dimlunit())), d->dimdec()); });
}

int CVnDimension1ArrowPE::SetPrecision(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v,
                                       const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimdec, &kVnDecimalSamples>(o, desc, v, x);
}

CVnVariant CVnDimension1ArrowPE::GetAltFormat(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& x) {
  return vnframe::getChoice<T, &T::dimaltu, &kAltFormat>(o, desc, x);
}

int CVnDimension1ArrowPE::SetAltFormat(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v,
                                       const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimaltu, &kAltFormat>(o, desc, v, x);
}

CVnVariant CVnDimension1ArrowPE::GetAltPrecision(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) {
    int format = d->dimaltu();
    // A format outside the table takes its row from the drawing's linear units, as a row number.
    VnSamples set = (format >= 1 && format <= 8) || !d->database()
                        ? vnAlternateSamples(format)
                        : vnAlternateSamplesOfRow(static_cast<OdInt16>(d->database()->getLUNITS()));
    return vnChoiceList(vnPrecisionSamples(set), d->dimaltd());
  });
}

int CVnDimension1ArrowPE::SetAltPrecision(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v,
                                          const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimaltd, &kVnDecimalSamples>(o, desc, v, x);
}

bool CVnDimension1ArrowPE::IsAltRowReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  OdDbDimensionPtr d = OdDbDimension::cast(o);
  return !d.isNull() && !d->dimalt();
}
