/*
 * Holds a light's settings: its type, colour, intensity, shadows, attenuation, position and
 * target. Most setters hand their field to a shared write helper, with writePoint for the two
 * locations and writeFinite for the intensity. The light type is written by hand in the same
 * pattern of write check, trace and store.
 */
#include "DbLight.h"

#include <string>

OD_DB_DEFINE_MEMBERS(OdDbLight, OdDbEntity)

OdResult OdDbLight::setName(const OdString& name) {
  writeValue("setName", m_name, name);
  return eOk;
}
void OdDbLight::setLightType(OdGiDrawable::DrawableType type) {
  // Asserting first means a call refused here is neither traced nor stored.
  assertWriteEnabled();
  traceCall("setLightType", std::to_string(static_cast<int>(type)));
  m_type = type;
}
void OdDbLight::setOn(bool on) {
  writeValue("setOn", m_on, on);
}
void OdDbLight::setShadowParameters(const OdGiShadowParameters& params) {
  writeValue("setShadowParameters", m_shadows, params);
}
void OdDbLight::setIntensity(double intensity) {
  writeFinite("setIntensity", m_intensity, intensity);
}
void OdDbLight::setLightColor(const OdCmColor& color) {
  writeValue("setLightColor", m_color, color);
}
void OdDbLight::setIsPlottable(bool on) {
  writeValue("setIsPlottable", m_plottable, on);
}
void OdDbLight::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}
void OdDbLight::setTargetLocation(const OdGePoint3d& p) {
  writePoint("setTargetLocation", m_target, p);
}
void OdDbLight::setLightAttenuation(const OdGiLightAttenuation& a) {
  writeValue("setLightAttenuation", m_attenuation, a);
}
