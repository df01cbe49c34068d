#pragma once
// The linear row set: the rows of units, tolerance zeros and alternate units that the one-arrow base and the
// linear dimension kinds share, in the linear kinds' order. K is the class whose objects the rows serve: another
// object gets no value and no write, also where the accessor itself reads any dimension.
#include "dimensions/VnDimension1ArrowPE.h"

template <class K, VnGetMethod Get>
CVnVariant vnKindGet(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& x) {
  return OdSmartPtr<K>(K::cast(o)).isNull() ? CVnVariant() : Get(o, d, x);
}
template <class K, VnSetMethod Set>
int vnKindSet(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant& x) {
  return OdSmartPtr<K>(K::cast(o)).isNull() ? kVnRefused : Set(o, d, v, x);
}

template <class K>
VnRowTable vnLinearRowSet() {
  static const VnRow kRows[] = {
      vnRow("Text", "Fractional type", vnKindGet<K, CVnDimension1ArrowPE::GetFractionalType>,
            vnKindSet<K, CVnDimension1ArrowPE::SetFractionalType>, L":/Text/Text_FractionalType.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsFractionalTypeReadOnly),
      vnDoubleRow<K, &K::getMeasurement, nullptr>("Text", "Measurement", L":/Text/Text_Measurement.png"),
      vnDoubleRow<K, &K::dimlfac, &K::setDimlfac, VnRange::kNonZero, VnDouble::kScale, &kVnMustBeNonZero>(
          "Primary UnitSystem", "Dim scale linear", L":/Primary_units/Primary_units_DimScaleLinear.png"),
      vnRow("Primary UnitSystem", "Dim UnitSystem", vnKindGet<K, CVnDimension1ArrowPE::GetDimunits>,
            vnKindSet<K, CVnDimension1ArrowPE::SetDimunits>, L":/Primary_units/Primary_units_AltFormat.png"),
      vnRow("Primary UnitSystem", "Precision", vnKindGet<K, CVnDimension1ArrowPE::GetPrecision>,
            vnKindSet<K, CVnDimension1ArrowPE::SetPrecision>, L":/Primary_units/Primary_units_Precision.png"),
      vnZeroRow<K, &K::dimzin, &K::setDimzin, VnZeroPart::kFeet>("Primary UnitSystem", "Suppress zero feet",
                                                                 L":/Primary_units/Primary_units_SuppressZeroFeet.png"),
      vnZeroRow<K, &K::dimzin, &K::setDimzin, VnZeroPart::kInches>(
          "Primary UnitSystem", "Suppress zero inches", L":/Primary_units/Primary_units_SuppressZeroInches.png"),
      vnRow("Tolerance", "Tolerance suppress zero feet", vnKindGet<K, CVnDimensionPE::GetTolSupZeroFeet>,
            vnKindSet<K, CVnDimensionPE::SetTolSupZeroFeet>, L":/Tolerance/Tolerance_TolSupZeroFeet.png"),
      vnRow("Tolerance", "Tolerance suppress zero inches", vnKindGet<K, CVnDimensionPE::GetTolSupZeroInches>,
            vnKindSet<K, CVnDimensionPE::SetTolSupZeroInches>, L":/Tolerance/Tolerance_TolSupZeroInches.png"),
      vnRow("Tolerance", "Alt tolerance precision", vnKindGet<K, CVnDimensionPE::GetAltTolerancePrecision>,
            vnKindSet<K, CVnDimensionPE::SetAltTolerancePrecision>, L":/Tolerance/Tolerance_AltTolerancePrecision.png")
          .readOnlyWhen(CVnDimensionPE::IsAltTolerancePrecisionReadOnly),
      vnRow("Tolerance", "Alt tolerance suppress leading zeros", vnKindGet<K, CVnDimensionPE::GetAltTolSupLeadingZeros>,
            vnKindSet<K, CVnDimensionPE::SetAltTolSupLeadingZeros>,
            L":/Tolerance/Tolerance_AltTolSupLeadingZeroes.png"),
      vnRow("Tolerance", "Alt tolerance suppress trailing zeros",
            vnKindGet<K, CVnDimensionPE::GetAltTolSupTrailingZeros>,
            vnKindSet<K, CVnDimensionPE::SetAltTolSupTrailingZeros>,
            L":/Tolerance/Tolerance_AltTolSupTrailingZeroes.png"),
      vnRow("Tolerance", "Alt tolerance suppress zero feet", vnKindGet<K, CVnDimensionPE::GetAltTolSupZeroFeet>,
            vnKindSet<K, CVnDimensionPE::SetAltTolSupZeroFeet>, L":/Tolerance/Tolerance_AltTolSupZeroFeet.png"),
      vnRow("Tolerance", "Alt tolerance suppress zero inches", vnKindGet<K, CVnDimensionPE::GetAltTolSupZeroInches>,
            vnKindSet<K, CVnDimensionPE::SetAltTolSupZeroInches>, L":/Tolerance/Tolerance_AltTolSupZeroInches.png"),
      vnYesNoRow<K, &K::dimalt, &K::setDimalt>("Alternate UnitSystem", "Alt enabled",
                                               L":/Alternate_units/Alternate_units_AltEnabled.png"),
      vnRow("Alternate UnitSystem", "Alt format", vnKindGet<K, CVnDimension1ArrowPE::GetAltFormat>,
            vnKindSet<K, CVnDimension1ArrowPE::SetAltFormat>, L":/Alternate_units/Alternate_units_AltFormat.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsAltRowReadOnly),
      vnRow("Alternate UnitSystem", "Alt precision", vnKindGet<K, CVnDimension1ArrowPE::GetAltPrecision>,
            vnKindSet<K, CVnDimension1ArrowPE::SetAltPrecision>, L":/Alternate_units/Alternate_units_AltPrecision.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsAltRowReadOnly),
      vnDoubleRow<K, &K::dimaltrnd, &K::setDimaltrnd, VnRange::kNonNegative, VnDouble::kDistance, &kVnMustBePositive>(
          "Alternate UnitSystem", "Alt round", L":/Alternate_units/Alternate_units_AltRound.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsAltRowReadOnly),
      vnDoubleRow<K, &K::dimaltf, &K::setDimaltf, VnRange::kPositive, VnDouble::kScale, &kVnMustBePositive>(
          "Alternate UnitSystem", "Alt scale", L":/Alternate_units/Alternate_units_AltScale.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsAltRowReadOnly),
      vnPostRow<K, &K::dimapost, &K::setDimapost, VnPost::kAlternate, true>(
          "Alternate UnitSystem", "Alt prefix", L":/Alternate_units/Alternate_units_AltPrefix.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsAltRowReadOnly),
      vnPostRow<K, &K::dimapost, &K::setDimapost, VnPost::kAlternate, false>(
          "Alternate UnitSystem", "Alt suffix", L":/Alternate_units/Alternate_units_AltSuffix.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsAltRowReadOnly),
      vnZeroRow<K, &K::dimaltz, &K::setDimaltz, VnZeroPart::kLeading>(
          "Alternate UnitSystem", "Alt suppress leading zeros",
          L":/Alternate_units/Alternate_units_AltSupLeadingZeroes.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsAltRowReadOnly),
      vnZeroRow<K, &K::dimaltz, &K::setDimaltz, VnZeroPart::kTrailing>(
          "Alternate UnitSystem", "Alt suppress trailing zeros",
          L":/Alternate_units/Alternate_units_AltSupTrailingZeroes.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsAltRowReadOnly),
      vnZeroRow<K, &K::dimaltz, &K::setDimaltz, VnZeroPart::kFeet>(
          "Alternate UnitSystem", "Alt suppress zeros feet", L":/Alternate_units/Alternate_units_AltSupZeroFeet.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsAltRowReadOnly),
      vnZeroRow<K, &K::dimaltz, &K::setDimaltz, VnZeroPart::kInches>(
          "Alternate UnitSystem", "Alt suppress zeros inches",
          L":/Alternate_units/Alternate_units_AltSupZeroInches.png")
          .readOnlyWhen(CVnDimension1ArrowPE::IsAltRowReadOnly),
  };
  return vnRows(kRows);
}
