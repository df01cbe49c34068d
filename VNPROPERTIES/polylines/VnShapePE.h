#pragma once
// The shape: thickness, position in the working plane, name, size, rotation, width factor and obliquing; and its
// printer.
#include "DbShape.h"
#include "module/VnEntityPE.h"

class CVnShapePE : public VnPropertyPE<CVnShapePE, CVnEntityPE, OdDbShape> {
  OD_RX_DECLARE_MEMBERS(CVnShapePE);

 public:
  static constexpr const char* kClassKey = "Shape";
  static VnRowTable rows();
};

class CVnShapeInfo : public VnPrinter<CVnShapeInfo, OdDbShape> {
 public:
  void printBody(OdDbShape* shape, VnPrintOut& out);
};
