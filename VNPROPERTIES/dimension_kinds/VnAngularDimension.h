#pragma once
// What the two angular kinds share: their measured angle, angle precision and format rows, and the answers for the
// dimension base's leading and trailing zero rows, which for an angular dimension work on DIMAZIN.
#include "dimension_kinds/VnDimensionKind.h"
#include "dimensions/VnDimension2ArrowPE.h"
#include "dimensions/VnLinearRows.h"

// The angle rows, any dimension served.
CVnVariant vnGetAnglePrecision(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
int vnSetAnglePrecision(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                        const CVnVariant& extra);
CVnVariant vnGetAngleFormat(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
int vnSetAngleFormat(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                     const CVnVariant& extra);
// The angle rows of the kind K.
template <class K>
VnRowTable vnAngularRows() {
  static const VnRow kRows[] = {
      vnDoubleRow<K, &K::getMeasurement, nullptr>("Text", "Measurement", L":/Text/Text_Measurement.png")
          .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID),
      vnRow("Primary UnitSystem", "Angle precision", vnKindGet<K, vnGetAnglePrecision>,
            vnKindSet<K, vnSetAnglePrecision>, L":/Primary_units/Primary_units_AnglePrecision.png"),
      vnRow("Primary UnitSystem", "Angle format", vnKindGet<K, vnGetAngleFormat>, vnKindSet<K, vnSetAngleFormat>,
            L":/Primary_units/Primary_units_AngleFormat.png"),
  };
  return vnRows(kRows);
}

// An angular kind: Sdk is its class. The base's two zero rows answer for the kind's dimensions, on DIMAZIN; a
// dimension of another class, the other angular class's included, is answered as before.
template <class Self, class Sdk>
class VnAngularDimensionPE : public VnDimensionKindPE<Self, CVnDimension2ArrowPE, Sdk> {
  using T = OdDbDimension;

 public:
  static VnRowTable rows() { return vnAngularRows<Sdk>(); }
  static VnAdjustmentTable adjustments() {
    static const VnAdjustment kAdjustments[] = {
        vnAnsweredFor(vnIsA<Sdk>, "Primary UnitSystem", "Suppress leading zeros", GetSuppressLeadingZeros,
                      SetSuppressLeadingZeros, kVnWritable),
        vnAnsweredFor(vnIsA<Sdk>, "Primary UnitSystem", "Suppress trailing zeros", GetSuppressTrailingZeros,
                      SetSuppressTrailingZeros, kVnWritable),
    };
    return vnAdjustments(kAdjustments);
  }

  static constexpr VnGetMethod GetSuppressLeadingZeros = vndim::getZero<T, &T::dimazin, VnZeroPart::kAngularLeading>;
  static constexpr VnSetMethod SetSuppressLeadingZeros =
      vndim::setZero<T, &T::dimazin, &T::setDimazin, VnZeroPart::kAngularLeading>;
  static constexpr VnGetMethod GetSuppressTrailingZeros = vndim::getZero<T, &T::dimazin, VnZeroPart::kAngularTrailing>;
  static constexpr VnSetMethod SetSuppressTrailingZeros =
      vndim::setZero<T, &T::dimazin, &T::setDimazin, VnZeroPart::kAngularTrailing>;
};
