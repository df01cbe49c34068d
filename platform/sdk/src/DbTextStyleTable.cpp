/*
 * Expands the table macro that pairs OdDbTextStyleTable with its record type.
 */
#include "DbTextStyleTable.h"

OD_DB_DEFINE_TABLE(OdDbTextStyleTable, OdDbTextStyleTableRecord)
