/*
 * Supplies the macro-defined members of the record, based on OdDbSymbolTableRecord.
 */
#include "DbRegAppTableRecord.h"

OD_DB_DEFINE_MEMBERS(OdDbRegAppTableRecord, OdDbSymbolTableRecord)
