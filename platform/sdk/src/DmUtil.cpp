/*
 * Translates between arrowhead block names and block ids, creating a built-in arrow's block on
 * first use.
 */
#include "DmUtil.h"

#include "DbBlockTable.h"

namespace {
// The built-in arrowheads drawn from blocks of these names.
const wchar_t* const kBuiltIn[] = {L"_ClosedBlank", L"_Closed",      L"_Dot",      L"_ArchTick", L"_Oblique",
                                   L"_Open",        L"_Origin",      L"_Origin2",  L"_Open90",   L"_Open30",
                                   L"_DotSmall",    L"_DotBlank",    L"_Small",    L"_BoxBlank", L"_BoxFilled",
                                   L"_DatumBlank",  L"_DatumFilled", L"_Integral", L"_None"};

const wchar_t* builtIn(const OdString& name) {
  // The match ignores case and returns the table's own spelling, so "_dot" creates a block called
  // "_Dot".
  for (const wchar_t* b : kBuiltIn)
    if (name.iCompare(b) == 0) return b;
  return nullptr;
}
}  // namespace

OdDbObjectId OdDmUtil::getArrowId(const OdString& blockName, OdDbDatabase* db) {
  // The closed filled arrow has no block and is represented by a null id, as is an empty name.
  if (!db || blockName.isEmpty() || blockName.iCompare(L"_ClosedFilled") == 0) return OdDbObjectId();
  OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().openObject(OdDb::kForRead).get());
  if (table.isNull()) return OdDbObjectId();
  OdDbObjectId id = table->getAt(blockName);
  const wchar_t* name = builtIn(blockName);
  // An existing block wins over the built-in list, and an unknown name returns the null id without
  // creating anything.
  if (!id.isNull() || !name) return id;
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
  block->setName(name);
  return table->add(block.get());
}

OdString OdDmUtil::arrowName(const OdDbObjectId& blockId) {
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForRead).get());
  if (block.isNull()) return OdString();
  OdString name = block->getName();
  // Built-in names lose their underscore, "_Dot" becoming "Dot"; other blocks keep their full
  // name.
  return builtIn(name) ? name.mid(1) : name;
}
