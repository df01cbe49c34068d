/*
 * Defines the view table and its record, whose category setter returns eOk after writing.
 */
#include "DbViewTable.h"

OD_DB_DEFINE_MEMBERS(OdDbViewTableRecord, OdDbAbstractViewTableRecord)
OD_DB_DEFINE_TABLE(OdDbViewTable, OdDbViewTableRecord)

OdResult OdDbViewTableRecord::setCategoryName(const OdString& name) {
  writeValue("setCategoryName", m_category, name);
  return eOk;
}
