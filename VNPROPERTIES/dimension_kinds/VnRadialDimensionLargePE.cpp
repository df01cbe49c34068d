/*
 * Supplies the jogged radius dimension's rows and listing data. The override centre and jog point
 * are each edited as separate X and Y rows, whose getters and setters are wrapped so that they run
 * only for a dimension that belongs to a drawing. The jog angle has its own setter, which enforces
 * a range.
 */
#include "dimension_kinds/VnRadialDimensionLargePE.h"

#include <cmath>

OD_RX_DEFINE_MEMBERS(CVnRadialDimensionLargePE, CVnDimension1ArrowPE, "CVnRadialDimensionLargePE")

namespace {
using K = OdDbRadialDimensionLarge;
using P = CVnRadialDimensionLargePE;

// The coordinates are those of the drawing's working plane: a dimension in no drawing has none.
template <VnGetMethod Get>
CVnVariant inDrawing(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& x) {
  // A null object or one without a database yields an empty value, and Get is not called.
  return o && o->database() ? Get(o, d, x) : CVnVariant();
}
template <VnSetMethod Set>
int inDrawing(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant& x) {
  // Same test as for reading, so a coordinate that shows no value cannot be written either.
  return o && o->database() ? Set(o, d, v, x) : kVnSetRefused;
}
// Get and Set handle a whole point and A picks the axis, so an X row and a Y row share one stored
// point.
template <auto Get, auto Set, VnAxis A>
VnRow coordinateRow(const char* name, const wchar_t* icon) {
  return vnRow("Lines && Arrows", name, inDrawing<vnframe::getOrdinate<K, Get, A>>,
               inDrawing<vnframe::setOrdinate<K, Get, Set, A>>, icon);
}

const VnDefiningPoint kPoints[] = {
    {"center defining point", vnPointOf<K, &K::center>},
    {"chord defining point", vnPointOf<K, &K::chordPoint>},
    {"jog defining point", vnPointOf<K, &K::jogPoint>},
};

int setJogAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<K>(o, v, CVnVariant::kDouble, [&](K* d) {
    // Degrees serve only the limit check; the value is stored in radians as given. For example,
    // 1.6 is about 91.7 degrees and is refused, while half of pi gives 90 and is accepted.
    double degrees = v.GetDouble() / OdaPI * 180.0;
    // The finite test is needed on its own because a NaN compares false with both limits and would
    // pass them.
    if (!vnIsFinite(v) || degrees < 5.0 || degrees > 90.0) return kVnSetRefused;
    d->setJogAngle(v.GetDouble());
    return kVnSetOk;
  });
}

const VnRow kRows[] = {
    vnYesNoRow<K, &K::dimsd2, &K::setDimsd2, &kVnOffOn>("Lines && Arrows", "DimLine",
                                                        L":/Lines_Arrows/Lines_Arrows_DimLine1.png"),
    coordinateRow<&K::overrideCenter, &K::setOverrideCenter, kVnX>("Center location override X",
                                                                   L":/Lines_Arrows/Lines_Arrows_CenterLocationX.png"),
    coordinateRow<&K::overrideCenter, &K::setOverrideCenter, kVnY>("Center location override Y",
                                                                   L":/Lines_Arrows/Lines_Arrows_CenterLocationY.png"),
    coordinateRow<&K::jogPoint, &K::setJogPoint, kVnX>("Jog location X",
                                                       L":/Lines_Arrows/Lines_Arrows_JogLocationX.png"),
    coordinateRow<&K::jogPoint, &K::setJogPoint, kVnY>("Jog location Y",
                                                       L":/Lines_Arrows/Lines_Arrows_JogLocationY.png"),
    vnRow("Lines && Arrows", "Jog angle", vnframe::getAngle<K, &K::jogAngle>, setJogAngle,
          L":/Lines_Arrows/Lines_Arrows_JogAngle.png")
        .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID),
};
}  // namespace

VnRowTable CVnRadialDimensionLargePE::rows() {
  return vnRows(kRows);
}

const VnKindListing CVnRadialDimensionLargeInfo::kListing{"jogged", false, false, false, kPoints, 3};
