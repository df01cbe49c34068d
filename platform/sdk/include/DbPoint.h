/*
 * Describes a point entity by three values: a position, a thickness and a normal. The getters
 * answer copies, so changing a returned value leaves the entity as it was.
 */
#pragma once
// Points.
#include "DbEntity.h"

class OD_SDK_API OdDbPoint : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbPoint);

 public:
  static OdSmartPtr<OdDbPoint> createObject() { return odCreateObject<OdDbPoint>(); }
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

 private:
  OdGePoint3d m_position;
  double m_thickness = 0.0;
  // A new point faces +Z, a unit vector, before any call to setNormal.
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDbPointPtr = OdSmartPtr<OdDbPoint>;
