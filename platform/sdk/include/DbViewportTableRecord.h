/*
 * Adds three flags to the abstract view record, two for the icon and one for keeping the UCS with
 * the viewport. They start true and are independent of one another.
 */
#pragma once
// Model view tiles: the tiled viewports of the model tab ("*Active" is the current one).
#include "DbAbstractViewTableRecord.h"

class OD_SDK_API OdDbViewportTableRecord : public OdDbAbstractViewTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbViewportTableRecord);

 public:
  static OdSmartPtr<OdDbViewportTableRecord> createObject() { return odCreateObject<OdDbViewportTableRecord>(); }
  bool iconEnabled() const { return m_iconEnabled; }
  // The write check stands before the assignment, here and in the other two setters, so that a
  // check that throws leaves the flag unchanged.
  void setIconEnabled(bool on) {
    assertWriteEnabled();
    m_iconEnabled = on;
  }
  bool iconAtOrigin() const { return m_iconAtOrigin; }
  void setIconAtOrigin(bool on) {
    assertWriteEnabled();
    m_iconAtOrigin = on;
  }
  bool isUcsSavedWithViewport() const { return m_ucsPerViewport; }
  void setUcsPerViewport(bool on) {
    assertWriteEnabled();
    m_ucsPerViewport = on;
  }

 private:
  bool m_iconEnabled = true, m_iconAtOrigin = true, m_ucsPerViewport = true;
};
using OdDbViewportTableRecordPtr = OdSmartPtr<OdDbViewportTableRecord>;
