#pragma once
// Curves: entities with a start and an end.
#include "DbEntity.h"

class OD_SDK_API OdDbCurve : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbCurve);

 public:
  virtual OdResult getStartPoint(OdGePoint3d& p) const;
  virtual OdResult getEndPoint(OdGePoint3d& p) const;
  // The area the curve encloses, an open curve as if it were closed.
  virtual OdResult getArea(double& area) const;
  virtual OdResult getEndParam(double& param) const;
  // The distance along the curve from its start to the parameter.
  virtual OdResult getDistAtParam(double param, double& dist) const;
};
using OdDbCurvePtr = OdSmartPtr<OdDbCurve>;
