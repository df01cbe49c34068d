#pragma once
// Ordinate dimensions: the X or Y distance of a point from the dimension's origin.
#include "DbDimension.h"

class OD_SDK_API OdDbOrdinateDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDbOrdinateDimension);

 public:
  static OdSmartPtr<OdDbOrdinateDimension> createObject() { return odCreateObject<OdDbOrdinateDimension>(); }
  double getMeasurement() const override;
  OD_DB_DIM_POINT(definingPoint, setDefiningPoint)
  OD_DB_DIM_POINT(leaderEndPoint, setLeaderEndPoint)
  // The point it measures from, in world coordinates.
  OD_DB_DIM_POINT(origin, setOrigin)
  // Whether it measures along the X axis of its plane; along Y otherwise, as a new one does.
  bool isUsingXAxis() const { return m_usingXAxis; }
  void useXAxis();
  void useYAxis();

 private:
  OdGePoint3d m_definingPoint, m_leaderEndPoint, m_origin;
  bool m_usingXAxis = false;
};
using OdDbOrdinateDimensionPtr = OdSmartPtr<OdDbOrdinateDimension>;
