#pragma once
// Curves: entities with a start and an end.
#include "DbEntity.h"

class OD_SDK_API OdDbCurve : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbCurve);

 public:
  virtual OdResult getStartPoint(OdGePoint3d& p) const;
  virtual OdResult getEndPoint(OdGePoint3d& p) const;
};
using OdDbCurvePtr = OdSmartPtr<OdDbCurve>;
