#pragma once
// The ellipse and elliptical arc: end points and centre, the radii and their ratio, the angles, the axis vectors;
// and its printer.
#include "DbEllipse.h"
#include "module/VnEntityPE.h"

class CVnEllipsePE : public VnPropertyPE<CVnEllipsePE, CVnEntityPE, OdDbEllipse> {
  OD_RX_DECLARE_MEMBERS(CVnEllipsePE);

 public:
  static constexpr const char* kClassKey = "Ellipse";
  static VnRowTable rows();
};

class CVnEllipseInfo : public VnPrinter<CVnEllipseInfo, OdDbEllipse> {
 public:
  void printBody(OdDbEllipse* ellipse, VnPrintOut& out);
};
