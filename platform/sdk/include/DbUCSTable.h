#pragma once
// The table of named coordinate systems.
#include "DbSymbolTable.h"
#include "DbUCSTableRecord.h"

OD_DB_DECLARE_TABLE(OdDbUCSTable, OdDbUCSTableRecord)
