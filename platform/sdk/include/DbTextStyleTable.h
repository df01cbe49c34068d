#pragma once
// The text-style table.
#include "DbSymbolTable.h"
#include "DbTextStyleTableRecord.h"

OD_DB_DECLARE_TABLE(OdDbTextStyleTable, OdDbTextStyleTableRecord)
