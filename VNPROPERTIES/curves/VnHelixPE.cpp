/*
 * Builds the palette rows of a helix and prints the same kind of object as text. The setters
 * defined here run inside vnSet, where a lambda checks the typed value and refuses it before
 * touching the helix, or stores it. Height, turns, pitch and the two radii depend on one another:
 * isFlat picks between the axial and the radial pitch, and isTurnCount bounds the turns, typed or
 * derived. The printer reads the helix directly and shares the constraint table with the rows.
 */
#include "curves/VnHelixPE.h"

OD_RX_DEFINE_MEMBERS(CVnHelixPE, CVnEntityPE, "CVnHelixPE")

namespace {
using T = OdDbHelix;

// The tags are the SDK's constraint values. constrainText walks this same table, so an added entry
// reaches both the palette row and the printout.
const VnChoice kConstrainEntries[] = {{"Pitch", T::kTurnHeight}, {"Revolutions", T::kTurns}, {"Height", T::kHeight}};
const VnChoiceList kConstrain = vnChoices(kConstrainEntries);
const VnChoice kTwistEntries[] = {{"CCW", 1}, {"CW", 0}};
const VnChoiceList kTwist = vnChoices(kTwistEntries);

// Within 1e-10 of no height: the pitch is measured across the radii.
bool isFlat(const T* h) {
  // Both signs are tested because a height can be negative: -5 is not flat, while -1e-11 is.
  return h->height() >= -1e-10 && h->height() <= 1e-10;
}
// The turn count the palette takes, typed or computed.
bool isTurnCount(double n) {
  // Zero is out and 500 is in. The lower bound also rejects the zero count that equal radii would
  // give, and NaN fails both comparisons.
  return n > 0.0 && n <= 500.0;
}
// Unsigned, so radii 10 and 4 give the same step of 6 as radii 4 and 10.
double radialStep(const T* h) {
  return std::fabs(h->topRadius() - h->baseRadius());
}

// Fixes the second argument, so that positionRow has a setter that takes just the point.
void setAxis(T* h, const OdGePoint3d& p) {
  h->setAxisPoint(p, true);
}

// A null object or one that is not a helix gives false, so the cast is reached by helices alone.
bool isConstrainReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  T* h = o && o->isKindOf(T::desc()) ? static_cast<T*>(o) : nullptr;
  return h && isFlat(h);
}

int setTurns(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* h) -> int {
    if (!vnIsFinite(v) || !isTurnCount(v.GetDouble())) return vnRefuse(&kVnInvalidInputStop);
    h->setTurns(v.GetDouble());
    return kVnSetOk;
  });
}

// A flat helix shows the radial pitch; with no turns it has none.
CVnVariant getPitch(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* h) {
    if (!isFlat(h)) return CVnVariant(h->turnHeight(), true);
    // The flat pitch is the radial step spread over the turns: radii 10 and 4 with 3 turns give 6
    // / 3 = 2. Zero turns would divide by zero, so the value stays empty.
    if (h->turns() == 0.0) return CVnVariant();
    return CVnVariant(radialStep(h) / h->turns(), true);
  });
}

int setPitch(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* h) -> int {
    const double pitch = v.GetDouble();
    if (!vnIsFinite(v) || pitch < 0.0) return vnRefuse(&kVnInvalidInputStop);
    // On a flat helix the pitch becomes a divisor below, so zero and anything up to 1e-10 are
    // refused. A helix with height accepts a pitch of 0.
    if (isFlat(h) && !(pitch > 1e-10)) return vnRefuse(&kVnInvalidInputStop);
    // Exactly no height, on purpose: a height within the flat band still takes a pitch along the axis.
    if (h->height() != 0.0) {
      h->setTurnHeight(pitch);
      return kVnSetOk;
    }
    // The radii stay and the turns give way. With radii 10 and 4, a pitch of 0.5 stores 12 turns;
    // a pitch of 0.01 would need 600 and is refused.
    const double turns = radialStep(h) / pitch;
    if (!isTurnCount(turns)) return vnRefuse(&kVnInvalidInputStop);
    h->setTurns(turns);
    return kVnSetOk;
  });
}

// The base or the top radius; the other one bounds it. A flat helix keeps its radial pitch by changing its turns.
template <double (T::*Other)() const, void (T::*Write)(double)>
int setRadius(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* h) -> int {
    const double r = v.GetDouble(), other = (h->*Other)();
    if (!vnIsFinite(v) || r < 0.0) return vnRefuse(&kVnInvalidInputStop);
    if (r == 0.0 && other == 0.0) return vnRefuse(&kVnInvalidInputStop);
    // Equal radii on a flat helix would leave no radial step, and with it no pitch.
    if (isFlat(h) && std::fabs(r - other) <= 1e-10) return vnRefuse(&kVnInvalidInputStop);
    if (isFlat(h)) {
      // Must be taken before the radius is written, since radialStep reads the current radii. Zero
      // turns give infinity or NaN here, which the next test filters out.
      const double pitch = radialStep(h) / h->turns();
      // Without a radial pitch there is no count to keep: the turns stay.
      if (std::isfinite(pitch) && pitch > 0.0) {
        // With radii 10 and 4 and 3 turns the pitch is 2; typing 12 for the base gives |4 - 12| /
        // 2 = 4 turns. A count out of range refuses the edit while both turns and radius are still
        // unchanged.
        const double turns = std::fabs(other - r) / pitch;
        if (!isTurnCount(turns)) return vnRefuse(&kVnInvalidInputStop);
        h->setTurns(turns);
      }
    }
    (h->*Write)(r);
    return kVnSetOk;
  });
}

template <VnAxis A>
VnRow positionRow(const char* name, const wchar_t* icon) {
  return vnOrdinateRow<T, &T::axisPoint, setAxis, A>("Geometry", name, icon);
}

// Helix slope and Total length have neither a setter nor a writtenBy. Revolutions and the radii
// pass a null setter and name their own, so the checks above apply to them.
const VnRow kRows[] = {
    positionRow<kVnX>("Position X", L":/Geometry/Geometry_PositionX.png"),
    positionRow<kVnY>("Position Y", L":/Geometry/Geometry_PositionY.png"),
    positionRow<kVnZ>("Position Z", L":/Geometry/Geometry_PositionZ.png"),
    vnChoiceRow<T, &T::constrain, &T::setConstrain, &kConstrain>("Geometry", "Constrain",
                                                                 L":/Geometry/Geometry_Constrain.png")
        .readOnlyWhen(isConstrainReadOnly),
    vnDoubleRow<T, &T::height, &T::setHeight>("Geometry", "Height", L":/Geometry/Geometry_Height.png")
        .typed(kVnTypeDouble),
    vnDoubleRow<T, &T::turns, nullptr>("Geometry", "Revolutions", L":/Geometry/Geometry_Turns.png").writtenBy(setTurns),
    vnRow("Geometry", "Pitch", getPitch, setPitch, L":/Geometry/Geometry_TurnHeight.png").typed(kVnTypeDouble),
    vnDoubleRow<T, &T::baseRadius, nullptr>("Geometry", "Base radius", L":/Geometry/Geometry_BaseRadius.png")
        .writtenBy(setRadius<&T::topRadius, &T::setBaseRadius>)
        .typed(kVnTypeDouble),
    vnDoubleRow<T, &T::topRadius, nullptr>("Geometry", "Top radius", L":/Geometry/Geometry_TopRadius.png")
        .writtenBy(setRadius<&T::baseRadius, &T::setTopRadius>)
        .typed(kVnTypeDouble),
    vnYesNoRow<T, &T::twist, &T::setTwist, &kTwist>("Geometry", "Direction", L":/Geometry/Geometry_Twist.png"),
    vnAngleRow<T, &T::turnSlope, nullptr>("Geometry", "Helix slope", L":/Geometry/Geometry_TurnSlope.png"),
    vnDoubleRow<T, &T::totalLength, nullptr>("Geometry", "Total length", L":/Geometry/Geometry_TotalLength.png"),
};

CVnString constrainText(T::ConstrainType c) {
  for (const VnChoice& e : kConstrainEntries)
    if (e.tag == c) return vnTr("property_values", e.key);
  // A constraint value missing from the table prints as empty text.
  return CVnString();
}
}  // namespace

VnRowTable CVnHelixPE::rows() {
  return vnRows(kRows);
}

void CVnHelixInfo::printBody(OdDbHelix* helix, VnPrintOut& out) {
  const OdGePoint3d position = helix->axisPoint();
  const T::ConstrainType constrain = helix->constrain();
  const double height = helix->height(), turns = helix->turns(), pitch = helix->turnHeight();
  const double base = helix->baseRadius(), top = helix->topRadius(), length = helix->totalLength();
  const bool ccw = helix->twist();
  // Converted to degrees here because it is printed with dist, as a plain number: a slope of pi/6
  // comes out as 30.
  const double slope = vnPositiveAngle(helix->turnSlope()) * 180.0 / OdaPI;
  out.point("Position", position);
  out.text("Constrain", constrainText(constrain));
  out.dist("Height", height);
  out.dist("Revolutions", turns);
  out.dist("Pitch", pitch);
  out.dist("Base radius", base);
  out.dist("Top radius", top);
  out.text("Direction", vnTr("property_values", ccw ? "CCW" : "CW"));
  out.dist("Helix slope", slope);
  out.dist("Total length", length);
}
