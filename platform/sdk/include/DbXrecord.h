#pragma once
// Xrecords: a chain of typed values kept in a dictionary.
#include "DbObject.h"
#include "ResBuf.h"

class OD_SDK_API OdDbXrecord : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbXrecord);

 public:
  static OdSmartPtr<OdDbXrecord> createObject() { return odCreateObject<OdDbXrecord>(); }
  // A copy of the chain; null when the record holds none.
  OdResBufPtr rbChain() const;
  OdResult setFromRbChain(const OdResBuf* chain);

 private:
  OdResBufPtr m_chain;
};
using OdDbXrecordPtr = OdSmartPtr<OdDbXrecord>;
