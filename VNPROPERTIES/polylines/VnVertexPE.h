#pragma once
// Vertex entities: their class name and the "General" rows; the listing prints the header only.
#include "Db2dPolyline.h"
#include "module/VnEntityPE.h"

class CVnVertexPE : public VnPropertyPE<CVnVertexPE, CVnEntityPE, OdDbVertex> {
  OD_RX_DECLARE_MEMBERS(CVnVertexPE);

 public:
  static constexpr const char* kClassKey = "Vertex";
};

class CVnVertexInfo : public CVnPrintObjectInfoPE {};
