#pragma once
// The 3D face: its four corners one at a time in the working plane and the visibility of its four edges; and
// its printer.
#include "DbFace.h"
#include "module/VnEntityPE.h"

class CVnFacePE : public VnPropertyPE<CVnFacePE, CVnEntityPE, OdDbFace> {
  OD_RX_DECLARE_MEMBERS(CVnFacePE);

 public:
  static constexpr const char* kClassKey = "Face";
  static VnRowTable rows();
};

class CVnFaceInfo : public VnPrinter<CVnFaceInfo, OdDbFace> {
 public:
  void printBody(OdDbFace* face, VnPrintOut& out);
};
