/*
 * A linetype record that adds a comment text and a pattern length to the symbol table record.
 */
#pragma once
// Linetypes.
#include "DbSymbolTableRecord.h"

class OD_SDK_API OdDbLinetypeTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbLinetypeTableRecord);

 public:
  static OdSmartPtr<OdDbLinetypeTableRecord> createObject() { return odCreateObject<OdDbLinetypeTableRecord>(); }
  OdString comments() const { return m_comments; }
  void setComments(const OdString& s) { m_comments = s; }
  double patternLength() const { return m_patternLength; }
  // Kept exactly as given: the class neither derives the length from anything nor limits its
  // range.
  void setPatternLength(double d) { m_patternLength = d; }

 private:
  OdString m_comments;
  double m_patternLength = 0.0;
};
using OdDbLinetypeTableRecordPtr = OdSmartPtr<OdDbLinetypeTableRecord>;
