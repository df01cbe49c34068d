#pragma once
// Fields: live values shown inside an object's text.
#include "DbObject.h"

class OdDbField;
using OdDbFieldPtr = OdSmartPtr<OdDbField>;

class OD_SDK_API OdDbField : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbField);

 public:
  enum FieldCodeFlag {
    kFieldCode = 0x1,
    kEvaluatedText = 0x2,
    kEvaluatedChildren = 0x4,
    kObjectReference = 0x8,
    kAddMarkers = 0x10,
    kEscapeBackslash = 0x20,
    kStripOptions = 0x40,
    kPreparedText = 0x80,
    kTextField = 0x100,
  };
  static OdDbFieldPtr createObject() { return odCreateObject<OdDbField>(); }

  // With kEvaluatedText: the value as displayed (a parent's code with each child's value in its
  // placeholder); otherwise the code itself.
  OdString getFieldCode(int flags) const;
  // The code; with children the k-th child stands for the k-th placeholder. A text field updates the text
  // of the object that owns it.
  OdResult setFieldCode(const OdString& code, int flags = kFieldCode, OdArray<OdDbFieldPtr>* children = nullptr);
  unsigned int childCount() const { return m_children.size(); }
  OdDbFieldPtr getChild(unsigned int index, OdDb::OpenMode mode) const;
  OdDbObjectIdArray childIds() const { return m_children; }
  // The value a field without children shows.
  void setEvaluatedText(const OdString& text);
  // The value as evaluated, as text.
  OdString getValue() const { return getFieldCode(kEvaluatedText); }
  // The data format of the value.
  OdString getFormat() const { return m_format; }
  void setFormat(const OdString& format);

 private:
  OdString m_code;
  OdString m_value;
  OdString m_format;
  OdDbObjectIdArray m_children;
};

class OdDbDatabase;
// Evaluates the fields of the list (all of the drawing's when null); the stand-in records the call and the fields.
OD_SDK_API OdResult oddbEvaluateFields(OdDbDatabase* db, int context, const OdDbObjectIdArray* objectIds = nullptr,
                                       const OdDbObjectIdArray* fieldIds = nullptr,
                                       const OdString& evaluatorId = OdString(), int flags = 1, int* numFound = nullptr,
                                       int* numEvaluated = nullptr);
