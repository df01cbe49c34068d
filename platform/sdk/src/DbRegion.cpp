/*
 * Hands back a region's area and perimeter as given to the setters, without computing them. Each
 * has its own flag, so a value of 0 differs from none; without one the getter returns
 * eNotApplicable and leaves the output alone.
 */
#include "DbRegion.h"

#include "Db3dSolid.h"

OD_DB_DEFINE_MEMBERS(OdDbRegion, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbBody, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDb3dSolid, OdDbEntity)

OdResult OdDbRegion::getArea(double& area) const {
  assertReadEnabled();
  if (!m_hasArea) return eNotApplicable;
  area = m_area;
  return eOk;
}

OdResult OdDbRegion::getPerimeter(double& perimeter) const {
  assertReadEnabled();
  if (!m_hasPerimeter) return eNotApplicable;
  perimeter = m_perimeter;
  return eOk;
}

void OdDbRegion::setArea(double area) {
  m_area = area;
  m_hasArea = true;
}

void OdDbRegion::setPerimeter(double perimeter) {
  m_perimeter = perimeter;
  m_hasPerimeter = true;
}
