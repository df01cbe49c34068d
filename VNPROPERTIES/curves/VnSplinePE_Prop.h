#pragma once
// The spline: its control and fit points, one chosen point at a time, degree, closure, planarity, the fit tangents
// and tolerance, the area; and its printer, which lists the NURBS data.
#include "DbSpline.h"
#include "module/VnEntityPE.h"

class CVnSplinePE_Prop : public VnPropertyPE<CVnSplinePE_Prop, CVnEntityPE, OdDbSpline> {
  OD_RX_DECLARE_MEMBERS(CVnSplinePE_Prop);

 public:
  static constexpr const char* kClassKey = "Spline";
  static VnRowTable rows();
};

class CVnSplineInfo : public VnPrinter<CVnSplineInfo, OdDbSpline> {
 public:
  void printBody(OdDbSpline* spline, VnPrintOut& out);
};
