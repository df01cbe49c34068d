#pragma once
// The block table.
#include "DbBlockTableRecord.h"
#include "DbSymbolTable.h"

OD_DB_DECLARE_TABLE(OdDbBlockTable, OdDbBlockTableRecord)
