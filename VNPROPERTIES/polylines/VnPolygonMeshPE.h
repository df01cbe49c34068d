#pragma once
// The polygon mesh: its vertices one at a time in the working plane, closure, density and size of each
// direction, and the surface-fit type; and its printer.
#include "DbPolygonMesh.h"
#include "module/VnEntityPE.h"

class CVnPolygonMeshPE : public VnPropertyPE<CVnPolygonMeshPE, CVnEntityPE, OdDbPolygonMesh> {
  OD_RX_DECLARE_MEMBERS(CVnPolygonMeshPE);

 public:
  static constexpr const char* kClassKey = "PolygonMesh";
  static VnRowTable rows();
};

class CVnPolygonMeshInfo : public VnPrinter<CVnPolygonMeshInfo, OdDbPolygonMesh> {
 public:
  void printBody(OdDbPolygonMesh* mesh, VnPrintOut& out);
};
