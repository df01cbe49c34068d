#pragma once
// What the two angular kinds share: their measured angle, angle precision and format rows, and the takeover of the
// dimension base's leading and trailing zero rows, which for an angular dimension work on DIMAZIN.
#include <cstring>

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
          .typed(kVnD, CVnPropertyType::kAngleGUID),
      vnRow("Primary UnitSystem", "Angle precision", vnKindGet<K, vnGetAnglePrecision>,
            vnKindSet<K, vnSetAnglePrecision>, L":/Primary_units/Primary_units_AnglePrecision.png"),
      vnRow("Primary UnitSystem", "Angle format", vnKindGet<K, vnGetAngleFormat>, vnKindSet<K, vnSetAngleFormat>,
            L":/Primary_units/Primary_units_AngleFormat.png"),
  };
  return vnRows(kRows);
}

// An angular kind: Sdk is its class. The base's two zero rows are taken from the base's own descriptions, the very
// objects every dimension is shown, once the kind has built its rows; what served them before is kept, so a
// dimension of another class, the other angular class's included, is answered as before.
template <class Self, class Sdk>
class VnAngularDimensionPE : public VnDimensionKindPE<Self, CVnDimension2ArrowPE, Sdk> {
  using T = OdDbDimension;

 public:
  static VnRowTable rows() { return vnAngularRows<Sdk>(); }
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container, const OdRxClass* objectClass,
                        const OdRxClass* requestedClass, bool flag) override {
    VnDimensionKindPE<Self, CVnDimension2ArrowPE, Sdk>::GetPropertyNames(object, container, objectClass, requestedClass,
                                                                         flag);
    if (!Self::s_Names.isEmpty()) takeOver();
  }

  static constexpr VnGetMethod GetSuppressLeadingZeros = vndim::getZero<T, &T::dimazin, VnZeroPart::kAngularLeading>;
  static constexpr VnSetMethod SetSuppressLeadingZeros =
      vndim::setZero<T, &T::dimazin, &T::setDimazin, VnZeroPart::kAngularLeading>;
  static constexpr VnGetMethod GetSuppressTrailingZeros = vndim::getZero<T, &T::dimazin, VnZeroPart::kAngularTrailing>;
  static constexpr VnSetMethod SetSuppressTrailingZeros =
      vndim::setZero<T, &T::dimazin, &T::setDimazin, VnZeroPart::kAngularTrailing>;

  // The dispatchers the base's rows hold after the takeover.
  template <bool Leading>
  static CVnVariant GetTest(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& x) {
    if (ofClass(o)) return (Leading ? GetSuppressLeadingZeros : GetSuppressTrailingZeros)(o, d, x);
    return saved<Leading>().GetGetMethod()(o, d, x);
  }
  template <bool Leading>
  static int SetTest(OdDbObject* o, CVnPropertyDescription* d, const CVnVariant& v, const CVnVariant& x) {
    if (ofClass(o)) return (Leading ? SetSuppressLeadingZeros : SetSuppressTrailingZeros)(o, d, v, x);
    return saved<Leading>().GetSetMethod()(o, d, v, x);
  }
  template <bool Leading>
  static bool ReadOnlyTest(OdDbObject* o, CVnPropertyDescription* d) {
    if (ofClass(o)) return false;
    VnIsReadOnlyMethod before = saved<Leading>().GetIsReadOnlyMethod();
    return before && before(o, d);
  }

 private:
  static bool ofClass(const OdDbObject* o) { return o && o->isKindOf(Sdk::desc()); }
  template <bool Leading>
  static CVnPropertyDescriptionImpl& saved() {
    static CVnPropertyDescriptionImpl kSaved;
    return kSaved;
  }
  template <bool Leading>
  static void takeOverRow(const char* key) {
    const VnRowTable base = CVnDimensionPE::rows();
    for (size_t i = 0; i < base.count && i < CVnDimensionPE::s_Names.size(); ++i) {
      if (std::strcmp(base.rows[i].name, key) != 0 || std::strcmp(base.rows[i].category, "Primary UnitSystem") != 0)
        continue;
      auto* d = static_cast<CVnPropertyDescriptionImpl*>(CVnDimensionPE::s_Names[static_cast<unsigned>(i)]);
      saved<Leading>() = *d;
      d->PutGetMethod(GetTest<Leading>);
      d->PutSetMethod(SetTest<Leading>);
      d->PutIsReadOnlyMethod(ReadOnlyTest<Leading>);
      return;
    }
  }
  static void takeOver() {
    static bool taken = false;
    // The base's rows exist by now: its request comes first in every chain that reaches this class.
    if (taken || CVnDimensionPE::s_Names.isEmpty()) return;
    taken = true;
    takeOverRow<true>("Suppress leading zeros");
    takeOverRow<false>("Suppress trailing zeros");
  }
};
