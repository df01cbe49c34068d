/*
 * Lists block names and finds a block by name, both through a read-only block table that is null
 * without a drawing, giving an empty list or a null id.
 */
#include "module/VnBlockNames.h"

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "VnModuleDynBlocks.h"
#include "VnUtils.h"

namespace {
OdDbSymbolTablePtr blockTable(OdDbDatabase* db) {
  return db ? OdDbSymbolTable::cast(db->getBlockTableId().openObject(OdDb::kForRead).get()) : OdDbSymbolTablePtr();
}
}  // namespace

std::vector<CVnString> vnBlockNames(OdDbDatabase* db) {
  std::vector<CVnString> names;
  OdDbSymbolTablePtr table = blockTable(db);
  if (table.isNull()) return names;
  CVnDbDynBlockReferenceWrapper* dynamic = CVnModuleDynBlocks::instance()->DbDynBlockReference_wrapper();
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::cast(it->getRecord().get());
    if (record.isNull()) continue;
    if (!record->isAnonymous() && !record->isLayout() && !record->isFromExternalReference() && !record->isDependent())
      names.push_back(CVnString(record->getName()));
    // Tested apart from the condition above, so a named dynamic block can add two entries, while
    // an anonymous dynamic one adds only its dynamic-block name.
    if (dynamic->IsDynamicBlock(record->objectId())) names.push_back(CVnUtils::GetDynBlockName(record));
  }
  return names;
}

OdDbObjectId vnBlockNamed(OdDbDatabase* db, const CVnString& name) {
  OdDbSymbolTablePtr table = blockTable(db);
  return table.isNull() ? OdDbObjectId() : table->getAt(name.toOdString());
}
