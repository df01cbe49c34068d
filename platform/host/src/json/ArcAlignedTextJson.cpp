// Text along an arc.
#include "DbArcAlignedText.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using A = OdDbArcAlignedText;

// The constant sits in an unnamed namespace, so no other file can refer to it and it does its work
// by being constructed. The key texts are the names a saved drawing uses, so renaming one parts it
// from existing files. Unlike a circle's or an arc's, this radius is bound as a plain real.
const ClassRegistration kArcAlignedText{{
    "OdDbArcAlignedText",
    {
        text<A>("textString", &A::textString, &A::setTextString),
        real<A>("textSize", &A::textSize, &A::setTextSize),
        real<A>("xScale", &A::xScale, &A::setXScale),
        real<A>("charSpacing", &A::charSpacing, &A::setCharSpacing),
        integer<A>("alignment", &A::alignment, &A::setAlignment),
        point3d<A>("center", &A::center, &A::setCenter),
        vector3d<A>("normal", &A::normal, &A::setNormal),
        real<A>("radius", &A::radius, &A::setRadius),
        real<A>("startAngle", &A::startAngle, &A::setStartAngle),
        real<A>("endAngle", &A::endAngle, &A::setEndAngle),
        real<A>("offsetFromArc", &A::offsetFromArc, &A::setOffsetFromArc),
        real<A>("leftOffset", &A::leftOffset, &A::setLeftOffset),
        real<A>("rightOffset", &A::rightOffset, &A::setRightOffset),
    },
}};

}  // namespace
}  // namespace vnhost::json
