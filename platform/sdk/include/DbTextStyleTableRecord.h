#pragma once
// Text styles.
#include "DbSymbolTableRecord.h"

class OD_SDK_API OdDbTextStyleTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbTextStyleTableRecord);

 public:
  static OdSmartPtr<OdDbTextStyleTableRecord> createObject() { return odCreateObject<OdDbTextStyleTableRecord>(); }

  OdString fileName() const { return m_fileName; }
  void setFileName(const OdString& s);
  OdString bigFontFileName() const { return m_bigFontFileName; }
  void setBigFontFileName(const OdString& s);
  // 0 leaves the height to each text.
  double textSize() const { return m_textSize; }
  void setTextSize(double size);
  // The height last used with the style.
  double priorSize() const { return m_priorSize; }
  void setPriorSize(double size);
  double obliquingAngle() const { return m_oblique; }
  void setObliquingAngle(double angle);
  // The width factor.
  double xScale() const { return m_xScale; }
  void setXScale(double scale);
  bool isVertical() const { return m_vertical; }
  void setIsVertical(bool on);
  bool isBackwards() const { return m_backwards; }
  void setIsBackwards(bool on);
  bool isUpsideDown() const { return m_upsideDown; }
  void setIsUpsideDown(bool on);
  // A style of a shape file rather than of a font.
  bool isShapeFile() const { return m_shapeFile; }
  void setIsShapeFile(bool on);

  // The system font the style uses; an empty typeface when it uses a font file.
  void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
  void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);

 private:
  OdString m_fileName{L"txt"}, m_bigFontFileName;
  double m_textSize = 0.0, m_priorSize = 0.2, m_oblique = 0.0, m_xScale = 1.0;
  bool m_vertical = false, m_backwards = false, m_upsideDown = false, m_shapeFile = false;
  OdString m_typeface;
  bool m_bold = false, m_italic = false;
  int m_charset = 0, m_pitchAndFamily = 0;
};
using OdDbTextStyleTableRecordPtr = OdSmartPtr<OdDbTextStyleTableRecord>;
