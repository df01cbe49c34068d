/*
 * Ties the JSON keys of OdDbHelix to its getters and setters by building one static
 * ClassRegistration, so loading and saving find the class by name.
 */
#include "DbHelix.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using H = OdDbHelix;

// Within a stage, a load calls the setters in the order listed here, whatever order the JSON gives
// its keys in.
const ClassRegistration kHelix{{
    "OdDbHelix",
    {
        point3d<H>("axisPoint", &H::axisPoint, [](H& h, const OdGePoint3d& p) { h.setAxisPoint(p, true); }),
        vector3d<H>("axisVector", &H::axisVector, &H::setAxisVector),
        integer<H>(
            "constrain", [](const H& h) { return static_cast<int>(h.constrain()); },
            [](H& h, int c) { h.setConstrain(static_cast<H::ConstrainType>(c)); }),
        real<H>("height", &H::height, &H::setHeight),
        real<H>("turns", &H::turns, &H::setTurns),
        real<H>("turnHeight", &H::turnHeight, &H::setTurnHeight),
        real<H>("baseRadius", &H::baseRadius, &H::setBaseRadius),
        real<H>("topRadius", &H::topRadius, &H::setTopRadius),
        boolean<H>("twist", &H::twist, &H::setTwist),
        real<H>("turnSlope", &H::turnSlope, &H::setTurnSlope),
        real<H>("totalLength", &H::totalLength, &H::setTotalLength),
    },
}};

}  // namespace
}  // namespace vnhost::json
