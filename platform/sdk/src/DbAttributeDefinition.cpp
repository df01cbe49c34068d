/*
 * Extends a text entity with the tag, prompt and flags of an attribute definition, and with an
 * optional multiline form. That form is a private MText object, built from the single-line text's
 * own properties or copied from a caller's MText. The multiline flag and the object are separate
 * state: the flag can be on while no object exists yet.
 */
#include "DbAttributeDefinition.h"

#include <cmath>

#include "TraceSuspended.h"

OD_DB_DEFINE_MEMBERS(OdDbAttributeDefinition, OdDbText)

void OdDbAttributeDefinition::setTag(const OdString& s) {
  writeValue("setTag", m_tag, s);
}
void OdDbAttributeDefinition::setPrompt(const OdString& s) {
  writeValue("setPrompt", m_prompt, s);
}
void OdDbAttributeDefinition::setInvisible(bool on) {
  writeValue("setInvisible", m_invisible, on);
}
void OdDbAttributeDefinition::setConstant(bool on) {
  writeValue("setConstant", m_constant, on);
}
void OdDbAttributeDefinition::setVerifiable(bool on) {
  writeValue("setVerifiable", m_verifiable, on);
}
void OdDbAttributeDefinition::setPreset(bool on) {
  writeValue("setPreset", m_preset, on);
}
void OdDbAttributeDefinition::setLockPositionInBlock(bool on) {
  writeValue("setLockPositionInBlock", m_lockPosition, on);
}

namespace {
// The attachment that holds a single-line justification's anchor: columns left, center, right; rows top,
// middle, bottom (the baseline sits at the bottom row).
OdDbMText::AttachmentPoint attachmentOf(OdDb::TextHorzMode h, OdDb::TextVertMode v) {
  // Center on the baseline gives column 1, row 2, so 2 * 3 + 1 + 1 = 8; right and top gives 0 * 3
  // + 2 + 1 = 3.
  int column = h == OdDb::kTextCenter || h == OdDb::kTextMid ? 1 : (h == OdDb::kTextRight ? 2 : 0);
  int row = v == OdDb::kTextTop ? 0 : (v == OdDb::kTextVertMid || h == OdDb::kTextMid ? 1 : 2);
  return static_cast<OdDbMText::AttachmentPoint>(row * 3 + column + 1);
}

}  // namespace

void OdDbAttributeDefinition::buildMText(OdDbMText& m) const {
  // Lives to the end of the function, so it covers the nested setter calls.
  TraceSuspended quiet;
  m.setContents(textString());
  m.setTextStyle(textStyle());
  m.setTextHeight(height());
  m.setRotation(rotation());
  m.setNormal(normal());
  m.setWidth(m_mtextWidth);
  m.setAttachment(attachmentOf(horizontalMode(), verticalMode()));
  // The anchor has to be the point that the attachment above describes: the position for default
  // alignment, the alignment point otherwise.
  m.setLocation(isDefaultAlignment() ? position() : alignmentPoint());
}

void OdDbAttributeDefinition::convertIntoMTextAttributeDefinition(bool on) {
  assertWriteEnabled();
  traceCall("convertIntoMTextAttributeDefinition", on ? "true" : "false");
  m_multiline = on;
  // Dropped in both directions, so switching on again starts from a new object and loses earlier
  // MText edits.
  m_mtext = nullptr;
  if (!on) return;
  m_mtext = OdDbMText::createObject();
  buildMText(*m_mtext);
}

OdSmartPtr<OdDbMText> OdDbAttributeDefinition::getMTextAttributeDefinition() const {
  if (!m_multiline || m_mtext.isNull()) return OdSmartPtr<OdDbMText>();
  // Callers get a copy; changes to it take effect when handed to setMTextAttributeDefinition.
  OdSmartPtr<OdDbMText> copy = OdDbMText::createObject();
  copy->copyTextFrom(*m_mtext);
  return copy;
}

void OdDbAttributeDefinition::setMTextAttributeDefinition(const OdDbMText* mtext) {
  assertWriteEnabled();
  traceCall("setMTextAttributeDefinition");
  m_multiline = true;
  m_mtext = nullptr;
  // Null leaves the definition multiline with no object, until updateMTextAttributeDefinition
  // builds one.
  if (!mtext) return;
  m_mtext = OdDbMText::createObject();
  m_mtext->copyTextFrom(*mtext);
  // Kept so that a later rebuild has the same width. The contents are not copied back, so a
  // rebuild takes them from the single-line text again.
  m_mtextWidth = mtext->width();
}

void OdDbAttributeDefinition::updateMTextAttributeDefinition() {
  assertWriteEnabled();
  traceCall("updateMTextAttributeDefinition");
  if (!m_multiline) return;
  if (m_mtext.isNull()) m_mtext = OdDbMText::createObject();
  buildMText(*m_mtext);
}

void OdDbAttributeDefinition::setMTextAttributeWidth(double w) {
  assertWriteEnabled();
  if (!std::isfinite(w) || w < 0.0) throw OdError(eInvalidInput, "multiline width");
  traceCall("setMTextAttributeWidth", std::to_string(w));
  m_mtextWidth = w;
  if (!m_mtext.isNull()) {
    TraceSuspended quiet;
    m_mtext->setWidth(w);
  }
}
