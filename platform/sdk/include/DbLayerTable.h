#pragma once
// The layer table.
#include "DbLayerTableRecord.h"
#include "DbSymbolTable.h"

OD_DB_DECLARE_TABLE(OdDbLayerTable, OdDbLayerTableRecord)
