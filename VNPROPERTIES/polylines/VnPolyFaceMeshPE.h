#pragma once
// The polyface mesh: its vertex records one at a time in the working plane and its counts; and its printer.
#include "DbPolyFaceMesh.h"
#include "module/VnEntityPE.h"

class CVnPolyFaceMeshPE : public VnPropertyPE<CVnPolyFaceMeshPE, CVnEntityPE, OdDbPolyFaceMesh> {
  OD_RX_DECLARE_MEMBERS(CVnPolyFaceMeshPE);

 public:
  static constexpr const char* kClassKey = "PolyFaceMesh";
  static VnRowTable rows();
};

class CVnPolyFaceMeshInfo : public VnPrinter<CVnPolyFaceMeshInfo, OdDbPolyFaceMesh> {
 public:
  void printBody(OdDbPolyFaceMesh* mesh, VnPrintOut& out);
};
