/*
 * Extends the single-line text with a tag and five yes-or-no settings, each stored in a field of
 * its own and read back directly. The text itself and its placement come from the base class.
 */
#pragma once
// Attributes.
#include "DbText.h"

class OD_SDK_API OdDbAttribute : public OdDbText {
  OD_RX_DECLARE_MEMBERS(OdDbAttribute);

 public:
  static OdSmartPtr<OdDbAttribute> createObject() { return odCreateObject<OdDbAttribute>(); }

  OdString tag() const { return m_tag; }
  void setTag(const OdString& s);
  bool isInvisible() const { return m_invisible; }
  void setInvisible(bool on);
  bool isConstant() const { return m_constant; }
  void setConstant(bool on);
  bool isVerifiable() const { return m_verifiable; }
  void setVerifiable(bool on);
  bool isPreset() const { return m_preset; }
  void setPreset(bool on);
  bool lockPositionInBlock() const { return m_lockPosition; }
  void setLockPositionInBlock(bool on);

 private:
  OdString m_tag;
  // The settings are independent of each other in storage, and a new attribute starts with all
  // five off.
  bool m_invisible = false, m_constant = false, m_verifiable = false, m_preset = false, m_lockPosition = false;
};
using OdDbAttributePtr = OdSmartPtr<OdDbAttribute>;
