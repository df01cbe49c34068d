#pragma once
// The table of named views.
#include "DbSymbolTable.h"
#include "DbViewTableRecord.h"

OD_DB_DECLARE_TABLE(OdDbViewTable, OdDbViewTableRecord)
