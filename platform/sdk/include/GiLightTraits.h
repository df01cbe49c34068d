/*
 * Plain value types that describe a light: an enumeration of drawable kinds, a set of shadow
 * settings and a set of attenuation settings. The setters store what they are given without range
 * checks or side effects on other fields.
 */
#pragma once
// What the graphics interface knows of lights: their kinds, shadows and attenuation.
#include <cstdint>

// The kinds of drawable a light is.
class OdGiDrawable {
 public:
  // The numbering has a gap between kAmbientLight (4) and kWebLight (10), so don't loop over the
  // range or size a table by the number of kinds.
  enum DrawableType : int {
    kGeometry = 0,
    kDistantLight = 1,
    kPointLight = 2,
    kSpotLight = 3,
    kAmbientLight = 4,
    kWebLight = 10,
  };
};

class OdGiShadowParameters {
 public:
  enum ShadowType : int { kShadowsRayTraced = 0, kShadowMaps = 1, kAreaSampled = 2 };
  bool shadowsOn() const { return m_on; }
  void setShadowsOn(bool on) { m_on = on; }
  ShadowType shadowType() const { return m_type; }
  void setShadowType(ShadowType t) { m_type = t; }
  std::uint16_t shadowMapSize() const { return m_mapSize; }
  void setShadowMapSize(std::uint16_t n) { m_mapSize = n; }
  std::uint8_t shadowSoftness() const { return m_softness; }
  void setShadowSoftness(std::uint8_t n) { m_softness = n; }
  // Compares all four fields even when shadows are off, so two sets that are both off still differ
  // if their map sizes do.
  bool operator==(const OdGiShadowParameters& o) const {
    return m_on == o.m_on && m_type == o.m_type && m_mapSize == o.m_mapSize && m_softness == o.m_softness;
  }

 private:
  bool m_on = true;
  ShadowType m_type = kShadowsRayTraced;
  std::uint16_t m_mapSize = 256;
  std::uint8_t m_softness = 1;
};

class OdGiLightAttenuation {
 public:
  enum AttenuationType : int { kNone = 0, kInverseLinear = 1, kInverseSquare = 2 };
  AttenuationType attenuationType() const { return m_type; }
  void setAttenuationType(AttenuationType t) { m_type = t; }
  bool useLimits() const { return m_useLimits; }
  void setUseLimits(bool on) { m_useLimits = on; }
  double startLimit() const { return m_start; }
  double endLimit() const { return m_end; }
  // Stores the pair in the order given and leaves m_useLimits alone; setUseLimits has to be called
  // separately for useLimits() to become true.
  void setLimits(double start, double end) {
    m_start = start;
    m_end = end;
  }

 private:
  AttenuationType m_type = kNone;
  bool m_useLimits = false;
  double m_start = 1.0, m_end = 10.0;
};
