#pragma once
// Registered applications: the names XData is filed under.
#include "DbSymbolTableRecord.h"

class OD_SDK_API OdDbRegAppTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbRegAppTableRecord);

 public:
  static OdSmartPtr<OdDbRegAppTableRecord> createObject() { return odCreateObject<OdDbRegAppTableRecord>(); }
};
using OdDbRegAppTableRecordPtr = OdSmartPtr<OdDbRegAppTableRecord>;
