#pragma once
// Arc-length dimensions: the length along an arc between two extension lines.
#include "DbDimension.h"

class OD_SDK_API OdDbArcDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDbArcDimension);

 public:
  static OdSmartPtr<OdDbArcDimension> createObject() { return odCreateObject<OdDbArcDimension>(); }
  double getMeasurement() const override;
  OD_DB_DIM_POINT(xLine1Point, setXLine1Point)
  OD_DB_DIM_POINT(xLine2Point, setXLine2Point)
  OD_DB_DIM_POINT(centerPoint, setCenterPoint)
  OD_DB_DIM_POINT(arcPoint, setArcPoint)
  // Where the arc symbol stands: 0 before the text, 1 above it, 2 none.
  OdInt16 arcSymbolType() const { return m_arcSymbolType; }
  void setArcSymbolType(OdInt16 v);

 private:
  OdGePoint3d m_xLine1Point, m_xLine2Point, m_centerPoint, m_arcPoint;
  OdInt16 m_arcSymbolType = 0;
};
using OdDbArcDimensionPtr = OdSmartPtr<OdDbArcDimension>;
