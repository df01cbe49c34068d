/*
 * Stores the properties of a block definition and finds the block references that insert it. The
 * definition keeps no list of its references here; they are found by searching the database.
 */
#include "DbBlockTableRecord.h"

#include "DbBlockReference.h"
#include "DbDatabase.h"

OD_DB_DEFINE_MEMBERS(OdDbBlockTableRecord, OdDbSymbolTableRecord)

void OdDbBlockTableRecord::setAnonymous(bool on) {
  writeValue("setAnonymous", m_anonymous, on);
}
void OdDbBlockTableRecord::setLayout(bool on) {
  writeValue("setLayout", m_layout, on);
}
void OdDbBlockTableRecord::setFromExternalReference(bool on) {
  writeValue("setFromExternalReference", m_xref, on);
}
void OdDbBlockTableRecord::setDynamicBlockName(const OdString& name) {
  writeValue("setDynamicBlockName", m_dynamicName, name);
}
void OdDbBlockTableRecord::setBlockInsertUnits(int units) {
  // Both ends, 0 and 24, are accepted; the test precedes the write, so a refused value changes
  // nothing.
  if (units < 0 || units > 24) throw OdError(eInvalidInput, "insert units");
  writeValue("setBlockInsertUnits", m_insertUnits, units);
}
void OdDbBlockTableRecord::setBlockScaling(int scaling) {
  if (scaling < 0 || scaling > 1) throw OdError(eInvalidInput, "block scaling");
  writeValue("setBlockScaling", m_scaling, scaling);
}

OdResult OdDbBlockTableRecord::getBlockReferenceIds(OdDbObjectIdArray& ids, bool, bool) const {
  // Cleared first, so a record outside a database yields an empty list and success.
  ids.clear();
  OdDbDatabase* db = database();
  if (!db) return eOk;
  const OdDbObjectId self = objectId();
  // Walks the whole database, so the cost grows with its object count; avoid calling it per block
  // in a loop. Both unnamed flags are ignored.
  for (size_t i = 0; i < db->numObjects(); ++i) {
    const OdDbObjectId id = db->objectIdAt(i);
    if (id.isErased()) continue;
    OdDbObjectPtr o = id.openObject(OdDb::kForRead);
    OdDbBlockReferencePtr ref = OdDbBlockReference::cast(o.get());
    if (!ref.isNull() && ref->blockTableRecord() == self) ids.append(id);
  }
  return eOk;
}
