/*
 * Adds a tag and a set of on/off flags to a text entity. The flags are stored independently:
 * setting one does not change another, whatever the combination.
 */
#include "DbAttribute.h"

OD_DB_DEFINE_MEMBERS(OdDbAttribute, OdDbText)

void OdDbAttribute::setTag(const OdString& s) {
  writeValue("setTag", m_tag, s);
}
void OdDbAttribute::setInvisible(bool on) {
  writeValue("setInvisible", m_invisible, on);
}
void OdDbAttribute::setConstant(bool on) {
  writeValue("setConstant", m_constant, on);
}
void OdDbAttribute::setVerifiable(bool on) {
  writeValue("setVerifiable", m_verifiable, on);
}
void OdDbAttribute::setPreset(bool on) {
  writeValue("setPreset", m_preset, on);
}
void OdDbAttribute::setLockPositionInBlock(bool on) {
  writeValue("setLockPositionInBlock", m_lockPosition, on);
}
