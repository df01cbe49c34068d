/*
 * Defines the dimension style table and its record class by macro.
 */
#include "DbDimStyleTable.h"

OD_DB_DEFINE_TABLE(OdDbDimStyleTable, OdDbDimStyleTableRecord)
