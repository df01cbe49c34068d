#pragma once
// Attribute definitions.
#include "DbMText.h"
#include "DbText.h"

class OD_SDK_API OdDbAttributeDefinition : public OdDbText {
  OD_RX_DECLARE_MEMBERS(OdDbAttributeDefinition);

 public:
  static OdSmartPtr<OdDbAttributeDefinition> createObject() { return odCreateObject<OdDbAttributeDefinition>(); }

  OdString tag() const { return m_tag; }
  void setTag(const OdString& s);
  OdString prompt() const { return m_prompt; }
  void setPrompt(const OdString& s);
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

  // The multiline form: the attribute definition then carries a multiline text built from its settings.
  bool isMTextAttributeDefinition() const { return m_multiline; }
  // True builds the multiline text from the single-line settings; false drops it.
  void convertIntoMTextAttributeDefinition(bool on);
  // A copy of the multiline text; null for a single-line attribute definition, and for a multiline one that a
  // damaged drawing left without its text.
  OdSmartPtr<OdDbMText> getMTextAttributeDefinition() const;
  // Makes the attribute definition multiline with a copy of the text; null leaves it multiline without one.
  void setMTextAttributeDefinition(const OdDbMText* mtext);
  // Brings the multiline text up to date with the text, style, height, rotation, points and modes.
  void updateMTextAttributeDefinition();
  // The multiline text's width, kept while single-line too; the multiline text follows it.
  double mtextAttributeWidth() const { return m_mtextWidth; }
  void setMTextAttributeWidth(double w);

 private:
  void buildMText(OdDbMText& m) const;

  OdString m_tag, m_prompt;
  bool m_invisible = false, m_constant = false, m_verifiable = false, m_preset = false, m_lockPosition = false;
  bool m_multiline = false;
  OdSmartPtr<OdDbMText> m_mtext;
  double m_mtextWidth = 0.0;
};
using OdDbAttributeDefinitionPtr = OdSmartPtr<OdDbAttributeDefinition>;
