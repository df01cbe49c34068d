#include "VnModuleDynBlocks.h"

#include "DbBlockTableRecord.h"
#include "VnUtils.h"

bool CVnDbDynBlockReferenceWrapper::IsDynamicBlock(const OdDbObjectId& id) const {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::cast(o.get());
  return !record.isNull() && !record->dynamicBlockName().isEmpty();
}

CVnModuleDynBlocks* CVnModuleDynBlocks::instance() {
  static CVnModuleDynBlocks blocks;
  return &blocks;
}

CVnString CVnUtils::GetDynBlockName(const OdDbBlockTableRecordPtr& record) {
  return record.isNull() ? CVnString() : CVnString(record->dynamicBlockName());
}
