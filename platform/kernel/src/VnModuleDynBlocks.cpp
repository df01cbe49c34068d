#include "VnModuleDynBlocks.h"

#include <string>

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

CVnString CVnUtils::ColorToDisplayString(const OdCmColor& color) {
  if (color.isNone()) return CVnString(L"None");
  if (color.isByLayer()) return CVnString(L"ByLayer");
  if (color.isByBlock()) return CVnString(L"ByBlock");
  if (color.isForeground()) return CVnString(L"Foreground");
  if (color.isByColor())
    return CVnString(std::to_wstring(color.red()) + L"," + std::to_wstring(color.green()) + L"," +
                     std::to_wstring(color.blue()));
  static const wchar_t* const kNamed[] = {L"Red", L"Yellow", L"Green", L"Cyan", L"Blue", L"Magenta", L"White"};
  int i = color.colorIndex();
  if (i >= 1 && i <= 7) return CVnString(kNamed[i - 1]);
  return CVnString(L"Color " + std::to_wstring(i));
}
