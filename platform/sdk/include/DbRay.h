#pragma once
// Rays: a base point and a unit direction, infinite in that direction.
#include "DbCurve.h"

class OD_SDK_API OdDbRay : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDbRay);

 public:
  static OdSmartPtr<OdDbRay> createObject() { return odCreateObject<OdDbRay>(); }

  OdGePoint3d basePoint() const { return m_base; }
  void setBasePoint(const OdGePoint3d& p);
  OdGeVector3d unitDir() const { return m_dir; }
  // Stores the unit vector; raises OdError(eInvalidInput) for a zero vector.
  void setUnitDir(const OdGeVector3d& v);

 private:
  OdGePoint3d m_base;
  OdGeVector3d m_dir{1, 0, 0};
};
using OdDbRayPtr = OdSmartPtr<OdDbRay>;
