/*
 * Holds a text string, its size and spacing, and the arc it follows as separate fields. The
 * setters differ by kind of value: numbers, points and normals go through their own write helpers,
 * the rest through the plain one. No setter here reads another field, so they can be called in any
 * order.
 */
#include "DbArcAlignedText.h"

OD_DB_DEFINE_MEMBERS(OdDbArcAlignedText, OdDbEntity)

void OdDbArcAlignedText::setTextString(const OdString& v) {
  writeValue("setTextString", m_text, v);
}
void OdDbArcAlignedText::setTextSize(double v) {
  writeFinite("setTextSize", m_size, v);
}
void OdDbArcAlignedText::setXScale(double v) {
  writeFinite("setXScale", m_xScale, v);
}
void OdDbArcAlignedText::setCharSpacing(double v) {
  writeFinite("setCharSpacing", m_charSpacing, v);
}
void OdDbArcAlignedText::setAlignment(int v) {
  // An integer has no NaN or infinity, so the plain helper is enough.
  writeValue("setAlignment", m_alignment, v);
}
void OdDbArcAlignedText::setRadius(double v) {
  writeFinite("setRadius", m_radius, v);
}
void OdDbArcAlignedText::setStartAngle(double v) {
  writeFinite("setStartAngle", m_start, v);
}
void OdDbArcAlignedText::setEndAngle(double v) {
  writeFinite("setEndAngle", m_end, v);
}
void OdDbArcAlignedText::setOffsetFromArc(double v) {
  writeFinite("setOffsetFromArc", m_offset, v);
}
void OdDbArcAlignedText::setLeftOffset(double v) {
  writeFinite("setLeftOffset", m_left, v);
}
void OdDbArcAlignedText::setRightOffset(double v) {
  writeFinite("setRightOffset", m_right, v);
}

void OdDbArcAlignedText::setCenter(const OdGePoint3d& p) {
  writePoint("setCenter", m_center, p);
}

void OdDbArcAlignedText::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
