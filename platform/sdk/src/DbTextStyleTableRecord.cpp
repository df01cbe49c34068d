#include "DbTextStyleTableRecord.h"

OD_DB_DEFINE_MEMBERS(OdDbTextStyleTableRecord, OdDbSymbolTableRecord)
OD_DB_DEFINE_MEMBERS(OdDbTextStyleTable, OdDbSymbolTable)
OdRxClass* OdDbTextStyleTable::recordClass() const {
  return OdDbTextStyleTableRecord::desc();
}

#define OD_DB_TEXTSTYLE_SETTER(Name, Type, member) \
  void OdDbTextStyleTableRecord::Name(Type v) {    \
    assertWriteEnabled();                          \
    traceCall(#Name);                              \
    member = v;                                    \
  }
OD_DB_TEXTSTYLE_SETTER(setFileName, const OdString&, m_fileName)
OD_DB_TEXTSTYLE_SETTER(setBigFontFileName, const OdString&, m_bigFontFileName)
OD_DB_TEXTSTYLE_SETTER(setTextSize, double, m_textSize)
OD_DB_TEXTSTYLE_SETTER(setPriorSize, double, m_priorSize)
OD_DB_TEXTSTYLE_SETTER(setObliquingAngle, double, m_oblique)
OD_DB_TEXTSTYLE_SETTER(setXScale, double, m_xScale)
OD_DB_TEXTSTYLE_SETTER(setIsVertical, bool, m_vertical)
OD_DB_TEXTSTYLE_SETTER(setIsBackwards, bool, m_backwards)
OD_DB_TEXTSTYLE_SETTER(setIsUpsideDown, bool, m_upsideDown)
OD_DB_TEXTSTYLE_SETTER(setIsShapeFile, bool, m_shapeFile)
#undef OD_DB_TEXTSTYLE_SETTER

void OdDbTextStyleTableRecord::font(OdString& typeface, bool& bold, bool& italic, int& charset,
                                    int& pitchAndFamily) const {
  typeface = m_typeface;
  bold = m_bold;
  italic = m_italic;
  charset = m_charset;
  pitchAndFamily = m_pitchAndFamily;
}

void OdDbTextStyleTableRecord::setFont(const OdString& typeface, bool bold, bool italic, int charset,
                                       int pitchAndFamily) {
  assertWriteEnabled();
  traceCall("setFont");
  m_typeface = typeface;
  m_bold = bold;
  m_italic = italic;
  m_charset = charset;
  m_pitchAndFamily = pitchAndFamily;
}
