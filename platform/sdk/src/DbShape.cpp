/*
 * Sets the members of a shape entity through the inherited write helpers. Size, rotation, width
 * factor, oblique angle and thickness must be finite, the position must have finite coordinates,
 * and the normal must not be zero and is stored at unit length.
 */
#include "DbShape.h"

OD_DB_DEFINE_MEMBERS(OdDbShape, OdDbEntity)

void OdDbShape::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}
void OdDbShape::setName(const OdString& name) {
  writeValue("setName", m_name, name);
}
void OdDbShape::setSize(double size) {
  writeFinite("setSize", m_size, size);
}
void OdDbShape::setRotation(double angle) {
  writeFinite("setRotation", m_rotation, angle);
}
void OdDbShape::setWidthFactor(double factor) {
  writeFinite("setWidthFactor", m_widthFactor, factor);
}
void OdDbShape::setOblique(double angle) {
  writeFinite("setOblique", m_oblique, angle);
}
void OdDbShape::setThickness(double t) {
  writeFinite("setThickness", m_thickness, t);
}
void OdDbShape::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
void OdDbShape::setStyleId(const OdDbObjectId& id) {
  writeValue("setStyleId", m_style, id);
}
