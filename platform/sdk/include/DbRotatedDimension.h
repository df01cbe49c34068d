/*
 * Keeps a linear dimension as three points and two angles. The points and angles are read by
 * value, so a change to one takes effect only through its setter.
 */
#pragma once
// Rotated dimensions.
#include "DbDimension.h"

// A linear dimension measured along a given direction.
class OD_SDK_API OdDbRotatedDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDbRotatedDimension);

 public:
  static OdSmartPtr<OdDbRotatedDimension> createObject() { return odCreateObject<OdDbRotatedDimension>(); }
  double getMeasurement() const override;
  OdGePoint3d xLine1Point() const { return m_xLine1; }
  void setXLine1Point(const OdGePoint3d& p);
  OdGePoint3d xLine2Point() const { return m_xLine2; }
  void setXLine2Point(const OdGePoint3d& p);
  OdGePoint3d dimLinePoint() const { return m_dimLine; }
  void setDimLinePoint(const OdGePoint3d& p);
  double oblique() const { return m_oblique; }
  void setOblique(double a);
  // The measuring direction's angle.
  double rotation() const { return m_rotation; }
  void setRotation(double r);

 private:
  OdGePoint3d m_xLine1, m_xLine2, m_dimLine;
  // The measuring direction is a field of its own and not worked out from the two extension line
  // points; both angles start at 0.
  double m_oblique = 0.0, m_rotation = 0.0;
};
using OdDbRotatedDimensionPtr = OdSmartPtr<OdDbRotatedDimension>;
