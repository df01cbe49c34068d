/*
 * Binds a ray's base point and direction to two JSON keys through its getters and setters.
 */
#include "DbRay.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using L = OdDbRay;

const ClassRegistration kRay{{
    "OdDbRay",
    {
        point3d<L>("basePoint", &L::basePoint, &L::setBasePoint),
        vector3d<L>("unitDir", &L::unitDir, &L::setUnitDir),
    },
}};

}  // namespace
}  // namespace vnhost::json
