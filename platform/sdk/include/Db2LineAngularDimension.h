/*
 * Describes an angular dimension by the start and end points of two lines plus an arc point, and
 * overrides getMeasurement for it.
 */
#pragma once
// Angular dimensions between two lines.
#include "DbDimension.h"

class OD_SDK_API OdDb2LineAngularDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDb2LineAngularDimension);

 public:
  static OdSmartPtr<OdDb2LineAngularDimension> createObject() { return odCreateObject<OdDb2LineAngularDimension>(); }
  double getMeasurement() const override;
  OD_DB_DIM_POINT(xLine1Start, setXLine1Start)
  OD_DB_DIM_POINT(xLine1End, setXLine1End)
  OD_DB_DIM_POINT(xLine2Start, setXLine2Start)
  OD_DB_DIM_POINT(xLine2End, setXLine2End)
  OD_DB_DIM_POINT(arcPoint, setArcPoint)

 private:
  // Each name is m_ plus the first name given to OD_DB_DIM_POINT above; keep them in step.
  OdGePoint3d m_xLine1Start, m_xLine1End, m_xLine2Start, m_xLine2End, m_arcPoint;
};
using OdDb2LineAngularDimensionPtr = OdSmartPtr<OdDb2LineAngularDimension>;
