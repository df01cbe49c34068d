#pragma once
// The drawing-independent form of a text style, as the drawing code uses it.
#include "DbObjectId.h"
#include "OdString.h"

class OdDbDatabase;

class OD_SDK_API OdGiTextStyle {
 public:
  void setFileName(const OdString& name) { m_fileName = name; }
  // The font file as the style stores it; the stand-in resolves no search path.
  OdString getFontFilePath(OdDbDatabase* db) const;

 private:
  OdString m_fileName;
};

// Fills the style from a text-style record; leaves it as it is when the id does not open as one.
OD_SDK_API void giFromDbTextStyle(const OdDbObjectId& styleId, OdGiTextStyle& giStyle);
