#include "DbBlockTableRecord.h"

OD_DB_DEFINE_MEMBERS(OdDbBlockTableRecord, OdDbSymbolTableRecord)
