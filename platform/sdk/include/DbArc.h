#pragma once
// Circular arcs: counterclockwise about the normal from the start angle to the end angle, both measured from the
// plane's arbitrary X axis and kept as given. The parameter is the angle, from the start angle to the end angle
// (a full turn added when the end lies below the start).
#include "DbCurve.h"

class OD_SDK_API OdDbArc : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDbArc);

 public:
  static OdSmartPtr<OdDbArc> createObject() { return odCreateObject<OdDbArc>(); }

  OdGePoint3d center() const { return m_center; }
  void setCenter(const OdGePoint3d& p);
  double radius() const { return m_radius; }
  // Raises OdError(eInvalidInput) for a radius that is not finite and above zero.
  void setRadius(double r);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  double startAngle() const { return m_start; }
  void setStartAngle(double a);
  double endAngle() const { return m_end; }
  void setEndAngle(double a);

  OdResult getStartPoint(OdGePoint3d& p) const override;
  OdResult getEndPoint(OdGePoint3d& p) const override;
  OdResult getPointAtParam(double param, OdGePoint3d& p) const override;
  OdResult getEndParam(double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;

 private:
  // The angle swept from the start to the end, in [0, 2pi).
  double sweep() const;

  OdGePoint3d m_center;
  double m_radius = 1.0, m_thickness = 0.0, m_start = 0.0, m_end = OdaPI;
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDbArcPtr = OdSmartPtr<OdDbArc>;
