/*
 * Stores the properties of one text style: font files, sizes, slant, scale and orientation flags,
 * plus a typeface description. The single-value setters each pass one field to writeValue under
 * their own name. The typeface and its four attributes travel as a group through font and setFont.
 */
#include "DbTextStyleTableRecord.h"

OD_DB_DEFINE_MEMBERS(OdDbTextStyleTableRecord, OdDbSymbolTableRecord)

void OdDbTextStyleTableRecord::setFileName(const OdString& v) {
  writeValue("setFileName", m_fileName, v);
}
void OdDbTextStyleTableRecord::setBigFontFileName(const OdString& v) {
  writeValue("setBigFontFileName", m_bigFontFileName, v);
}
void OdDbTextStyleTableRecord::setTextSize(double v) {
  writeValue("setTextSize", m_textSize, v);
}
void OdDbTextStyleTableRecord::setPriorSize(double v) {
  writeValue("setPriorSize", m_priorSize, v);
}
void OdDbTextStyleTableRecord::setObliquingAngle(double v) {
  writeValue("setObliquingAngle", m_oblique, v);
}
void OdDbTextStyleTableRecord::setXScale(double v) {
  writeValue("setXScale", m_xScale, v);
}
void OdDbTextStyleTableRecord::setIsVertical(bool v) {
  writeValue("setIsVertical", m_vertical, v);
}
void OdDbTextStyleTableRecord::setIsBackwards(bool v) {
  writeValue("setIsBackwards", m_backwards, v);
}
void OdDbTextStyleTableRecord::setIsUpsideDown(bool v) {
  writeValue("setIsUpsideDown", m_upsideDown, v);
}
void OdDbTextStyleTableRecord::setIsShapeFile(bool v) {
  writeValue("setIsShapeFile", m_shapeFile, v);
}

void OdDbTextStyleTableRecord::font(OdString& typeface, bool& bold, bool& italic, int& charset,
                                    int& pitchAndFamily) const {
  // Fills every output from the stored fields, without checking whether a typeface was ever set.
  typeface = m_typeface;
  bold = m_bold;
  italic = m_italic;
  charset = m_charset;
  pitchAndFamily = m_pitchAndFamily;
}

void OdDbTextStyleTableRecord::setFont(const OdString& typeface, bool bold, bool italic, int charset,
                                       int pitchAndFamily) {
  // One write check and one trace entry cover all five fields, so the group shows up as a single
  // change. The check comes first so that a refused write leaves the old font whole.
  assertWriteEnabled();
  traceCall("setFont");
  m_typeface = typeface;
  m_bold = bold;
  m_italic = italic;
  m_charset = charset;
  m_pitchAndFamily = pitchAndFamily;
}
