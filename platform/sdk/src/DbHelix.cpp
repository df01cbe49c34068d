/*
 * Stores a helix's geometry one field at a time. The setters pass the field, the new value and
 * their own name to a shared write helper picked by the kind of value, such as writeNormal for the
 * axis vector and writeFinite for lengths and turns.
 */
#include "DbHelix.h"

OD_DB_DEFINE_MEMBERS(OdDbHelix, OdDbCurve)

void OdDbHelix::setAxisPoint(const OdGePoint3d& p, bool) {
  // The bool argument is unnamed and ignored, so both values store the point alike.
  writePoint("setAxisPoint", m_axisPoint, p);
}
void OdDbHelix::setAxisVector(const OdGeVector3d& v) {
  writeNormal("setAxisVector", m_axisVector, v);
}
void OdDbHelix::setConstrain(ConstrainType c) {
  writeValue("setConstrain", m_constrain, c);
}
void OdDbHelix::setHeight(double h) {
  writeFinite("setHeight", m_height, h);
}
void OdDbHelix::setTurns(double t) {
  writeFinite("setTurns", m_turns, t);
}
void OdDbHelix::setTurnHeight(double h) {
  writeFinite("setTurnHeight", m_turnHeight, h);
}
void OdDbHelix::setBaseRadius(double r) {
  writeFinite("setBaseRadius", m_baseRadius, r);
}
void OdDbHelix::setTopRadius(double r) {
  writeFinite("setTopRadius", m_topRadius, r);
}
void OdDbHelix::setTwist(bool ccw) {
  writeValue("setTwist", m_twist, ccw);
}
void OdDbHelix::setTurnSlope(double radians) {
  writeFinite("setTurnSlope", m_turnSlope, radians);
}
void OdDbHelix::setTotalLength(double length) {
  writeFinite("setTotalLength", m_totalLength, length);
}
