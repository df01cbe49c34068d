/*
 * Defines the layer table through one macro that pairs it with its record class.
 */
#include "DbLayerTable.h"

OD_DB_DEFINE_TABLE(OdDbLayerTable, OdDbLayerTableRecord)
