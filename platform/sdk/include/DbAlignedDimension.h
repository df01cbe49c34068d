#pragma once
// Aligned dimensions.
#include "DbDimension.h"

// A linear dimension measured along the line between its two extension-line points.
class OD_SDK_API OdDbAlignedDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDbAlignedDimension);

 public:
  static OdSmartPtr<OdDbAlignedDimension> createObject() { return odCreateObject<OdDbAlignedDimension>(); }
  double getMeasurement() const override;
  OdGePoint3d xLine1Point() const { return m_xLine1; }
  void setXLine1Point(const OdGePoint3d& p);
  OdGePoint3d xLine2Point() const { return m_xLine2; }
  void setXLine2Point(const OdGePoint3d& p);
  OdGePoint3d dimLinePoint() const { return m_dimLine; }
  void setDimLinePoint(const OdGePoint3d& p);
  // The extension lines' angle from the perpendicular.
  double oblique() const { return m_oblique; }
  void setOblique(double a);

 private:
  OdGePoint3d m_xLine1, m_xLine2, m_dimLine;
  double m_oblique = 0.0;
};
using OdDbAlignedDimensionPtr = OdSmartPtr<OdDbAlignedDimension>;
