#pragma once
// Ellipses and elliptical arcs: a centre, a normal, a major axis whose length is the major radius, the ratio of the
// minor radius to it and a start and an end angle. The minor axis is derived: the normal crossed with the major
// axis, scaled by the ratio. The angles are the parameters, from the major axis towards the minor one, kept as given
// (2pi stays 2pi); the ellipse is closed when the end lies a whole turn from the start.
#include "DbCurve.h"

class OD_SDK_API OdDbEllipse : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDbEllipse);

 public:
  static OdSmartPtr<OdDbEllipse> createObject() { return odCreateObject<OdDbEllipse>(); }

  OdGePoint3d center() const { return m_center; }
  void setCenter(const OdGePoint3d& p);
  OdGeVector3d normal() const { return m_normal; }
  OdGeVector3d majorAxis() const { return m_major; }
  OdGeVector3d minorAxis() const { return m_normal.crossProduct(m_major) * m_ratio; }
  double radiusRatio() const { return m_ratio; }
  // Raises OdError(eInvalidInput) for a ratio outside (0, 1].
  void setRadiusRatio(double ratio);
  double startAngle() const { return m_start; }
  void setStartAngle(double a);
  double endAngle() const { return m_end; }
  void setEndAngle(double a);
  bool isClosed() const;

  void get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis, double& radiusRatio,
           double& startAngle, double& endAngle) const;
  // Raises OdError(eInvalidInput), changing nothing, for a zero normal, a zero major axis or one off the normal's
  // plane, a ratio outside (0, 1] or a value that is not finite.
  void set(const OdGePoint3d& center, const OdGeVector3d& unitNormal, const OdGeVector3d& majorAxis, double radiusRatio,
           double startAngle = 0.0, double endAngle = Oda2PI);

  OdResult getStartPoint(OdGePoint3d& p) const override;
  OdResult getEndPoint(OdGePoint3d& p) const override;
  OdResult getPointAtParam(double param, OdGePoint3d& p) const override;
  // The area between the curve and its chord; the whole ellipse when closed.
  OdResult getArea(double& area) const override;

 private:
  double sweep() const;

  OdGePoint3d m_center;
  OdGeVector3d m_normal{0, 0, 1}, m_major{1, 0, 0};
  double m_ratio = 1.0, m_start = 0.0, m_end = Oda2PI;
};
using OdDbEllipsePtr = OdSmartPtr<OdDbEllipse>;
