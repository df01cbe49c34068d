#pragma once
// The table of model view tiles.
#include "DbSymbolTable.h"
#include "DbViewportTableRecord.h"

OD_DB_DECLARE_TABLE(OdDbViewportTable, OdDbViewportTableRecord)
