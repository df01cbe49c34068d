#include "DbLayerTableRecord.h"

OD_DB_DEFINE_MEMBERS(OdDbLayerTableRecord, OdDbSymbolTableRecord)
