#pragma once
// The protocol extension through which a viewport answers its coordinate-system icon and named coordinate system.
#include "DbObjectId.h"
#include "RxObject.h"

class OD_SDK_API OdDbAbstractViewportData : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(OdDbAbstractViewportData);

 public:
  virtual bool iconEnabled(const OdRxObject* viewport) const = 0;
  virtual void setIconEnabled(OdRxObject* viewport, bool on) const = 0;
  virtual bool iconAtOrigin(const OdRxObject* viewport) const = 0;
  virtual void setIconAtOrigin(OdRxObject* viewport, bool on) const = 0;
  // The viewport's named coordinate system (null: unnamed).
  virtual OdDbObjectId ucsName(const OdRxObject* viewport) const = 0;
};
using OdDbAbstractViewportDataPtr = OdSmartPtr<OdDbAbstractViewportData>;

// The extensions the SDK attaches to its viewports.
OD_SDK_API void odAttachViewportExtensions();
OD_SDK_API void odDetachViewportExtensions();
