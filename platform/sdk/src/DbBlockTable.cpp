/*
 * Defines the symbol table whose records are block definitions.
 */
#include "DbBlockTable.h"

OD_DB_DEFINE_TABLE(OdDbBlockTable, OdDbBlockTableRecord)
