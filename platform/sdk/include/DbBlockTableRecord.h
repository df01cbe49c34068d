#pragma once
// Block definitions: records of the block table. Arrowheads are blocks too.
#include "DbSymbolTableRecord.h"

class OD_SDK_API OdDbBlockTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbBlockTableRecord);

 public:
  static OdSmartPtr<OdDbBlockTableRecord> createObject() { return odCreateObject<OdDbBlockTableRecord>(); }
};
using OdDbBlockTableRecordPtr = OdSmartPtr<OdDbBlockTableRecord>;
