#pragma once
// Diameter dimensions across a circle or arc.
#include "DbDimension.h"

class DbExtension;
class OdDbDiametricDimension;
// The host library's setter of the extension arc (VnDbExtension.h).
OD_SDK_API OdResult vnDiametricDimensionSetExtArcOn(OdDbDiametricDimension* dim, bool on);

class OD_SDK_API OdDbDiametricDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDbDiametricDimension);

 public:
  static OdSmartPtr<OdDbDiametricDimension> createObject() { return odCreateObject<OdDbDiametricDimension>(); }
  double getMeasurement() const override;
  OD_DB_DIM_POINT(farChordPoint, setFarChordPoint)
  OD_DB_DIM_POINT(chordPoint, setChordPoint)
  // Whether the extension arc is drawn. Written by the host library's setter only.
  bool extArcOn() const { return m_extArcOn; }

 private:
  friend class DbExtension;
  friend OdResult vnDiametricDimensionSetExtArcOn(OdDbDiametricDimension* dim, bool on);
  void setExtArcOn(bool on);
  OdGePoint3d m_farChordPoint, m_chordPoint;
  bool m_extArcOn = false;
};
using OdDbDiametricDimensionPtr = OdSmartPtr<OdDbDiametricDimension>;
