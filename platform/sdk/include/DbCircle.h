#pragma once
// Circles: a centre, a radius and the plane of the normal. The parameter is the angle from the plane's arbitrary X
// axis, 0 to 2pi.
#include "DbCurve.h"

class OD_SDK_API OdDbCircle : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDbCircle);

 public:
  static OdSmartPtr<OdDbCircle> createObject() { return odCreateObject<OdDbCircle>(); }

  OdGePoint3d center() const { return m_center; }
  void setCenter(const OdGePoint3d& p);
  double radius() const { return m_radius; }
  // Raises OdError(eInvalidInput) for a radius that is not finite and above zero.
  void setRadius(double r);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

  OdResult getStartPoint(OdGePoint3d& p) const override;
  OdResult getEndPoint(OdGePoint3d& p) const override;
  OdResult getPointAtParam(double param, OdGePoint3d& p) const override;
  OdResult getArea(double& area) const override;
  OdResult getEndParam(double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;

 private:
  OdGePoint3d m_center;
  double m_radius = 1.0, m_thickness = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDbCirclePtr = OdSmartPtr<OdDbCircle>;
