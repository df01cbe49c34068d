/*
 * Supplies the property palette with the rows common to all dimensions: style, text, scale,
 * primary units, tolerances and inspection frame. Where one variable matches one row, the row
 * binds the SDK accessors directly. Elsewhere several variables together make up one choice, and a
 * getter and setter translate between them. The tolerance display is the main case: it is worked
 * out from the text gap, two flags and two limits, and the same result decides which tolerance
 * rows can be edited. Tests that write nothing come first in the setters, so a refused value
 * leaves the dimension as it was.
 */
#include "dimensions/VnDimensionPE.h"

#include "VnConstraints.h"
#include "VnCurvesHelper.h"
#include "module/VnColorRows.h"
#include "module/VnMatchPropHelper.h"

OD_RX_DEFINE_MEMBERS(CVnDimensionPE, CVnEntityPE, "CVnDimensionPE")

const CVnString CVnDimensionPE::s_SystemNames[kVnArrowCount] = {
#define VN_ARROW_NAME(i) CVnString(kVnArrowBlockNames[i])
    VN_ARROW_NAME(0),  VN_ARROW_NAME(1),  VN_ARROW_NAME(2),  VN_ARROW_NAME(3),  VN_ARROW_NAME(4),  VN_ARROW_NAME(5),
    VN_ARROW_NAME(6),  VN_ARROW_NAME(7),  VN_ARROW_NAME(8),  VN_ARROW_NAME(9),  VN_ARROW_NAME(10), VN_ARROW_NAME(11),
    VN_ARROW_NAME(12), VN_ARROW_NAME(13), VN_ARROW_NAME(14), VN_ARROW_NAME(15), VN_ARROW_NAME(16), VN_ARROW_NAME(17),
    VN_ARROW_NAME(18), VN_ARROW_NAME(19), VN_ARROW_NAME(20)
#undef VN_ARROW_NAME
};

namespace {
using T = OdDbDimension;
using P = CVnDimensionPE;

const VnChoice kTextMovementEntries[] = {
    {"Keep dimline with text", 0}, {"Move text, add leader", 1}, {"Move text, no leader", 2}};
// No single variable holds these tags. toleranceDisplay derives them and setToleranceDisplay
// spreads them out again, so the numbers in both and in the read-only tests have to agree with
// this list.
const VnChoice kToleranceDisplayEntries[] = {
    {"None", 0}, {"Symmetrical", 1}, {"Deviation", 2}, {"Limits", 3}, {"Basic", 4}};
const VnChoice kTolerancePosEntries[] = {{"Bottom", 0}, {"Middle", 1}, {"Top", 2}};
const VnChoice kInspectionEntries[] = {{"On", 1}, {"Off", 0}};
// The tags are bits of the inspection frame flags, not positions: setInspectionFrame writes the
// tag into the low three bits as it is.
const VnChoice kInspectionShapeEntries[] = {{"None", 4}, {"Round", 1}, {"Angular", 2}};
const VnChoiceList kTextMovement = vnChoices(kTextMovementEntries);
const VnChoiceList kToleranceDisplay = vnChoices(kToleranceDisplayEntries);
const VnChoiceList kTolerancePos = vnPositionalChoices(kTolerancePosEntries);
const VnChoiceList kInspection = vnChoicesIn("CVnDimensionPE", kInspectionEntries);
const VnChoiceList kInspectionShape = vnChoicesIn("CVnDimensionPE", kInspectionShapeEntries);

const VnRefusalText kSeparatorText{"Decimal separator must be one character", "Error"};

constexpr VnRange kNonNegative = VnRange::kNonNegative, kPositive = VnRange::kPositive;
constexpr VnDouble kDistance = VnDouble::kDistance, kScale = VnDouble::kScale;
constexpr VnZeroPart kLeading = VnZeroPart::kLeading, kTrailing = VnZeroPart::kTrailing;

// None 0, Symmetrical 1, Deviation 2, Limits 3, Basic 4; the gap's sign is read first.
int toleranceDisplay(const T* d) {
  // A basic dimension is marked by nothing but a negative DIMGAP, so this test outranks the flags:
  // a gap of -0.09 reads as Basic even with DIMTOL on.
  if (d->dimgap() < 0.0) return 4;
  // Symmetrical and Deviation share DIMTOL and differ only in whether the limits are exactly
  // equal: 0.1 and 0.1 is Symmetrical, 0.1 and 0.2 is Deviation. DIMTOL is asked before DIMLIM, so
  // it wins if both are on.
  if (d->dimtol()) return d->dimtp() == d->dimtm() ? 1 : 2;
  if (d->dimlim()) return 3;
  return 0;
}
// The open state is tested before any variable is read, since the SDK's getters need an object
// opened for reading. The result -1 lies outside the tags, so callers can tell an unreadable
// object from the display None, which is 0.
int readableDisplay(const OdDbObject* o) {
  const T* d = vnAs<T>(o);
  return d && d->isReadEnabled() ? toleranceDisplay(d) : -1;
}
// The display of a readable dimension; -1 for any other object. The display row and the read-only tests of the
// tolerance rows ask it in turn.
int toleranceDisplayOf(const OdDbObject* o) {
  return vnOncePerRequest<readableDisplay>(o);
}

// Shared by the x and y rows, which differ only in the axis. A value that is not finite is refused
// first, so that it cannot pin the text in place without moving it.
int setTextPositionOrdinate(OdDbObject* o, const CVnVariant& v, int axis) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* d) -> int {
    if (!vnIsFinite(v)) return kVnSetRefused;
    // The text stays where it is set from now on, also when the coordinate needs no change.
    d->useSetTextPosition();
    // The SDK sets the text position as a whole point, so the change of one ordinate is made
    // through both the getter and the setter.
    return vnSetWorkingPlaneOrdinate<T>(o, v, axis, &T::textPosition, &T::setTextPosition);
  });
}

// The inspection label and rate show their text only while their flag is in the frame flags.
template <int Flag, auto Get>
CVnVariant getFlaggedText(OdDbObject* o) {
  // Each text has its own bit in the frame flags. With flags 17, which is 16 + 1, the label is
  // shown and the rate, bit 32, reads as empty even if the dimension still stores one.
  return vnGet<T>(o,
                  [](T* d) { return CVnVariant(d->inspectionFrame() & Flag ? CVnString((d->*Get)()) : CVnString()); });
}
template <int Flag, auto Set>
int setFlaggedText(OdDbObject* o, const CVnVariant& v) {
  // Switches the flag on together with the text, as the getter would otherwise go on showing an
  // empty string. A round frame with flags 1 becomes 17 when a label is entered. The flag is not
  // taken off again here, so entering an empty text leaves it set.
  return vnSet<T>(o, v, CVnVariant::kString, [&](T* d) {
    d->setInspectionFrame(d->inspectionFrame() | Flag);
    (d->*Set)(v.GetString().toOdString());
    return kVnSetOk;
  });
}

CVnVariant getDimStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) { return CVnVariant(d->dimensionStyle()); });
}

// Applying a style takes more than changing the reference. The steps below check the id, point the
// dimension at the style, load the style's values and then bring the annotative state into line.
int setDimStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kObjectId, [&](T* d) {
    OdDbObjectId id = v.GetObjectId();
    // A null id keeps the style.
    if (id.isNull()) return kVnSetOk;
    // Checked before any write, because an id of another kind of object would leave the dimension
    // with a style it cannot use.
    if (!vnframe::opensAs<OdDbDimStyleTableRecord>(id)) return kVnSetRefused;
    // This changes only the reference. The next call copies the style's values onto the dimension,
    // so overrides made under the old style do not survive as differences from the new one.
    d->setDimensionStyle(id);
    d->setDimstyleData(id);
    // Comes last because it works from the style, which has to be the new one by then.
    CVnObjectAnnotationContext::SetAnnotativeByStyle(d->objectId());
    return kVnSetOk;
  });
}

// A background colour can be stored while the fill is off. DIMTFILL decides, so with 0 the row
// shows no colour whatever the stored one is.
CVnVariant getFillColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) {
    OdCmColor color;
    OdUInt16 flags = 0;
    d->getBgrndTxtColor(color, flags);
    if (d->dimtfill() == 0) color.setColorIndex(OdCmColor::kACInone);
    return CVnVariant(color);
  });
}

int setFillColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kColor, [&](T* d) {
    OdCmColor color = v.GetColor();
    // The mode follows DIMTFILL: 0 for no fill, 1 for the drawing's background and 2 for the
    // colour itself. The foreground colour stands for the drawing's background in this row, and
    // ordinary colours such as red give 2.
    OdUInt16 mode = color.isNone() ? 0 : color.isForeground() ? 1 : 2;
    d->setBgrndTxtColor(color, mode);
    return kVnSetOk;
  });
}

int setPositionX(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setTextPositionOrdinate(o, v, kVnX);
}

int setPositionY(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setTextPositionOrdinate(o, v, kVnY);
}

int setOverride(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kString, [&](T* d) {
    // A constraint owns its text.
    if (!d->isConstraintObject()) d->setDimensionText(v.GetString().toOdString());
    // A constraint also ends here: the write is reported as done although its text has not
    // changed.
    return kVnSetOk;
  });
}

// The lock belongs to the drawing's constraint service and is asked per database. If the utilities
// or the service are absent there is nothing to lock the text, and the row stays editable.
bool isOverrideReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const OdDbDimension* d = vnAs<OdDbDimension>(o);
  ConstraintUtils* utils = GetConstraintUtils();
  DimConstraintService* service = utils ? utils->GetDimConstraintService() : nullptr;
  return d && service && service->IsTextOverrideLocked(d->database());
}

int setDecimalSeparator(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kString, [&](T* d) -> int {
    CVnString s = v.GetString();
    // DIMDSEP holds a single character. The test refuses an empty string as well as a longer one,
    // which also makes reading the first character below valid.
    if (s.length() != 1) return vnRefuse(&kSeparatorText);
    d->setDimdsep(s.str()[0]);
    return kVnSetOk;
  });
}

CVnVariant getToleranceDisplay(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) { return vnChoiceList(kToleranceDisplay, toleranceDisplayOf(d)); });
}

// Turns one choice into a consistent set of variables. Each case writes both DIMTOL and DIMLIM, so
// no flag of the previous display is left over. Going from Basic with a gap of -0.09 to Limits
// gives a gap of 0.09 with DIMLIM on, and going back restores -0.09.
int setToleranceDisplay(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* d) {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kToleranceDisplay.holds(tag)) return kVnSetRefused;
    // A gap of 0 cannot box the text: it would read as no tolerance at all.
    if (tag == 4 && d->dimgap() == 0.0) return kVnSetRefused;
    // The box is taken off before every choice. Otherwise toleranceDisplay would go on reading
    // Basic after another display was chosen, and choosing Basic twice would negate the gap back
    // to positive and lose the box.
    if (d->dimgap() < 0.0) d->setDimgap(-d->dimgap());
    switch (tag) {
      case 0:
        d->setDimtol(false);
        d->setDimlim(false);
        break;
      case 1:
        d->setDimtol(true);
        d->setDimlim(false);
        // The upper limit wins: limits of 0.2 above and 0.1 below both become 0.2.
        d->setDimtm(d->dimtp());
        break;
      // Limits that already differ are kept. Equal ones are parted by a tiny amount, so 0.1 and
      // 0.1 leaves DIMTM at 0.10000001, which is enough for the exact comparison in
      // toleranceDisplay.
      case 2:
        d->setDimtol(true);
        d->setDimlim(false);
        // Equal values would read as symmetrical.
        if (d->dimtm() == d->dimtp()) d->setDimtm(d->dimtp() + 1e-8);
        break;
      case 3:
        d->setDimtol(false);
        d->setDimlim(true);
        break;
      // Only Basic gets here, because the tag was checked against the list. The gap is positive by
      // now, having been refused at 0 and turned from negative above, so negating it draws the
      // box.
      default:
        d->setDimtol(false);
        d->setDimlim(false);
        d->setDimgap(-d->dimgap());
        break;
    }
    return kVnSetOk;
  });
}

// The lower limit has a value of its own only in Deviation (2) and Limits (3). In Symmetrical it
// mirrors the upper one, so editing it alone would turn the display into Deviation. For -1, an
// object that cannot be read, the row is not locked.
bool isToleranceLimLowerReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  int display = toleranceDisplayOf(o);
  return display >= 0 && display != 2 && display != 3;
}

int setToleranceLimUpper(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* d) {
    if (!vnIsFinite(v)) return kVnSetRefused;
    // A symmetrical tolerance keeps both values equal.
    if (d->dimtol() && d->dimtp() == d->dimtm()) d->setDimtm(v.GetDouble());
    // Written after the comparison above, which needs the old upper limit. From 0.1 and 0.1,
    // entering 0.2 gives 0.2 and 0.2; with the order reversed the limits would already differ, the
    // lower one would stay at 0.1 and the display would become Deviation.
    d->setDimtp(v.GetDouble());
    return kVnSetOk;
  });
}

// The upper limit is used by Symmetrical, Deviation and Limits, so only None (0) and Basic (4)
// lock it.
bool isToleranceLimUpperReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  int display = toleranceDisplayOf(o);
  return display == 0 || display == 4;
}

// The precision applies to the displays that print a limit, which are the ones where the upper
// limit can be edited.
bool isTolerancePrecisionReadOnly(OdDbObject* o, CVnPropertyDescription* desc) {
  return isToleranceLimUpperReadOnly(o, desc);
}

// Looks at the two shape bits alone, so the label and rate bits do not disturb it: flags 17 still
// read as Round. If both shape bits are set, Round wins, and with neither set the shape is None.
CVnVariant getInspectionFrame(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) {
    int flags = d->inspectionFrame();
    return vnChoiceList(kInspectionShape, flags & 1 ? 1 : flags & 2 ? 2 : 4);
  });
}

// The mask clears the three shape bits before the new one goes in, so exactly one of them is set
// afterwards. Flags 49, a round frame with label and rate (1 + 16 + 32), become 48 under the mask
// and 50 once Angular, 2, is added.
int setInspectionFrame(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* d) {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kInspectionShape.holds(tag)) return kVnSetRefused;
    // The label and rate flags stay.
    d->setInspectionFrame((d->inspectionFrame() & ~7) | tag);
    return kVnSetOk;
  });
}

// The bit has to be the same in the getter and the setter, and lie outside the low three bits that
// setInspectionFrame clears. The label uses 16 and the rate 32.
CVnVariant getInspectionLabel(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return getFlaggedText<16, &T::inspectionLabel>(o);
}

int setInspectionLabel(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setFlaggedText<16, &T::setInspectionLabel>(o, v);
}

CVnVariant getInspectionRate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return getFlaggedText<32, &T::inspectionRate>(o);
}

int setInspectionRate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setFlaggedText<32, &T::setInspectionRate>(o, v);
}

int setMATCHPROP_Dimension(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kObjectId, [&](T* d) {
    // An id that does not open and an object that is no dimension both end up as a null pointer,
    // so the one test below covers both. The smart pointer keeps the source open while its
    // properties are copied.
    OdDbDimensionPtr source = OdDbDimension::cast(v.GetObjectId().openObject(OdDb::kForRead).get());
    if (source.isNull()) return kVnSetRefused;
    CVnMatchPropHelper::matchDimensionProps(OdDbEntityPtr(source), OdDbEntityPtr(d));
    return kVnSetOk;
  });
}

// Common to the dimension kinds built on this class. Where a row passes nullptr for its setter and
// then names one with writtenBy, the standard getter fits but a plain write would not do: the
// position has to be pinned, a constraint's text left alone, or the lower limit moved together
// with the upper one.
const VnRow kRows[] = {
    vnRow("General", "Associative", vnGetAssociative<T>, nullptr, L":/General/General_Associative.png"),
    vnRow("Misc", "Dim style", getDimStyle, setDimStyle, L":/Misc/Misc_DimStyle.png"),
    // Zero draws no arrowhead; only a negative size is refused.
    vnDoubleRow<T, &T::dimasz, &T::setDimasz, kNonNegative, kDistance, &kVnMustBePositive>(
        "Lines && Arrows", "Arrow size", L":/Lines_Arrows/Lines_Arrows_ArrowSize.png"),
    vnRow("Text", "Fill color", getFillColor, setFillColor, L":/Text/Text_FillColor.png")
        .typed(kVnTypeColor, CVnPropertyType::kBackgroundColorGUID),
    vnColorRow<T, &T::dimclrt, &T::setDimclrt>("Text", "Text color", L":/Text/Text_TextColor.png"),
    vnDoubleRow<T, &T::dimtxt, &T::setDimtxt, kPositive, kDistance, &kVnMustBePositive>("Text", "Text height",
                                                                                        L":/Text/Text_Height.png"),
    // A negative gap boxes the text: the basic dimension.
    vnDoubleRow<T, &T::dimgap, &T::setDimgap>("Text", "Text offset", L":/Text/Text_Offset.png"),
    vnRow("Text", "TextStyle", vnframe::getId<T, &T::dimtxsty>, vnSetDimTextStyle<T>, L":/Text/Text_TextStyle.png"),
    vnOrdinateRow<T, &T::textPosition, nullptr, kVnX>("Text", "Position x", L":/Text/Text_CoordinateX.png")
        .writtenBy(setPositionX),
    vnOrdinateRow<T, &T::textPosition, nullptr, kVnY>("Text", "Position y", L":/Text/Text_CoordinateY.png")
        .writtenBy(setPositionY),
    vnAngleRow<T, &T::textRotation, &T::setTextRotation>("Text", "Rotation", L":/Text/Text_Rotation.png"),
    vnStringRow<T, &T::dimensionText, nullptr>("Text", "Text override", L":/Text/Text_Override.png")
        .writtenBy(setOverride)
        .readOnlyWhen(isOverrideReadOnly),
    vnDoubleRow<T, &T::dimscale, &T::setDimscale, kNonNegative, kScale, &kVnMustBeNonNegative>(
        "Fit", "Dim scale overall", L":/Fit/Fit_DimScaleOverall.png")
        .readOnlyWhen(CVnDimensionPE::IsDimScaleOverallReadOnly),
    vnChoiceRow<T, &T::dimtmove, &T::setDimtmove, &kTextMovement>("Fit", "Text movement",
                                                                  L":/Fit/Fit_TextMovement.png"),
    vnRow("Primary UnitSystem", "Decimal separator", vndim::getSeparator<T, &T::dimdsep>, setDecimalSeparator,
          L":/Primary_units/Primary_units_DecimalSeparator.png"),
    vnDoubleRow<T, &T::dimrnd, &T::setDimrnd, kNonNegative, kDistance, &kVnMustBePositive>(
        "Primary UnitSystem", "Dim Roundoff", L":/Primary_units/Primary_units_Roundoff.png"),
    vnPostRow<T, &T::dimpost, &T::setDimpost, VnPost::kPrimary, true>("Primary UnitSystem", "Dim prefix",
                                                                      L":/Primary_units/Primary_units_DimPrefix.png"),
    vnPostRow<T, &T::dimpost, &T::setDimpost, VnPost::kPrimary, false>("Primary UnitSystem", "Dim suffix",
                                                                       L":/Primary_units/Primary_units_DimSuffix.png"),
    vnZeroRow<T, &T::dimzin, &T::setDimzin, kLeading>("Primary UnitSystem", "Suppress leading zeros",
                                                      L":/Primary_units/Primary_units_SuppressLeadingZeroes.png"),
    vnZeroRow<T, &T::dimzin, &T::setDimzin, kTrailing>("Primary UnitSystem", "Suppress trailing zeros",
                                                       L":/Primary_units/Primary_units_SuppressTrailingZeroes.png"),
    vnRow("Tolerance", "Tolerance display", getToleranceDisplay, setToleranceDisplay,
          L":/Tolerance/Tolerance_ToleranceDisplay.png"),
    vnDoubleRow<T, &T::dimtm, &T::setDimtm>("Tolerance", "Tolerance limit lower",
                                            L":/Tolerance/Tolerance_ToleranceLimitLower.png")
        .readOnlyWhen(isToleranceLimLowerReadOnly),
    vnDoubleRow<T, &T::dimtp, nullptr>("Tolerance", "Tolerance limit upper",
                                       L":/Tolerance/Tolerance_ToleranceLimitUpper.png")
        .writtenBy(setToleranceLimUpper)
        .readOnlyWhen(isToleranceLimUpperReadOnly),
    vnChoiceRow<T, &T::dimtolj, &T::setDimtolj, &kTolerancePos>("Tolerance", "Tolerance pos vert",
                                                                L":/Tolerance/Tolerance_TolerancePosVert.png"),
    vnChoiceRow<T, &T::dimtdec, &T::setDimtdec, &kVnDecimalSamples>("Tolerance", "Tolerance precision",
                                                                    L":/Tolerance/Tolerance_TolerancePrecision.png")
        .readOnlyWhen(isTolerancePrecisionReadOnly),
    vnZeroRow<T, &T::dimtzin, &T::setDimtzin, kLeading>("Tolerance", "Tolerance suppress leading zeros",
                                                        L":/Tolerance/Tolerance_TolSupLeadingZeroes.png"),
    vnZeroRow<T, &T::dimtzin, &T::setDimtzin, kTrailing>("Tolerance", "Tolerance suppress trailing zeros",
                                                         L":/Tolerance/Tolerance_TolSupTrailingZeroes.png"),
    // A factor of the text height, shown with the flag of a distance; 0 is accepted.
    vnDoubleRow<T, &T::dimtfac, &T::setDimtfac, kNonNegative, kDistance, &kVnMustBePositive>(
        "Tolerance", "Tolerance text height", L":/Tolerance/Tolerance_ToleranceTextHeight.png"),
    vnYesNoRow<T, &T::inspection, &T::setInspection, &kInspection>("Tolerance", "Inspection frame",
                                                                   L":/Misc/InspectionDim_On_20.png")
        .darkIconAt(L":/Misc/svg_icons/Misc/InspectionDim_On.svg"),
    vnRow("Tolerance", "Inspection frame shape", getInspectionFrame, setInspectionFrame,
          L":/Misc/InspectionDimFrame_20.png")
        .darkIconAt(L":/Misc/svg_icons/Misc/InspectionDimFrame.svg"),
    vnRow("Tolerance", "Inspection label", getInspectionLabel, setInspectionLabel, L":/Misc/InspectionLabel.png")
        .darkIconAt(L":/Misc/svg_icons/InspectionLabel.svg"),
    vnRow("Tolerance", "Inspection rate", getInspectionRate, setInspectionRate, L":/Misc/InspectionRate.png")
        .darkIconAt(L":/Misc/svg_icons/InspectionRate.svg"),
    vnMatchPropRow<T, &CVnMatchPropHelper::matchDimensionProps>("MATCHPROP_Dimension")
        .writtenBy(setMATCHPROP_Dimension),
};
}  // namespace

// An annotative dimension takes its size from the annotation scale, so an overall scale entered by
// hand has no place there.
bool CVnDimensionPE::IsDimScaleOverallReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return vnIsAnnotative(o);
}

// Works through the object's id and not the open pointer, so the dimension has to belong to a
// drawing already.
void CVnDimensionAnnotativeTraits::switchAnnotative(OdDbDimension* d, bool on) {
  CVnObjectAnnotationContext::UpdateDimensionsOverrides(d->objectId(), on);
}

VnRowTable CVnDimensionPE::rows() {
  return vnRows(kRows);
}

// Gives two of the rows above the type of a style reference. An adjustment names its row by
// category and name, so these strings have to match those in kRows exactly.
VnAdjustmentTable CVnDimensionPE::adjustments() {
  static const VnAdjustment kAdjustments[] = {
      vnRetyped("Misc", "Dim style", kVnTypeObjectId, CVnPropertyType::kDimStyleGUID),
      vnRetyped("Text", "TextStyle", kVnTypeObjectId, CVnPropertyType::kTextStyleGUID),
  };
  return vnAdjustments(kAdjustments);
}

// A member of the class and not a local function, because vnLinearRowSet, in another source file,
// puts this getter, its setter and its read-only test into its own row.
CVnVariant CVnDimensionPE::GetAltTolerancePrecision(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* d) { return vnChoiceList(kVnDecimalSamples, d->dimalttd()); });
}

int CVnDimensionPE::SetAltTolerancePrecision(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v,
                                             const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimalttd, &kVnDecimalSamples>(o, desc, v, x);
}

// Only Symmetrical (1) and Deviation (2) leave this row open. Limits locks it, unlike the primary
// tolerance precision, and an unreadable object, -1, does not.
bool CVnDimensionPE::IsAltTolerancePrecisionReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  int display = toleranceDisplayOf(o);
  return display >= 0 && display != 1 && display != 2;
}
