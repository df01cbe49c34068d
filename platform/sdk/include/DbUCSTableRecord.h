/*
 * A record type with no fields of its own: its name and dependent flag live in the base record.
 */
#pragma once
// Named coordinate systems.
#include "DbSymbolTableRecord.h"

class OD_SDK_API OdDbUCSTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbUCSTableRecord);

 public:
  static OdSmartPtr<OdDbUCSTableRecord> createObject() { return odCreateObject<OdDbUCSTableRecord>(); }
};
using OdDbUCSTableRecordPtr = OdSmartPtr<OdDbUCSTableRecord>;
