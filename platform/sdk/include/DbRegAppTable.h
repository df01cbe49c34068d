/*
 * Declares, through the shared symbol-table macro, a table over OdDbRegAppTableRecord.
 */
#pragma once
// The registered-application table.
#include "DbRegAppTableRecord.h"
#include "DbSymbolTable.h"

OD_DB_DECLARE_TABLE(OdDbRegAppTable, OdDbRegAppTableRecord)
