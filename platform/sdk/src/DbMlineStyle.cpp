/*
 * Edits a multiline style held as plain members plus a list of elements, each with an offset, a
 * colour and a linetype id. The simple setters go through the inherited write helpers, and
 * writeFinite refuses a NaN or infinite angle. The six cap switches share the array m_caps, whose
 * slots run in start and end pairs: square caps, round caps, then inner arcs. Elements are
 * addressed by position, so removing one renumbers those behind it.
 */
#include "DbMlineStyle.h"

OD_DB_DEFINE_MEMBERS(OdDbMlineStyle, OdDbObject)

void OdDbMlineStyle::setName(const OdString& name) {
  writeValue("setName", m_name, name);
}
void OdDbMlineStyle::setShowMiters(bool on) {
  writeValue("setShowMiters", m_showMiters, on);
}
void OdDbMlineStyle::setFilled(bool on) {
  writeValue("setFilled", m_filled, on);
}
void OdDbMlineStyle::setFillColor(const OdCmColor& color) {
  writeValue("setFillColor", m_fillColor, color);
}
void OdDbMlineStyle::setStartAngle(double angle) {
  writeFinite("setStartAngle", m_startAngle, angle);
}
void OdDbMlineStyle::setEndAngle(double angle) {
  writeFinite("setEndAngle", m_endAngle, angle);
}
void OdDbMlineStyle::setStartSquareCap(bool on) {
  writeValue("setStartSquareCap", m_caps[0], on);
}
void OdDbMlineStyle::setEndSquareCap(bool on) {
  writeValue("setEndSquareCap", m_caps[1], on);
}
void OdDbMlineStyle::setStartRoundCap(bool on) {
  writeValue("setStartRoundCap", m_caps[2], on);
}
void OdDbMlineStyle::setEndRoundCap(bool on) {
  writeValue("setEndRoundCap", m_caps[3], on);
}
void OdDbMlineStyle::setStartInnerArcs(bool on) {
  writeValue("setStartInnerArcs", m_caps[4], on);
}
void OdDbMlineStyle::setEndInnerArcs(bool on) {
  writeValue("setEndInnerArcs", m_caps[5], on);
}

void OdDbMlineStyle::getElementAt(int index, double& offset, OdCmColor& color, OdDbObjectId& linetypeId) const {
  const Element& e = m_elements.at(static_cast<unsigned>(index));
  offset = e.offset;
  color = e.color;
  linetypeId = e.linetype;
}

int OdDbMlineStyle::addElement(double offset, const OdCmColor& color, const OdDbObjectId& linetypeId) {
  assertWriteEnabled();
  if (!std::isfinite(offset)) throw OdError(eInvalidInput, "non-finite offset");
  traceCall("addElement");
  m_elements.append(Element{offset, color, linetypeId});
  // The new element is last, so its index is the count less one: the first one added returns 0.
  return numElements() - 1;
}

void OdDbMlineStyle::removeElementAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= numElements()) throw OdError_InvalidIndex();
  traceCall("removeElementAt", std::to_string(index));
  // Later elements move down: after removing 1 of 0, 1, 2, the old 2 answers to 1.
  m_elements.removeAt(static_cast<unsigned>(index));
}
