/*
 * Supplies the linetype record's macro-defined members, with OdDbSymbolTableRecord as base.
 */
#include "DbLinetypeTableRecord.h"

OD_DB_DEFINE_MEMBERS(OdDbLinetypeTableRecord, OdDbSymbolTableRecord)
