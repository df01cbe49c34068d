/*
 * Binds the JSON keys of a circle to OdDbCircle's accessors in one start-up constant.
 */
#include "DbCircle.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using C = OdDbCircle;

// Thickness is a plain real, unlike the radius.
const ClassRegistration kCircle{{
    "OdDbCircle",
    {
        point3d<C>("center", &C::center, &C::setCenter),
        bind<C>("radius", &C::radius, &C::setRadius, PositiveCodec{}),
        vector3d<C>("normal", &C::normal, &C::setNormal),
        real<C>("thickness", &C::thickness, &C::setThickness),
    },
}};

}  // namespace
}  // namespace vnhost::json
