/*
 * Binds the JSON keys of an arc to the accessors of OdDbArc in one constant built at start-up.
 */
#include "DbArc.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using A = OdDbArc;

// Only the radius goes through PositiveCodec; both angles are plain reals.
const ClassRegistration kArc{{
    "OdDbArc",
    {
        point3d<A>("center", &A::center, &A::setCenter),
        bind<A>("radius", &A::radius, &A::setRadius, PositiveCodec{}),
        vector3d<A>("normal", &A::normal, &A::setNormal),
        real<A>("thickness", &A::thickness, &A::setThickness),
        real<A>("startAngle", &A::startAngle, &A::setStartAngle),
        real<A>("endAngle", &A::endAngle, &A::setEndAngle),
    },
}};

}  // namespace
}  // namespace vnhost::json
