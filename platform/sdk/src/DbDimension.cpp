/*
 * Stores the properties common to dimensions, passing most changes through the inherited write
 * helpers under the setter's name. The text position and the choice between it and the default
 * position are separate state. The background fill is kept in the dimension variables for fill
 * mode and fill colour rather than in members of its own.
 */
#include "DbDimension.h"

OD_DB_DEFINE_MEMBERS(OdDbDimension, OdDbEntity)

void OdDbDimension::setConstraintDynamic(bool on) {
  writeValue("setConstraintDynamic", m_constraintDynamic, on);
}
void OdDbDimension::setConstraintObject(bool on) {
  writeValue("setConstraintObject", m_constraintObject, on);
}
void OdDbDimension::setTextPosition(const OdGePoint3d& p) {
  // Storing a point does not switch the dimension to it: m_defaultTextPosition changes through
  // useSetTextPosition and useDefaultTextPosition.
  writePoint("setTextPosition", m_textPosition, p);
}
void OdDbDimension::setDimensionText(const OdString& s) {
  writeValue("setDimensionText", m_text, s);
}
void OdDbDimension::setTextRotation(double r) {
  writeValue("setTextRotation", m_textRotation, r);
}
void OdDbDimension::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
void OdDbDimension::setInspection(bool on) {
  writeValue("setInspection", m_inspection, on);
}
void OdDbDimension::setInspectionFrame(int flags) {
  writeValue("setInspectionFrame", m_inspectionFrame, flags);
}
void OdDbDimension::setInspectionLabel(const OdString& s) {
  writeValue("setInspectionLabel", m_inspectionLabel, s);
}
void OdDbDimension::setInspectionRate(const OdString& s) {
  writeValue("setInspectionRate", m_inspectionRate, s);
}

void OdDbDimension::useSetTextPosition() {
  writeValue("useSetTextPosition", m_defaultTextPosition, false);
}
void OdDbDimension::useDefaultTextPosition() {
  writeValue("useDefaultTextPosition", m_defaultTextPosition, true);
}

void OdDbDimension::getBgrndTxtColor(OdCmColor& color, OdUInt16& flags) const {
  flags = static_cast<OdUInt16>(dimtfill());
  // Mode 1 fills with the drawing's background: the foreground colour's counterpart, whatever DIMTFILLCLR holds.
  color = flags == 1 ? OdCmColor(OdCmEntityColor::kForeground) : dimtfillclr();
}

void OdDbDimension::setBgrndTxtColor(const OdCmColor& color, OdUInt16 flags) {
  assertWriteEnabled();
  // Modes 0 to 2 are accepted; a larger one throws before the trace and before either variable
  // changes.
  if (flags > 2) throw OdError(eInvalidInput, "background fill mode");
  traceCall("setBgrndTxtColor", std::to_string(flags));
  setDimtfill(static_cast<OdInt16>(flags));
  // The colour counts in mode 2 alone. Modes 0 and 1 leave the stored fill colour as it was, so it
  // is still there if mode 2 is set again through the variable.
  if (flags == 2) setDimtfillclr(color);
}
