#pragma once
// The linetype table.
#include "DbLinetypeTableRecord.h"
#include "DbSymbolTable.h"

OD_DB_DECLARE_TABLE(OdDbLinetypeTable, OdDbLinetypeTableRecord)
