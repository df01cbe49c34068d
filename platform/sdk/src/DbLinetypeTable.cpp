/*
 * Defines the linetype table through one macro that pairs it with its record class.
 */
#include "DbLinetypeTable.h"

OD_DB_DEFINE_TABLE(OdDbLinetypeTable, OdDbLinetypeTableRecord)
