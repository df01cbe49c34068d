#pragma once
// Radius dimensions from a centre to a point of the curve.
#include "DbDimension.h"

class DbExtension;

class OD_SDK_API OdDbRadialDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDbRadialDimension);

 public:
  static OdSmartPtr<OdDbRadialDimension> createObject() { return odCreateObject<OdDbRadialDimension>(); }
  double getMeasurement() const override;
  OD_DB_DIM_POINT(center, setCenter)
  OD_DB_DIM_POINT(chordPoint, setChordPoint)
  // Whether the extension arc is drawn. Written by the host library's setter only.
  bool extArcOn() const { return m_extArcOn; }

 private:
  friend class DbExtension;
  void setExtArcOn(bool on);
  OdGePoint3d m_center, m_chordPoint;
  bool m_extArcOn = false;
};
using OdDbRadialDimensionPtr = OdSmartPtr<OdDbRadialDimension>;
