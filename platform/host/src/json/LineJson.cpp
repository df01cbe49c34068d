/*
 * Registers the JSON keys of a line entity, pairing each with the getter that saves it and the
 * setter that loads it, with no conversion between.
 */
#include "DbLine.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

const ClassRegistration kLine{{
    "OdDbLine",
    {
        point3d<OdDbLine>("startPoint", &OdDbLine::startPoint, &OdDbLine::setStartPoint),
        point3d<OdDbLine>("endPoint", &OdDbLine::endPoint, &OdDbLine::setEndPoint),
        real<OdDbLine>("thickness", &OdDbLine::thickness, &OdDbLine::setThickness),
        vector3d<OdDbLine>("normal", &OdDbLine::normal, &OdDbLine::setNormal),
    },
}};

}  // namespace
}  // namespace vnhost::json
