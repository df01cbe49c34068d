/*
 * Adds a paper-space flag and a category name to the view state inherited from the abstract
 * record. Getters read the fields directly, while the flag is written through writeValue, which
 * receives the setter's own name with the field and the new value.
 */
#pragma once
// Named views.
#include "DbAbstractViewTableRecord.h"

class OD_SDK_API OdDbViewTableRecord : public OdDbAbstractViewTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbViewTableRecord);

 public:
  static OdSmartPtr<OdDbViewTableRecord> createObject() { return odCreateObject<OdDbViewTableRecord>(); }
  bool isPaperspaceView() const { return m_paperspace; }
  void setIsPaperspaceView(bool on) { writeValue("setIsPaperspaceView", m_paperspace, on); }
  OdString getCategoryName() const { return m_category; }
  OdResult setCategoryName(const OdString& name);

 private:
  bool m_paperspace = false;
  OdString m_category;
};
using OdDbViewTableRecordPtr = OdSmartPtr<OdDbViewTableRecord>;
