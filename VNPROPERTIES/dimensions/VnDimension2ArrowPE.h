#pragma once
// The base of the dimension kinds with two arrowheads and two extension lines (linear, arc-length, angular): the
// arrows, dimension and extension lines, text placement and fit.
#include "dimensions/VnDimensionPE.h"

// No instance of its own: only the kinds derived from it are attached.
class CVnDimension2ArrowPE : public VnPropertyPE<CVnDimension2ArrowPE, CVnDimensionPE, OdDbDimension> {
  OD_RX_DECLARE_MEMBERS(CVnDimension2ArrowPE);
  using T = OdDbDimension;

 public:
  static constexpr const char* kClassKey = "Dimension";
  // The dynamic rows come once, through the dimension base.
  static constexpr bool kHasDynamic = true;
  static VnRowTable rows();

  static CVnVariant GetArrow1(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetArrow1(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                       const CVnVariant& extra);
  static CVnVariant GetArrow2(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetArrow2(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                       const CVnVariant& extra);
  // Accessors the dimension kinds register: the primary zero feet and inches, the vertical text position.
  static constexpr VnGetMethod GetSuppressZeroFeet = vndim::getZero<T, &T::dimzin, VnZeroPart::kFeet>;
  static constexpr VnSetMethod SetSuppressZeroFeet = vndim::setZero<T, &T::dimzin, &T::setDimzin, VnZeroPart::kFeet>;
  static constexpr VnIsReadOnlyMethod IsSuppressZeroFeetReadOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  static constexpr VnGetMethod GetSuppressZeroInches = vndim::getZero<T, &T::dimzin, VnZeroPart::kInches>;
  static constexpr VnSetMethod SetSuppressZeroInches =
      vndim::setZero<T, &T::dimzin, &T::setDimzin, VnZeroPart::kInches>;
  static constexpr VnIsReadOnlyMethod IsSuppressZeroInchesReadOnly = CVnPropertyPEImpl::IsReadOnlyFalse;
  static constexpr VnGetMethod GetTextPosVert = vnframe::getChoice<T, &T::dimtad, &kVnTextPosVert>;
  static constexpr VnSetMethod SetTextPosVert = vnframe::setChoice<T, &T::setDimtad, &kVnTextPosVert>;
  // Editable only while the extension lines have a fixed length.
  static bool IsExtLineFixedLengthReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
};
