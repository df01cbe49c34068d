/*
 * Expands the member definitions for the UCS table and its records.
 */
#include "DbUCSTable.h"

OD_DB_DEFINE_MEMBERS(OdDbUCSTableRecord, OdDbSymbolTableRecord)
OD_DB_DEFINE_TABLE(OdDbUCSTable, OdDbUCSTableRecord)
