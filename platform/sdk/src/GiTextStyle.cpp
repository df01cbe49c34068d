/*
 * Copies a text style record's font file name into a drawing style; an id that opens no such
 * record changes nothing.
 */
#include "GiTextStyle.h"

#include "DbTextStyleTableRecord.h"

OdString OdGiTextStyle::getFontFilePath(OdDbDatabase*) const {
  return m_fileName;
}

void giFromDbTextStyle(const OdDbObjectId& styleId, OdGiTextStyle& giStyle) {
  OdDbTextStyleTableRecordPtr r = OdDbTextStyleTableRecord::cast(styleId.openObject(OdDb::kForRead).get());
  if (r.isNull()) return;
  giStyle.setFileName(r->fileName());
}
