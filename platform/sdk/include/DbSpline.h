#pragma once
// The spline: a uniform B-spline over its control points, clamped to its ends when open, periodic when closed.
#include <vector>

#include "DbCurve.h"

class OD_SDK_API OdDbSpline : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDbSpline);

 public:
  static OdSmartPtr<OdDbSpline> createObject() { return odCreateObject<OdDbSpline>(); }

  int degree() const { return m_degree; }
  bool isClosed() const { return m_closed; }
  int numControlPoints() const { return static_cast<int>(m_control.size()); }
  // Raises OdError_InvalidIndex outside 0..numControlPoints()-1.
  OdResult getControlPointAt(int index, OdGePoint3d& point) const;
  // Raises OdError(eInvalidInput) for a degree outside 1 to 3 or a non-finite point.
  void setNurbsData(int degree, bool closed, const OdArray<OdGePoint3d>& controlPoints);

  // The parameter runs from 0 at the start to 1 at the end.
  OdResult getEndParam(double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;

 private:
  int m_degree = 3;
  bool m_closed = false;
  std::vector<OdGePoint3d> m_control;
};
using OdDbSplinePtr = OdSmartPtr<OdDbSpline>;
