#pragma once
// Regions and bodies. A region's area and perimeter are what the host gave it; a query fails while none was
// given.
#include "DbEntity.h"

class OD_SDK_API OdDbRegion : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbRegion);

 public:
  static OdSmartPtr<OdDbRegion> createObject() { return odCreateObject<OdDbRegion>(); }

  // eNotApplicable, with the value untouched, while none is known.
  OdResult getArea(double& area) const;
  OdResult getPerimeter(double& perimeter) const;
  // Host and tests: the values the queries answer, or none.
  void setArea(double area);
  void setPerimeter(double perimeter);
  bool hasArea() const { return m_hasArea; }
  bool hasPerimeter() const { return m_hasPerimeter; }
  void clearArea() { m_hasArea = false; }
  void clearPerimeter() { m_hasPerimeter = false; }

 private:
  bool m_hasArea = false, m_hasPerimeter = false;
  double m_area = 0.0, m_perimeter = 0.0;
};
using OdDbRegionPtr = OdSmartPtr<OdDbRegion>;

class OD_SDK_API OdDbBody : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbBody);

 public:
  static OdSmartPtr<OdDbBody> createObject() { return odCreateObject<OdDbBody>(); }
};
using OdDbBodyPtr = OdSmartPtr<OdDbBody>;
