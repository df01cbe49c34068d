/*
 * Describes an angular dimension by one point on each side, a centre point and an arc point, and
 * overrides getMeasurement for it.
 */
#pragma once
// Angular dimensions given by a vertex and two points.
#include "DbDimension.h"

class OD_SDK_API OdDb3PointAngularDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDb3PointAngularDimension);

 public:
  static OdSmartPtr<OdDb3PointAngularDimension> createObject() { return odCreateObject<OdDb3PointAngularDimension>(); }
  double getMeasurement() const override;
  OD_DB_DIM_POINT(xLine1Point, setXLine1Point)
  OD_DB_DIM_POINT(xLine2Point, setXLine2Point)
  OD_DB_DIM_POINT(centerPoint, setCenterPoint)
  OD_DB_DIM_POINT(arcPoint, setArcPoint)

 private:
  // The names follow the first argument of each OD_DB_DIM_POINT line, with m_ in front.
  OdGePoint3d m_xLine1Point, m_xLine2Point, m_centerPoint, m_arcPoint;
};
using OdDb3PointAngularDimensionPtr = OdSmartPtr<OdDb3PointAngularDimension>;
