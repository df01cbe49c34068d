#pragma once
// Jogged radius dimensions, whose centre lies off the drawing. No kind of OdDbRadialDimension.
#include "DbDimension.h"

class OD_SDK_API OdDbRadialDimensionLarge : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDbRadialDimensionLarge);

 public:
  static OdSmartPtr<OdDbRadialDimensionLarge> createObject() { return odCreateObject<OdDbRadialDimensionLarge>(); }
  double getMeasurement() const override;
  OD_DB_DIM_POINT(center, setCenter)
  OD_DB_DIM_POINT(chordPoint, setChordPoint)
  OD_DB_DIM_POINT(jogPoint, setJogPoint)
  OD_DB_DIM_POINT(overrideCenter, setOverrideCenter)
  // The jog's angle, radians.
  double jogAngle() const { return m_jogAngle; }
  void setJogAngle(double v);

 private:
  OdGePoint3d m_center, m_chordPoint, m_jogPoint, m_overrideCenter;
  double m_jogAngle = 0.7853981633974483;
};
using OdDbRadialDimensionLargePtr = OdSmartPtr<OdDbRadialDimensionLarge>;
