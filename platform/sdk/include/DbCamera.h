#pragma once
// Cameras.
#include "DbEntity.h"

// An entity class with no settings of its own.
class OD_SDK_API OdDbCamera : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbCamera);

 public:
  static OdSmartPtr<OdDbCamera> createObject() { return odCreateObject<OdDbCamera>(); }
};
using OdDbCameraPtr = OdSmartPtr<OdDbCamera>;
