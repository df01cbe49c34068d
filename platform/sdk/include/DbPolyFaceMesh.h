#pragma once
// Polyface meshes.
#include "DbEntity.h"

class OD_SDK_API OdDbPolyFaceMesh : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbPolyFaceMesh);

 public:
  static OdSmartPtr<OdDbPolyFaceMesh> createObject() { return odCreateObject<OdDbPolyFaceMesh>(); }
};
using OdDbPolyFaceMeshPtr = OdSmartPtr<OdDbPolyFaceMesh>;
