// Lights. Their shadow and attenuation settings are value objects; the photometric data is an Xrecord of the
// named-objects dictionary, not a key of the light.
#include <cstdint>

#include "DbLight.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using SP = OdGiShadowParameters;
// The map size and softness bounds match the types their setters cast to: without them 65536 would
// wrap to a map size of 0, and 256 to a softness of 0.
const ObjectCodec<SP> kShadows{{
    option<SP, BoolCodec>("shadowsOn", &SP::shadowsOn, &SP::setShadowsOn),
    option<SP, IntCodec>(
        "shadowType", [](const SP& p) { return static_cast<int>(p.shadowType()); },
        [](SP& p, int t) { p.setShadowType(static_cast<SP::ShadowType>(t)); }),
    option<SP>(
        "shadowMapSize", [](const SP& p) { return static_cast<int>(p.shadowMapSize()); },
        [](SP& p, int n) { p.setShadowMapSize(static_cast<std::uint16_t>(n)); }, IntCodec{0, UINT16_MAX}),
    option<SP>(
        "shadowSoftness", [](const SP& p) { return static_cast<int>(p.shadowSoftness()); },
        [](SP& p, int n) { p.setShadowSoftness(static_cast<std::uint8_t>(n)); }, IntCodec{0, UINT8_MAX}),
}};

using LA = OdGiLightAttenuation;
// Both limits are set by one call, so each setter passes the other's current value along and
// either key can be loaded alone. From limits 1 and 10, a startLimit of 2 calls setLimits(2, 10),
// and an endLimit of 20 after it calls setLimits(2, 20).
const ObjectCodec<LA> kAttenuation{{
    option<LA, IntCodec>(
        "attenuationType", [](const LA& a) { return static_cast<int>(a.attenuationType()); },
        [](LA& a, int t) { a.setAttenuationType(static_cast<LA::AttenuationType>(t)); }),
    option<LA, BoolCodec>("useLimits", &LA::useLimits, &LA::setUseLimits),
    option<LA, DoubleCodec>("startLimit", &LA::startLimit, [](LA& a, double d) { a.setLimits(d, a.endLimit()); }),
    option<LA, DoubleCodec>("endLimit", &LA::endLimit, [](LA& a, double d) { a.setLimits(a.startLimit(), d); }),
}};

using L = OdDbLight;
// Shadow parameters and attenuation are read and set as whole objects through kShadows and
// kAttenuation. Those two stay above this registration because objects at namespace scope in one
// source file are initialised in order of definition, and this one uses both.
const ClassRegistration kLight{{
    "OdDbLight",
    {
        text<L>("name", &L::name, &L::setName),
        integer<L>(
            "lightType", [](const L& l) { return static_cast<int>(l.lightType()); },
            [](L& l, int t) { l.setLightType(static_cast<OdGiDrawable::DrawableType>(t)); }),
        boolean<L>("isOn", &L::isOn, &L::setOn),
        boolean<L>("isPlottable", &L::isPlottable, &L::setIsPlottable),
        point3d<L>("position", &L::position, &L::setPosition),
        point3d<L>("targetLocation", &L::targetLocation, &L::setTargetLocation),
        real<L>("intensity", &L::intensity, &L::setIntensity),
        color<L>("lightColor", &L::lightColor, &L::setLightColor),
        bind<L>("shadowParameters", &L::shadowParameters, &L::setShadowParameters, kShadows),
        bind<L>("lightAttenuation", &L::lightAttenuation, &L::setLightAttenuation, kAttenuation),
    },
}};

}  // namespace
}  // namespace vnhost::json
