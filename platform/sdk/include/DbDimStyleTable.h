#pragma once
// The dimension-style table.
#include "DbDimStyleTableRecord.h"
#include "DbSymbolTable.h"

OD_DB_DECLARE_TABLE(OdDbDimStyleTable, OdDbDimStyleTableRecord)
