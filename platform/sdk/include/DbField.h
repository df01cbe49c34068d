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

 private:
  OdString m_code;
  OdString m_value;
  OdDbObjectIdArray m_children;
};
