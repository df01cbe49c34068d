/*
 * Supplies the macro-defined table members, with OdDbRegAppTableRecord as record type.
 */
#include "DbRegAppTable.h"

OD_DB_DEFINE_TABLE(OdDbRegAppTable, OdDbRegAppTableRecord)
