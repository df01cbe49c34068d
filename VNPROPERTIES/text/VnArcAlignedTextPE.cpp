#include "VnArcAlignedTextPE.h"

#include <cmath>

OD_RX_DEFINE_MEMBERS(CVnArcAlignedTextPE, CVnEntityPE, "CVnArcAlignedTextPE")

VnDescriptionArray CVnArcAlignedTextPE::s_Names;

namespace {
using P = CVnArcAlignedTextPE;
using RO = CVnPropertyPEImpl;
constexpr int kU = CVnVariant::kUnspecified;
constexpr int kD = CVnVariant::kDouble;
const VnRow kRows[] = {
    {"Text", "Contents", kU, nullptr, P::GetContents, P::SetContents, RO::IsReadOnlyFalse, L":/Text/Text_Contents.png",
     nullptr, 0},
    {"Text", "Height", kU, nullptr, P::GetHeight, P::SetHeight, RO::IsReadOnlyFalse, L":/Text/Text_Height.png", nullptr,
     0},
    {"Text", "Width Factor", kU, nullptr, P::GetWidthFactor, P::SetWidthFactor, RO::IsReadOnlyFalse,
     L":/Text/Text_WidthFactor.png", nullptr, 0},
    {"Text", "Char Spacing", kU, nullptr, P::GetCharSpacing, P::SetCharSpacing, P::IsCharSpacingReadOnly,
     L":/Text/Text_CharSpacing.png", nullptr, 0},
    {"Position", "Center X", kD, CVnPropertyType::kCoordinateXGUID, P::GetCenterX, P::SetCenterX, RO::IsReadOnlyFalse,
     L":/Geometry/Geometry_CenterX.png", nullptr, 0},
    {"Position", "Center Y", kD, CVnPropertyType::kCoordinateYGUID, P::GetCenterY, P::SetCenterY, RO::IsReadOnlyFalse,
     L":/Geometry/Geometry_CenterY.png", nullptr, 0},
    {"Position", "Center Z", kD, CVnPropertyType::kCoordinateZGUID, P::GetCenterZ, P::SetCenterZ, RO::IsReadOnlyFalse,
     L":/Geometry/Geometry_CenterZ.png", nullptr, 0},
    {"Position", "Normal X", kD, nullptr, P::GetNormalX, nullptr, RO::IsReadOnlyTrue,
     L":/Geometry/Geometry_NormalX.png", nullptr, 0},
    {"Position", "Normal Y", kD, nullptr, P::GetNormalY, nullptr, RO::IsReadOnlyTrue,
     L":/Geometry/Geometry_NormalY.png", nullptr, 0},
    {"Position", "Normal Z", kD, nullptr, P::GetNormalZ, nullptr, RO::IsReadOnlyTrue,
     L":/Geometry/Geometry_NormalZ.png", nullptr, 0},
    {"Position", "Radius", kU, nullptr, P::GetRadius, nullptr, RO::IsReadOnlyTrue, L":/Geometry/Geometry_Radius.png",
     nullptr, 0},
    {"Position", "Start Angle", kD, CVnPropertyType::kAngleGUID, P::GetStartAngle, P::SetStartAngle,
     RO::IsReadOnlyFalse, L":/Geometry/Geometry_StartAngle.png", nullptr, 0},
    {"Position", "End Angle", kD, CVnPropertyType::kAngleGUID, P::GetEndAngle, P::SetEndAngle, RO::IsReadOnlyFalse,
     L":/Geometry/Geometry_EndAngle.png", nullptr, 0},
    {"Misc", "Arc Offset", kU, nullptr, P::GetArcOffset, P::SetArcOffset, RO::IsReadOnlyFalse, L":/Misc/Arc_Offset.png",
     L":/Misc/svg_icons/Misc/Arc_Offset.svg", 0},
    {"Misc", "Left Offset", kU, nullptr, P::GetLeftOffset, P::SetLeftOffset, RO::IsReadOnlyFalse,
     L":/Misc/Offset_Left.png", L":/Misc/svg_icons/Misc/Offset_Left.svg", 0},
    {"Misc", "Right Offset", kU, nullptr, P::GetRightOffset, P::SetRightOffset, RO::IsReadOnlyFalse,
     L":/Misc/Offset_Right.png", L":/Misc/svg_icons/Misc/Offset_Right.svg", 0},
};

using T = OdDbArcAlignedText;

CVnVariant readDouble(OdDbObject* o, double (T::*get)() const, bool flag = true) {
  return vnGet<T>(o, [&](T* t) { return CVnVariant((t->*get)(), flag); });
}

// Which values a double row accepts; NaN is never accepted.
enum class Range { kAny, kPositive, kNonNegative };

int writeDouble(OdDbObject* o, const CVnVariant& v, void (T::*set)(double), Range range) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* t) {
    double d = v.GetDouble();
    if (!std::isfinite(d)) return kVnRefused;
    if ((range == Range::kPositive && !(d > 0.0)) || (range == Range::kNonNegative && d < 0.0)) return kVnRefused;
    (t->*set)(d);
    return kVnApplied;
  });
}

// The normal is a direction: turned into the working plane without its origin.
CVnVariant normalComponent(OdDbObject* o, int axis) {
  return vnGet<T>(o, [&](T* t) {
    OdGeVector3d n = t->normal();
    WorkingPlaneConverter(t->database()).ToWorkingPlane(n);
    return CVnVariant(n[axis], true);
  });
}
}  // namespace

VnRowTable CVnArcAlignedTextPE::rows() {
  return vnRows(kRows);
}

CVnVariant CVnArcAlignedTextPE::GetContents(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) { return CVnVariant(CVnString(t->textString())); });
}

int CVnArcAlignedTextPE::SetContents(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kString, [&](T* t) {
    t->setTextString(v.GetString().toOdString());
    return kVnApplied;
  });
}

#define VN_AAT_DOUBLE(Name, Getter, Setter, Flag, R)                                                                   \
  CVnVariant CVnArcAlignedTextPE::Get##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {               \
    return readDouble(o, &T::Getter, Flag);                                                                            \
  }                                                                                                                    \
  int CVnArcAlignedTextPE::Set##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) { \
    return writeDouble(o, v, &T::Setter, R);                                                                           \
  }
VN_AAT_DOUBLE(Height, textSize, setTextSize, true, Range::kPositive)
VN_AAT_DOUBLE(WidthFactor, xScale, setXScale, false, Range::kNonNegative)
VN_AAT_DOUBLE(CharSpacing, charSpacing, setCharSpacing, true, Range::kNonNegative)
VN_AAT_DOUBLE(ArcOffset, offsetFromArc, setOffsetFromArc, true, Range::kAny)
VN_AAT_DOUBLE(LeftOffset, leftOffset, setLeftOffset, true, Range::kNonNegative)
VN_AAT_DOUBLE(RightOffset, rightOffset, setRightOffset, true, Range::kNonNegative)
#undef VN_AAT_DOUBLE

#define VN_AAT_CENTER(Name, Ax)                                                                                        \
  CVnVariant CVnArcAlignedTextPE::Get##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {               \
    return vnGet<T>(o, [](T* t) { return vnWorkingPlaneOrdinate(t, t->center(), Ax); });                               \
  }                                                                                                                    \
  int CVnArcAlignedTextPE::Set##Name(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) { \
    return vnSetWorkingPlaneOrdinate<T>(o, v, Ax, &T::center, &T::setCenter);                                          \
  }
VN_AAT_CENTER(CenterX, 0)
VN_AAT_CENTER(CenterY, 1)
VN_AAT_CENTER(CenterZ, 2)
#undef VN_AAT_CENTER

CVnVariant CVnArcAlignedTextPE::GetNormalX(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return normalComponent(o, 0);
}
CVnVariant CVnArcAlignedTextPE::GetNormalY(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return normalComponent(o, 1);
}
CVnVariant CVnArcAlignedTextPE::GetNormalZ(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return normalComponent(o, 2);
}

CVnVariant CVnArcAlignedTextPE::GetRadius(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return readDouble(o, &T::radius);
}

CVnVariant CVnArcAlignedTextPE::GetStartAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) { return CVnVariant(vnPositiveAngle(t->startAngle()), true); });
}
int CVnArcAlignedTextPE::SetStartAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return writeDouble(o, v, &T::setStartAngle, Range::kAny);
}

CVnVariant CVnArcAlignedTextPE::GetEndAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) { return CVnVariant(vnPositiveAngle(t->endAngle()), true); });
}
int CVnArcAlignedTextPE::SetEndAngle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return writeDouble(o, v, &T::setEndAngle, Range::kAny);
}

bool CVnArcAlignedTextPE::IsCharSpacingReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  // A text fitted to its arc has no spacing of its own.
  OdDbArcAlignedTextPtr t = OdDbArcAlignedText::cast(o);
  return !t.isNull() && t->alignment() == 1;
}
