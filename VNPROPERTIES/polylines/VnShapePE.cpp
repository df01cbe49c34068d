/*
 * Describes a shape's properties as rows and prints the shape in a listing. The rows are bound to
 * OdDbShape getters and setters at compile time, and the name alone has no setter. Printing is a
 * separate path: it takes the shape, resolves its text style to find the font file, then writes
 * the placement values.
 */
#include "polylines/VnShapePE.h"

#include "GiTextStyle.h"

OD_RX_DEFINE_MEMBERS(CVnShapePE, CVnEntityPE, "CVnShapePE")

namespace {
using T = OdDbShape;

// Goes with the positive range of the width factor row. Its address is a template argument there,
// so it has to be an object with static storage, not a temporary.
const VnRefusalText kInvalidWidthFactor{"Invalid value for property Width factor", "Error"};

const VnRow kRows[] = {
    vnThicknessRow<T, &T::thickness, &T::setThickness>(kVnTypeDouble),
    vnOrdinateRow<T, &T::position, &T::setPosition, kVnX>("Geometry", "Position X",
                                                          L":/Geometry/Geometry_PositionX.png"),
    vnOrdinateRow<T, &T::position, &T::setPosition, kVnY>("Geometry", "Position Y",
                                                          L":/Geometry/Geometry_PositionY.png"),
    vnOrdinateRow<T, &T::position, &T::setPosition, kVnZ>("Geometry", "Position Z",
                                                          L":/Geometry/Geometry_PositionZ.png"),
    vnStringRow<T, &T::name, nullptr>("Misc", "Name", L":/Misc/Misc_Name.png"),
    vnDoubleRow<T, &T::size, &T::setSize>("Misc", "Size", L":/Misc/Misc_Size.png").typed(kVnTypeDouble),
    vnAngleRow<T, &T::rotation, &T::setRotation>("Misc", "Rotation", L":/Misc/Misc_Rotation.png"),
    vnDoubleRow<T, &T::widthFactor, &T::setWidthFactor, VnRange::kPositive, VnDouble::kDistance, &kInvalidWidthFactor>(
        "Misc", "Width factor", L":/Misc/Misc_WidthFactor.png")
        .typed(kVnTypeDouble),
    vnAngleRow<T, &T::oblique, &T::setOblique>("Misc", "Obliquing", L":/Misc/Misc_Obliquing.png"),
};
}  // namespace

VnRowTable CVnShapePE::rows() {
  return vnRows(kRows);
}

void CVnShapeInfo::printBody(OdDbShape* shape, VnPrintOut& out) {
  OdGiTextStyle style;
  // The shape holds only the id of its style; the style's data is loaded into a GI text style
  // first, because the font path is asked of that object.
  giFromDbTextStyle(shape->styleId(), style);
  out.context().PrintString(CVnString(shape->name()), CVnString(style.getFontFilePath(shape->database())));
  out.point("origin point", shape->position());
  out.scale("scale", shape->linetypeScale());
  out.angle("rotation angle", shape->rotation());
}
