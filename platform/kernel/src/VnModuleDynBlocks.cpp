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
  // The fixed names are made once: palettes ask for them over and over.
  static const CVnString kNone(L"None"), kByLayer(L"ByLayer"), kByBlock(L"ByBlock"), kForeground(L"Foreground");
  static const CVnString kNamed[] = {L"Red", L"Yellow", L"Green", L"Cyan", L"Blue", L"Magenta", L"White"};
  if (color.isNone()) return kNone;
  if (color.isByLayer()) return kByLayer;
  if (color.isByBlock()) return kByBlock;
  if (color.isForeground()) return kForeground;
  if (color.isByColor())
    return CVnString(std::to_wstring(color.red()) + L"," + std::to_wstring(color.green()) + L"," +
                     std::to_wstring(color.blue()));
  int i = color.colorIndex();
  if (i >= 1 && i <= 7) return kNamed[i - 1];
  return CVnString(L"Color " + std::to_wstring(i));
}
