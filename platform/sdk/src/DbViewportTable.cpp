/*
 * Expands the member definitions for the viewport table and its records.
 */
#include "DbViewportTable.h"

OD_DB_DEFINE_MEMBERS(OdDbViewportTableRecord, OdDbAbstractViewTableRecord)
OD_DB_DEFINE_TABLE(OdDbViewportTable, OdDbViewportTableRecord)
