/*
 * A line segment held as two points, with a thickness and a normal. The ends can be read by value
 * from a line, or through the OdDbCurve overrides by code that knows only the base class.
 */
#pragma once
// Lines.
#include "DbCurve.h"

class OD_SDK_API OdDbLine : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDbLine);

 public:
  static OdSmartPtr<OdDbLine> createObject() { return odCreateObject<OdDbLine>(); }
  OdGePoint3d startPoint() const { return m_start; }
  void setStartPoint(const OdGePoint3d& p);
  OdGePoint3d endPoint() const { return m_end; }
  void setEndPoint(const OdGePoint3d& p);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  // Hands the point back through p and reports by result, the form shared with other curves such
  // as OdDbLeader.
  OdResult getStartPoint(OdGePoint3d& p) const override;
  OdResult getEndPoint(OdGePoint3d& p) const override;

 private:
  OdGePoint3d m_start, m_end;
  double m_thickness = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDbLinePtr = OdSmartPtr<OdDbLine>;
