/*
 * Keeps the settings of one light as plain members with defaults. Getters read those members
 * directly, and each change goes through a setter, so a renderer or writer sees the last stored
 * values. The type is a stored value rather than a subclass, so one object can change kind in
 * place.
 */
#pragma once
// Lights: point, spot and web lights placed in the drawing.
#include "CmColor.h"
#include "DbEntity.h"
#include "GiLightTraits.h"

class OD_SDK_API OdDbLight : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbLight);

 public:
  static OdSmartPtr<OdDbLight> createObject() { return odCreateObject<OdDbLight>(); }
  // Returned by reference into the light, as are the shadow parameters, colour and attenuation:
  // copy the value if it must outlive the light or a later set call.
  const OdString& name() const { return m_name; }
  // The one setter that answers a result, so a caller has to check it to learn whether the name
  // was taken.
  OdResult setName(const OdString& name);
  OdGiDrawable::DrawableType lightType() const { return m_type; }
  void setLightType(OdGiDrawable::DrawableType type);
  bool isOn() const { return m_on; }
  void setOn(bool on);
  const OdGiShadowParameters& shadowParameters() const { return m_shadows; }
  void setShadowParameters(const OdGiShadowParameters& params);
  double intensity() const { return m_intensity; }
  void setIntensity(double intensity);
  const OdCmColor& lightColor() const { return m_color; }
  void setLightColor(const OdCmColor& color);
  bool isPlottable() const { return m_plottable; }
  void setIsPlottable(bool on);
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  OdGePoint3d targetLocation() const { return m_target; }
  void setTargetLocation(const OdGePoint3d& p);
  const OdGiLightAttenuation& lightAttenuation() const { return m_attenuation; }
  void setLightAttenuation(const OdGiLightAttenuation& a);

 private:
  OdString m_name;
  OdGiDrawable::DrawableType m_type = OdGiDrawable::kPointLight;
  // A new light is on but not plottable; the two flags are stored independently.
  bool m_on = true, m_plottable = false;
  OdGiShadowParameters m_shadows;
  double m_intensity = 1.0;
  OdCmColor m_color = OdCmColor::fromIndex(7);
  OdGePoint3d m_position, m_target{0, 0, -1};
  OdGiLightAttenuation m_attenuation;
};
using OdDbLightPtr = OdSmartPtr<OdDbLight>;
