/*
 * Supplies the property palette with the rows of a dimension that has two arrowheads and two
 * extension lines. Most rows bind a dimension variable straight to its getter and setter. The
 * arrowhead rows need code of their own, because one shared block variable and two separate ones
 * describe the same two ends, and DIMSAH decides which of them count. Reading follows that switch,
 * and the first write to either end moves the dimension over to separate arrowheads for good.
 */
#include "dimensions/VnDimension2ArrowPE.h"

#include "DmUtil.h"
#include "module/VnColorRows.h"

OD_RX_DEFINE_MEMBERS(CVnDimension2ArrowPE, CVnDimensionPE, "CVnDimension2ArrowPE")

namespace {
using T = OdDbDimension;
using P = CVnDimension2ArrowPE;

// The tags are the values of DIMJUST, in order from 0.
const VnChoice kTextPosHorEntries[] = {{"Centered", 0},
                                       {"First extension line", 1},
                                       {"Second extension line", 2},
                                       {"Over first extension", 3},
                                       {"Over second extension", 4}};
const VnChoiceList kTextPosHor = vnPositionalChoices(kTextPosHorEntries);

constexpr VnRange kNonNegative = VnRange::kNonNegative;
constexpr VnDouble kDistance = VnDouble::kDistance;

// While DIMSAH is off both ends show DIMBLK.
template <bool First>
CVnVariant getArrow(OdDbObject* o) {
  // The switch has to be asked before the end is: while DIMSAH is off, DIMBLK1 and DIMBLK2 may
  // hold blocks that are not drawn, and showing them would mislead.
  return vnGet<T>(o, [](T* d) {
    return vnArrowList(!d->dimsah() ? d->dimblk() : First ? d->dimblk1() : d->dimblk2());
  });
}

// Serves both ends; the template argument only decides which variable takes the new block. The
// steps have to run in this order: refuse, separate the ends, switch DIMSAH on, then store the
// block.
template <bool First>
int setArrow(OdDbObject* o, const CVnVariant& v) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* d) {
    OdString name;
    VnArrowChoice choice = vnArrowChoice(v, name);
    // Nothing has been written yet, so a refused value does not separate the arrowheads.
    if (choice == VnArrowChoice::kRefused) return kVnSetRefused;
    // Separate arrowheads from now on, each end keeping the one it showed.
    if (!d->dimsah()) {
      // Both ends are filled before DIMBLK is cleared, or the end that is not being edited would
      // lose its arrowhead. If DIMBLK is a dot and the first end is set to an open arrow, the
      // second end still shows the dot.
      d->setDimblk1(d->dimblk());
      d->setDimblk2(d->dimblk());
      // Once its block has been handed to both ends, the shared variable goes back to the null id.
      d->setDimblk(OdDbObjectId());
    }
    // Set even when it was already on; the test above has to see the old value, so this line
    // cannot move up.
    d->setDimsah(true);
    // No block to store: the end keeps what it has, but the dimension has separate arrowheads from
    // here on.
    if (choice == VnArrowChoice::kNoBlock) return kVnSetOk;
    // Looked up in the dimension's own drawing, since a block id from another database would be
    // meaningless here.
    OdDbObjectId block = OdDmUtil::getArrowId(name, d->database());
    if (First)
      d->setDimblk1(block);
    else
      d->setDimblk2(block);
    return kVnSetOk;
  });
}

// The row needs a plain function with the full getter signature, so each end has a thin wrapper
// that fixes the template argument and drops the parameters it does not use.
CVnVariant getArrow1(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return getArrow<true>(o);
}

int setArrow1(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setArrow<true>(o, v);
}

CVnVariant getArrow2(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return getArrow<false>(o);
}

int setArrow2(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setArrow<false>(o, v);
}

// Two lists serve the yes/no rows. Variables such as DIMSD1, DIMSE1 and DIMSOXD suppress the thing
// their row names, so true has to read as Off and they take kVnOffOn. Variables that switch
// something on, such as DIMTOFL and DIMTIX, take kVnOnOff. The alignment rows also take kVnOffOn,
// because DIMTIH and DIMTOH being true means horizontal text, not text aligned with the line.
// Swapping the list would invert what the user sees and sets.
const VnRow kRows[] = {
    vnRow("Lines && Arrows", "Arrow 1", getArrow1, setArrow1, L":/Lines_Arrows/Lines_Arrows_Arrow1.png"),
    vnRow("Lines && Arrows", "Arrow 2", getArrow2, setArrow2, L":/Lines_Arrows/Lines_Arrows_Arrow2.png"),
    vnLineweightRow<T, &T::dimlwd, &T::setDimlwd>("Lines && Arrows", "DimLine LWeight",
                                                  L":/Lines_Arrows/Lines_Arrows_DimLineWeight.png"),
    vnLineweightRow<T, &T::dimlwe, &T::setDimlwe>("Lines && Arrows", "ExtLine LWeight",
                                                  L":/Lines_Arrows/Lines_Arrows_ExtLineWeight.png"),
    vnYesNoRow<T, &T::dimsd1, &T::setDimsd1, &kVnOffOn>("Lines && Arrows", "DimLine 1",
                                                        L":/Lines_Arrows/Lines_Arrows_DimLine1.png"),
    vnYesNoRow<T, &T::dimsd2, &T::setDimsd2, &kVnOffOn>("Lines && Arrows", "DimLine 2",
                                                        L":/Lines_Arrows/Lines_Arrows_DimLine2.png"),
    vnColorRow<T, &T::dimclrd, &T::setDimclrd>("Lines && Arrows", "DimLine LColor",
                                               L":/Lines_Arrows/Lines_Arrows_DimLineColor.png"),
    vnLinetypeRow<T, &T::getDimLinetype, &T::setDimLinetype>("Lines && Arrows", "DimLine LStyle",
                                                             L":/Lines_Arrows/Lines_Arrows_DimLineStyle.png"),
    vnLinetypeRow<T, &T::getDimExt1Linetype, &T::setDimExt1Linetype>("Lines && Arrows", "ExtLine 1 LStyle",
                                                                     L":/Lines_Arrows/Lines_Arrows_ExtLineStyle1.png"),
    vnLinetypeRow<T, &T::getDimExt2Linetype, &T::setDimExt2Linetype>("Lines && Arrows", "ExtLine 2 LStyle",
                                                                     L":/Lines_Arrows/Lines_Arrows_ExtLineStyle2.png"),
    vnYesNoRow<T, &T::dimse1, &T::setDimse1, &kVnOffOn>("Lines && Arrows", "ExtLine 1",
                                                        L":/Lines_Arrows/Lines_Arrows_ExtLine1.png"),
    vnYesNoRow<T, &T::dimse2, &T::setDimse2, &kVnOffOn>("Lines && Arrows", "ExtLine 2",
                                                        L":/Lines_Arrows/Lines_Arrows_ExtLine2.png"),
    vnYesNoRow<T, &T::getExtLineFixLenEnable, &T::setExtLineFixLenEnable, &kVnOnOff>(
        "Lines && Arrows", "ExtLine fixed", L":/Lines_Arrows/Lines_Arrows_ExtLineFixed.png"),
    // A length of 0 is refused without a message; negative lengths are taken.
    vnDoubleRow<T, &T::getExtLineFixLen, &T::setExtLineFixLen, VnRange::kNonZero>(
        "Lines && Arrows", "ExtLine fixed length", L":/Lines_Arrows/Lines_Arrows_ExtLineFixedLength.png")
        .readOnlyWhen(P::IsExtLineFixedLengthReadOnly),
    vnColorRow<T, &T::dimclre, &T::setDimclre>("Lines && Arrows", "ExtLine LColor",
                                               L":/Lines_Arrows/Lines_Arrows_ExtLineColor.png"),
    vnDoubleRow<T, &T::dimexe, &T::setDimexe, kNonNegative, kDistance, &kVnMustBeNonNegative>(
        "Lines && Arrows", "ExtLine ext", L":/Lines_Arrows/Lines_Arrows_ExtLineExt.png"),
    vnDoubleRow<T, &T::dimexo, &T::setDimexo, kNonNegative, kDistance, &kVnMustBeNonNegative>(
        "Lines && Arrows", "ExtLine offset", L":/Lines_Arrows/Lines_Arrows_ExtLineOffset.png"),
    vnYesNoRow<T, &T::dimtoh, &T::setDimtoh, &kVnOffOn>("Text", "Text outside align", L":/Text/Text_OutsideAlign.png"),
    vnChoiceRow<T, &T::dimjust, &T::setDimjust, &kTextPosHor>("Text", "Text pos hor", L":/Text/Text_PosHor.png"),
    vnChoiceRow<T, &T::dimtad, &T::setDimtad, &kVnTextPosVert>("Text", "Text pos vert", L":/Text/Text_PosVert.png"),
    vnYesNoRow<T, &T::dimtih, &T::setDimtih, &kVnOffOn>("Text", "Text inside align", L":/Text/Text_InsideAlign.png"),
    vnYesNoRow<T, &T::dimtofl, &T::setDimtofl, &kVnOnOff>("Fit", "DimLine forced", L":/Fit/Fit_DimLineForced.png"),
    vnYesNoRow<T, &T::dimsoxd, &T::setDimsoxd, &kVnOffOn>("Fit", "DimLine inside", L":/Fit/Fit_DimLineInside.png"),
    vnChoiceRow<T, &T::dimatfit, &T::setDimatfit, &kVnFitRule>("Fit", "Fit", L":/Fit/Fit_Fit.png"),
    vnYesNoRow<T, &T::dimtix, &T::setDimtix, &kVnOnOff>("Fit", "Text inside", L":/Fit/Fit_TextInside.png"),
};
}  // namespace

VnRowTable CVnDimension2ArrowPE::rows() {
  return vnRows(kRows);
}

// Asks the variable on each call, so switching the ExtLine fixed row on unlocks the length. An
// object that is not a dimension is not reported as read-only.
bool CVnDimension2ArrowPE::IsExtLineFixedLengthReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const OdDbDimension* d = vnAs<OdDbDimension>(o);
  return d && !d->getExtLineFixLenEnable();
}
