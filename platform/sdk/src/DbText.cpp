/*
 * Holds single-line text and works out its placement in the plane of its normal. The setters store
 * one property each and leave the others alone, so after changing text, height or alignment a
 * caller runs adjustAlignment to bring the position in line. axes() and length() supply the
 * direction and size used for alignment and bounds.
 */
#include "DbText.h"

#include <cmath>

#include "DbDatabase.h"
#include "TransformedPlane.h"

OD_DB_DEFINE_MEMBERS(OdDbText, OdDbEntity)

void OdDbText::setTextString(const OdString& s) {
  writeValue("setTextString", m_text, s);
}
void OdDbText::setTextStyle(const OdDbObjectId& id) {
  writeValue("setTextStyle", m_style, id);
}
void OdDbText::setHeight(double h) {
  writeValue("setHeight", m_height, h);
}
void OdDbText::setRotation(double r) {
  writeValue("setRotation", m_rotation, r);
}
void OdDbText::setWidthFactor(double f) {
  writeValue("setWidthFactor", m_widthFactor, f);
}
void OdDbText::setOblique(double a) {
  writeValue("setOblique", m_oblique, a);
}
void OdDbText::setThickness(double t) {
  writeValue("setThickness", m_thickness, t);
}
void OdDbText::mirrorInX(bool on) {
  writeValue("mirrorInX", m_mirrorX, on);
}
void OdDbText::mirrorInY(bool on) {
  writeValue("mirrorInY", m_mirrorY, on);
}
void OdDbText::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
void OdDbText::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}
void OdDbText::setAlignmentPoint(const OdGePoint3d& p) {
  writePoint("setAlignmentPoint", m_alignment, p);
}
void OdDbText::setHorizontalMode(OdDb::TextHorzMode m) {
  writeEnum("setHorizontalMode", m_horz, m, OdDb::kTextLeft, OdDb::kTextFit);
}
void OdDbText::setVerticalMode(OdDb::TextVertMode m) {
  writeEnum("setVerticalMode", m_vert, m, OdDb::kTextBase, OdDb::kTextTop);
}

void OdDbText::axes(OdGeVector3d& dir, OdGeVector3d& up) const {
  OdGeVector3d ax, ay;
  // The rotation is measured from the arbitrary x axis of the normal's plane, so the same angle
  // points elsewhere in the world when the normal changes.
  odGeArbitraryAxes(m_normal, ax, ay);
  dir = ax * std::cos(m_rotation) + ay * std::sin(m_rotation);
  up = m_normal.crossProduct(dir).normal();
}

double OdDbText::length() const {
  // An estimate that takes each character to be as wide as the text is high, times the width
  // factor: 5 characters of height 2 at factor 0.5 give 5.
  return m_text.getLength() * m_height * std::fabs(m_widthFactor);
}

void OdDbText::adjustAlignment(OdDbDatabase*) {
  assertWriteEnabled();
  traceCall("adjustAlignment");
  if (isDefaultAlignment()) return;
  const int n = m_text.getLength();
  if (m_horz == OdDb::kTextAlign || m_horz == OdDb::kTextFit) {
    OdGeVector3d base = m_alignment - m_position;
    // Drops the part along the normal so that distance and angle are measured within the text
    // plane.
    base = base - m_normal * base.dotProduct(m_normal);
    const double dist = base.length();
    // Empty text or coinciding points would lead to a division by zero or an undefined direction,
    // so the text stays as it is.
    if (n == 0 || dist == 0.0) return;
    OdGeVector3d ax, ay;
    odGeArbitraryAxes(m_normal, ax, ay);
    double r = std::atan2(base.dotProduct(ay), base.dotProduct(ax));
    m_rotation = r < 0 ? r + Oda2PI : r;
    // Aligned text changes its height and keeps its width factor: 4 characters over a distance of
    // 8 at factor 1 get height 2. Fitted text keeps its height and changes the factor instead: the
    // same 4 characters at height 2 over 16 get factor 2.
    if (m_horz == OdDb::kTextAlign) {
      if (m_widthFactor != 0.0) m_height = dist / (n * std::fabs(m_widthFactor));
    } else if (m_height != 0.0) {
      m_widthFactor = dist / (n * m_height);
    }
    return;
  }
  OdGeVector3d dir, up;
  axes(dir, up);
  const double along = m_horz == OdDb::kTextLeft ? 0.0 : (m_horz == OdDb::kTextRight ? 1.0 : 0.5);
  double rise = 0.0;
  if (m_horz == OdDb::kTextMid || m_vert == OdDb::kTextVertMid)
    rise = m_height / 2;
  else if (m_vert == OdDb::kTextBottom)
    rise = -m_height / 4;
  else if (m_vert == OdDb::kTextTop)
    rise = m_height;
  // Steps back from the alignment point by the share of the length lying before it, then down by
  // the rise. Right-aligned top text of length 10 and height 2 starts 10 back and 2 below.
  m_position = m_alignment - dir * (length() * along) - up * rise;
}

void OdDbText::getBoundingPoints(OdGePoint3dArray& points) const {
  OdGeVector3d dir, up;
  axes(dir, up);
  const OdGeVector3d along = dir * length(), rise = up * m_height;
  // The order is start, end, top of start, top of end, which is not a walk around the outline.
  points.clear();
  points.append(m_position);
  points.append(m_position + along);
  points.append(m_position + rise);
  points.append(m_position + along + rise);
}

void OdDbText::fieldTextChanged(const OdString& propName, const OdString& text) {
  if (propName == L"TEXT") m_text = text;
}

OdResult OdDbText::transformBy(const OdGeMatrix3d& xform) {
  assertWriteEnabled();
  OdGeVector3d dir, up;
  // The old axes must be taken before the normal and rotation are overwritten below.
  axes(dir, up);
  OdGeVector3d newDir = OdGeVector3d(dir).transformBy(xform), newUp = OdGeVector3d(up).transformBy(xform);
  OdGeVector3d normal;
  double angle = 0.0;
  // Leaves before any member has changed, so a rejected transform keeps the text intact.
  if (!odTransformedPlane(newDir, newUp, normal, angle)) return eInvalidInput;
  traceCall("transformBy");
  const double along = newDir.length(), across = newUp.length();
  m_normal = normal;
  m_rotation = angle;
  m_height *= across;
  // The height already grew by across, so the factor takes only the remaining ratio. Stretching
  // unrotated text by 3 along and 2 up turns height 2 into 4 and factor 1 into 1.5, which makes
  // the length 3 times as large.
  m_widthFactor *= along / across;
  m_position.transformBy(xform);
  m_alignment.transformBy(xform);
  return eOk;
}
