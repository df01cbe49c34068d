#pragma once
// The subdivision mesh: its vertices one at a time, read-only and in world coordinates, and its counts; and its
// printer.
#include "DbSubDMesh.h"
#include "module/VnEntityPE.h"

class CVnSubDMeshPE : public VnPropertyPE<CVnSubDMeshPE, CVnEntityPE, OdDbSubDMesh> {
  OD_RX_DECLARE_MEMBERS(CVnSubDMeshPE);

 public:
  static constexpr const char* kClassKey = "SubDMesh";
  static VnRowTable rows();
};

class CVnSubDMeshInfo : public VnPrinter<CVnSubDMeshInfo, OdDbSubDMesh> {
 public:
  void printBody(OdDbSubDMesh* mesh, VnPrintOut& out);
};
