#pragma once
// The block names a palette offers for a block content: the named blocks of the drawing, and the dynamic blocks
// by the names the host knows them under.
#include <vector>

#include "module/VnPropertyPE.h"

// In block-table order, erased records left out: each record that is neither anonymous, a layout, from an
// external reference nor dependent on one, by its name; then, for a dynamic block, its dynamic-block name. Not
// sorted, duplicates kept.
std::vector<CVnString> vnBlockNames(OdDbDatabase* db);
// The block record of this name in the drawing, erased records not considered; null when there is none.
OdDbObjectId vnBlockNamed(OdDbDatabase* db, const CVnString& name);
