/*
 * Holds a chain of result buffers, copying it both on reading and on setting; a null chain empties
 * the record.
 */
#include "DbXrecord.h"

OD_DB_DEFINE_MEMBERS(OdDbXrecord, OdDbObject)

OdResBufPtr OdDbXrecord::rbChain() const {
  return m_chain.isNull() ? OdResBufPtr() : m_chain->copyChain();
}

OdResult OdDbXrecord::setFromRbChain(const OdResBuf* chain) {
  assertWriteEnabled();
  traceCall("setFromRbChain");
  m_chain = chain ? chain->copyChain() : OdResBufPtr();
  return eOk;
}
