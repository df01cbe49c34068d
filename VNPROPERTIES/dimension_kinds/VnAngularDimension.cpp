/*
 * Reads and writes the angle precision and angle format of a dimension as choice lists. The format
 * (DIMAUNIT) selects which list of samples the precision is shown from, while the precision itself
 * comes from DIMADEC or, when that is negative, DIMDEC. Getter and setter must agree on that
 * fallback, or an edit would land in a variable that is not the one displayed.
 */
#include "dimension_kinds/VnAngularDimension.h"

namespace {
using T = OdDbDimension;

const VnChoice kFormatEntries[] = {{"Decimal degrees", 0}, {"Deg/min/sec", 1}, {"Gradians", 2}, {"Radians", 3}};
const VnChoiceList kFormat = vnPositionalChoices(kFormatEntries);

// The precision samples by angle format; a format outside them shows the decimal ones.
const VnChoice kDecimal[] = {{"0", 0},       {"0.0", 1},      {"0.00", 2},      {"0.000", 3},     {"0.0000", 4},
                             {"0.00000", 5}, {"0.000000", 6}, {"0.0000000", 7}, {"0.00000000", 8}};
const VnChoice kDegrees[] = {
    {"0d", 0},           {"0d00'", 1},         {"0d00'00\"", 2},      {"0d00'000\"", 3},     {"0d00'0000\"", 4},
    {"0d00'00000\"", 5}, {"0d00'000000\"", 6}, {"0d00'0000000\"", 7}, {"0d00'00000000\"", 8}};
const VnChoice kGradians[] = {{"0g", 0},       {"0.0g", 1},      {"0.00g", 2},      {"0.000g", 3},     {"0.0000g", 4},
                              {"0.00000g", 5}, {"0.000000g", 6}, {"0.0000000g", 7}, {"0.00000000g", 8}};
const VnChoice kRadians[] = {{"0r", 0},       {"0.0r", 1},      {"0.00r", 2},      {"0.000r", 3},     {"0.0000r", 4},
                             {"0.00000r", 5}, {"0.000000r", 6}, {"0.0000000r", 7}, {"0.00000000r", 8}};
const VnChoiceList kPrecisions[] = {
    vnPositionalChoices(kDecimal, kVnChoiceUntranslated), vnPositionalChoices(kDegrees, kVnChoiceUntranslated),
    vnPositionalChoices(kGradians, kVnChoiceUntranslated), vnPositionalChoices(kRadians, kVnChoiceUntranslated)};

// Guards the array index: format 4 would read one past the end of kPrecisions.
const VnChoiceList& precisionsOf(int format) {
  return format >= 0 && format <= 3 ? kPrecisions[format] : kPrecisions[0];
}
}  // namespace

CVnVariant vnGetAnglePrecision(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // A negative DIMADEC leaves angles to DIMDEC.
  return vnGet<T>(o, [](T* d) {
    // With DIMAUNIT 1, DIMADEC -1 and DIMDEC 2, entry 2 of the degrees list is looked up.
    return vnChoiceListAt(precisionsOf(d->dimaunit()), d->dimadec() >= 0 ? d->dimadec() : d->dimdec());
  });
}

int vnSetAnglePrecision(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* d) {
    int tag = 0;
    // Checking against the decimal list serves every format, since all four lists carry the tags 0
    // to 8.
    if (!vnChosenTag(v, tag) || !kPrecisions[0].holds(tag)) return kVnSetRefused;
    // With DIMADEC at -1, choosing 3 sets DIMDEC to 3 and leaves DIMADEC negative, so the getter
    // still reads DIMDEC.
    if (d->dimadec() >= 0)
      d->setDimadec(static_cast<OdInt16>(tag));
    else
      d->setDimdec(static_cast<OdInt16>(tag));
    return kVnSetOk;
  });
}

CVnVariant vnGetAngleFormat(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // The fifth format is shown as decimal degrees.
  return vnGet<T>(o, [](T* d) { return vnChoiceListAt(kFormat, d->dimaunit() == 4 ? 0 : d->dimaunit()); });
}

// kFormat has the tags 0 to 3, so the fifth format is not among the choices.
int vnSetAngleFormat(OdDbObject* o, CVnPropertyDescription* desc, const CVnVariant& v, const CVnVariant& x) {
  return vnframe::setChoice<T, &T::setDimaunit, &kFormat>(o, desc, v, x);
}
