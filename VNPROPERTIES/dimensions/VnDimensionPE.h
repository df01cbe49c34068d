#pragma once
// The dimension base every dimension kind builds on: style, arrow size, text, fit, primary units, tolerances and
// inspection, the annotative rows and match properties; and the printer base of the dimension kinds.
#include "DbDimension.h"
#include "DbTextStyleTableRecord.h"
#include "VnCurvesHelper.h"
#include "dimensions/VnDimensionRows.h"
#include "module/VnAnnotativeRows.h"
#include "module/VnEntityPE.h"

struct CVnDimensionAnnotativeTraits : VnAnnotativeDefaults<OdDbDimension> {
  using Sdk = OdDbDimension;
  static constexpr const char* kContext = "CVnDimensionPE";
  static constexpr const char* kCategory = "Misc";
  static constexpr const char* kStyleRow = "TextStyle";
  static constexpr const char* kStyleCategory = "Text";
  static constexpr bool kSheetHeight = false;
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = false;
  static constexpr const wchar_t* kScaleDarkIcon = L":/Misc/svg_icons/Misc/Misc_annotative.svg";
  static const VnAnnotativeRename* renames(size_t& n) {
    n = 0;
    return nullptr;
  }
  static bool refusesSwitch(const OdDbDimension*) { return false; }
  // The annotation services switch the dimension and update its overrides; the module writes nothing else.
  static void switchAnnotative(OdDbDimension* d, bool on);
};

// The annotative rows of the other classes drawn in a dimension style (leaders, tolerance frames): the
// dimension's rows, switched by id through the same update, with or without the object open for write.
template <class T>
struct VnDimStyledAnnotativeTraits : VnAnnotativeDefaults<T> {
  static constexpr const char* kCategory = "Misc";
  static constexpr bool kSheetHeight = false;
  static constexpr bool kSheetWidth = false;
  static constexpr bool kMatchOrientation = false;
  static constexpr bool kSwitchesDirectly = true;
  static const VnAnnotativeRename* renames(size_t& n) {
    n = 0;
    return nullptr;
  }
  static bool refusesSwitch(const T*) { return false; }
  static void switchAnnotative(T* p, bool on) {
    CVnObjectAnnotationContext::UpdateDimensionsOverrides(p->objectId(), on);
  }
};

// "Associative" of a T: "Yes" while the associativity services find it associated; "No" for any other object.
template <class T>
CVnVariant vnGetAssociative(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  OdSmartPtr<T> p = T::cast(o);
  bool associated = !p.isNull() && VnCurvesHelper::IsDimensionAssociated(OdDbEntityPtr(p));
  return CVnVariant(vnTr("property_values", associated ? "Yes" : "No"));
}
// DIMTXSTY of a T: a text-style record, or the null id that stands for the style's own text style.
template <class T>
int vnSetDimTextStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kObjectId, [&](T* p) {
    OdDbObjectId id = v.GetObjectId();
    if (!id.isNull() && !vnframe::opensAs<OdDbTextStyleTableRecord>(id)) return kVnRefused;
    p->setDimtxsty(id);
    return kVnApplied;
  });
}

class CVnDimensionPE : public VnPropertyPE<CVnDimensionPE, CVnEntityPE, OdDbDimension>,
                       public VnAnnotativeFamily<CVnDimensionAnnotativeTraits> {
  OD_RX_DECLARE_MEMBERS(CVnDimensionPE);
  using T = OdDbDimension;

 public:
  static constexpr const char* kClassKey = "Dimension";
  static constexpr bool kHasDynamic = true;
  static VnRowTable rows();

  // Gives the style rows their editors and adds "Annotative" and, while annotative, "Annotative Scale".
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;

  // The arrow block names, entry i shown with label i of GetUserNames.
  static const CVnString s_SystemNames[kVnArrowCount];
  static std::vector<CVnString> GetUserNames() { return vnArrowLabels(); }

  // Accessors the dimension kinds register in their own rows.
  static constexpr VnGetMethod GetSuppressLeadingZeros = vndim::getZero<T, &T::dimzin, VnZeroPart::kLeading>;
  static constexpr VnSetMethod SetSuppressLeadingZeros =
      vndim::setZero<T, &T::dimzin, &T::setDimzin, VnZeroPart::kLeading>;
  static constexpr VnGetMethod GetSuppressTrailingZeros = vndim::getZero<T, &T::dimzin, VnZeroPart::kTrailing>;
  static constexpr VnSetMethod SetSuppressTrailingZeros =
      vndim::setZero<T, &T::dimzin, &T::setDimzin, VnZeroPart::kTrailing>;
  static constexpr VnGetMethod GetTolSupZeroFeet = vndim::getZero<T, &T::dimtzin, VnZeroPart::kFeet>;
  static constexpr VnSetMethod SetTolSupZeroFeet = vndim::setZero<T, &T::dimtzin, &T::setDimtzin, VnZeroPart::kFeet>;
  static constexpr VnGetMethod GetTolSupZeroInches = vndim::getZero<T, &T::dimtzin, VnZeroPart::kInches>;
  static constexpr VnSetMethod SetTolSupZeroInches =
      vndim::setZero<T, &T::dimtzin, &T::setDimtzin, VnZeroPart::kInches>;
  static constexpr VnGetMethod GetAltTolSupLeadingZeros = vndim::getZero<T, &T::dimalttz, VnZeroPart::kLeading>;
  static constexpr VnSetMethod SetAltTolSupLeadingZeros =
      vndim::setZero<T, &T::dimalttz, &T::setDimalttz, VnZeroPart::kLeading>;
  static constexpr VnGetMethod GetAltTolSupTrailingZeros = vndim::getZero<T, &T::dimalttz, VnZeroPart::kTrailing>;
  static constexpr VnSetMethod SetAltTolSupTrailingZeros =
      vndim::setZero<T, &T::dimalttz, &T::setDimalttz, VnZeroPart::kTrailing>;
  static constexpr VnGetMethod GetAltTolSupZeroFeet = vndim::getZero<T, &T::dimalttz, VnZeroPart::kFeet>;
  static constexpr VnSetMethod SetAltTolSupZeroFeet =
      vndim::setZero<T, &T::dimalttz, &T::setDimalttz, VnZeroPart::kFeet>;
  static constexpr VnGetMethod GetAltTolSupZeroInches = vndim::getZero<T, &T::dimalttz, VnZeroPart::kInches>;
  static constexpr VnSetMethod SetAltTolSupZeroInches =
      vndim::setZero<T, &T::dimalttz, &T::setDimalttz, VnZeroPart::kInches>;
  // The zero rows are always editable.
  static constexpr VnIsReadOnlyMethod IsSuppressLeadingZerosReadOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  static constexpr VnIsReadOnlyMethod IsSuppressTrailingZerosReadOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  static constexpr VnIsReadOnlyMethod IsTolSupZeroFeetReadOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  static constexpr VnIsReadOnlyMethod IsTolSupZeroInchesReadOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  static constexpr VnIsReadOnlyMethod IsAltTolSupLeadingZerosReadOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  static constexpr VnIsReadOnlyMethod IsAltTolSupTrailingZerosReadOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  static constexpr VnIsReadOnlyMethod IsAltTolSupZeroFeetReadOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  static constexpr VnIsReadOnlyMethod IsAltTolSupZeroInchesReadOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  static CVnVariant GetAltTolerancePrecision(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetAltTolerancePrecision(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                      const CVnVariant& extra);
  static bool IsAltTolerancePrecisionReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  // Read-only while the dimension is annotative (leaders and frames read their scale the same way).
  static bool IsDimScaleOverallReadOnly(OdDbObject* object, CVnPropertyDescription* desc);

  static constexpr VnGetMethod GetAssociative = vnGetAssociative<OdDbDimension>;
  static CVnVariant GetDimStyle(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetDimStyle(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                         const CVnVariant& extra);
  static CVnVariant GetFillColor(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetFillColor(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                          const CVnVariant& extra);
  static constexpr VnSetMethod SetTextStyle = vnSetDimTextStyle<OdDbDimension>;
  static int SetPositionX(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                          const CVnVariant& extra);
  static int SetPositionY(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                          const CVnVariant& extra);
  static int SetOverride(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                         const CVnVariant& extra);
  static bool IsOverrideReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static int SetDecimalSeparator(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                 const CVnVariant& extra);

  static CVnVariant GetToleranceDisplay(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetToleranceDisplay(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                 const CVnVariant& extra);
  static bool IsToleranceLimLowerReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static int SetToleranceLimUpper(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                  const CVnVariant& extra);
  static bool IsToleranceLimUpperReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static bool IsTolerancePrecisionReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static CVnVariant GetInspectionFrame(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetInspectionFrame(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                const CVnVariant& extra);
  static CVnVariant GetInspectionLabel(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetInspectionLabel(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                const CVnVariant& extra);
  static CVnVariant GetInspectionRate(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetInspectionRate(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                               const CVnVariant& extra);
  static int SetMATCHPROP_Dimension(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                                    const CVnVariant& extra);
};

// The printer base of the dimension kinds: attached to no class; its own listing prints nothing. A kind's
// printer prints the header, the annotation lines, its own lines, then the style overrides.
class CVnDimensionInfo : public CVnPrintObjectInfoPE {
 public:
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
  // One line per dimension variable whose value on the dimension differs from its style, after a heading.
  virtual void PrintDimOverrides(OdDbObject* object, CVnPrintInfoContext& context);
  virtual void PrintAnnotationInfo(OdDbObject* object, CVnPrintInfoContext& context);
};
