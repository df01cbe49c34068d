/*
 * Lists the properties of an arc-aligned text as one constant table, which rows() hands out. Each
 * entry ties a category, a label and an icon to a getter of the drawing object and, where the
 * value can be written, to its setter and permitted range. Values are read and written straight on
 * the object. The one condition of its own is the test that locks the character spacing.
 */
#include "text/VnArcAlignedTextPE.h"

OD_RX_DEFINE_MEMBERS(CVnArcAlignedTextPE, CVnEntityPE, "CVnArcAlignedTextPE")

namespace {
using T = OdDbArcAlignedText;
using P = CVnArcAlignedTextPE;
constexpr VnRange kAny = VnRange::kAny, kPositive = VnRange::kPositive, kNonNegative = VnRange::kNonNegative;

// An object of another class casts to null and yields false, so the null test must come before
// alignment() is asked.
bool isCharSpacingReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  // A text fitted to its arc has no spacing of its own.
  OdDbArcAlignedTextPtr t = OdDbArcAlignedText::cast(o);
  return !t.isNull() && t->alignment() == 1;
}

// A point takes three rows over the same getter and setter, one for each ordinate. The normal and
// the radius have no setter here. The arc offset accepts either sign, while the left and right
// offsets are held to zero or more.
const VnRow kRows[] = {
    vnStringRow<T, &T::textString, &T::setTextString>("Text", "Contents", L":/Text/Text_Contents.png"),
    vnDoubleRow<T, &T::textSize, &T::setTextSize, kPositive>("Text", "Height", L":/Text/Text_Height.png"),
    vnDoubleRow<T, &T::xScale, &T::setXScale, kNonNegative, VnDouble::kScale>("Text", "Width Factor",
                                                                              L":/Text/Text_WidthFactor.png"),
    vnDoubleRow<T, &T::charSpacing, &T::setCharSpacing, kNonNegative>("Text", "Char Spacing",
                                                                      L":/Text/Text_CharSpacing.png")
        .readOnlyWhen(isCharSpacingReadOnly),
    vnOrdinateRow<T, &T::center, &T::setCenter, kVnX>("Position", "Center X", L":/Geometry/Geometry_CenterX.png"),
    vnOrdinateRow<T, &T::center, &T::setCenter, kVnY>("Position", "Center Y", L":/Geometry/Geometry_CenterY.png"),
    vnOrdinateRow<T, &T::center, &T::setCenter, kVnZ>("Position", "Center Z", L":/Geometry/Geometry_CenterZ.png"),
    vnDirectionRow<T, &T::normal, kVnX>("Position", "Normal X", L":/Geometry/Geometry_NormalX.png"),
    vnDirectionRow<T, &T::normal, kVnY>("Position", "Normal Y", L":/Geometry/Geometry_NormalY.png"),
    vnDirectionRow<T, &T::normal, kVnZ>("Position", "Normal Z", L":/Geometry/Geometry_NormalZ.png"),
    vnDoubleRow<T, &T::radius, nullptr>("Position", "Radius", L":/Geometry/Geometry_Radius.png"),
    vnAngleRow<T, &T::startAngle, &T::setStartAngle>("Position", "Start Angle", L":/Geometry/Geometry_StartAngle.png"),
    vnAngleRow<T, &T::endAngle, &T::setEndAngle>("Position", "End Angle", L":/Geometry/Geometry_EndAngle.png"),
    vnDoubleRow<T, &T::offsetFromArc, &T::setOffsetFromArc, kAny>("Misc", "Arc Offset", L":/Misc/Arc_Offset.png")
        .darkIconAt(L":/Misc/svg_icons/Misc/Arc_Offset.svg"),
    vnDoubleRow<T, &T::leftOffset, &T::setLeftOffset, kNonNegative>("Misc", "Left Offset", L":/Misc/Offset_Left.png")
        .darkIconAt(L":/Misc/svg_icons/Misc/Offset_Left.svg"),
    vnDoubleRow<T, &T::rightOffset, &T::setRightOffset, kNonNegative>("Misc", "Right Offset",
                                                                      L":/Misc/Offset_Right.png")
        .darkIconAt(L":/Misc/svg_icons/Misc/Offset_Right.svg"),
};
}  // namespace

VnRowTable CVnArcAlignedTextPE::rows() {
  return vnRows(kRows);
}
