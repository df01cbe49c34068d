#pragma once
// Ordinate dimensions: the X or Y distance of a point from the origin.
#include "DbDimension.h"

class OD_SDK_API OdDbOrdinateDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDbOrdinateDimension);

 public:
  static OdSmartPtr<OdDbOrdinateDimension> createObject() { return odCreateObject<OdDbOrdinateDimension>(); }
  double getMeasurement() const override;
  OD_DB_DIM_POINT(definingPoint, setDefiningPoint)
  OD_DB_DIM_POINT(leaderEndPoint, setLeaderEndPoint)

 private:
  OdGePoint3d m_definingPoint, m_leaderEndPoint;
};
using OdDbOrdinateDimensionPtr = OdSmartPtr<OdDbOrdinateDimension>;
