#pragma once
// What the 2D solid and the trace keep alike: four corners in world coordinates, a thickness along the normal.
// The stand-in's own base of the two classes, each of which the SDK derives from OdDbEntity.
#include "DbEntity.h"

class OD_SDK_API OdDbFourCorners : public OdDbEntity {
 public:
  // Corners 0 to 3; eInvalidIndex for any other index.
  OdResult getPointAt(int index, OdGePoint3d& point) const;
  OdResult setPointAt(int index, const OdGePoint3d& point);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

 private:
  OdGePoint3d m_corners[4];
  double m_thickness = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
};
