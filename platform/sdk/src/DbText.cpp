#include "DbText.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbText, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbAttributeDefinition, OdDbText)
OD_DB_DEFINE_MEMBERS(OdDbAttribute, OdDbText)

namespace {
bool finite3(const OdGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
}  // namespace

// A setter that stores its value as given.
#define OD_DB_PLAIN_SETTER(Class, Name, Type, member) \
  void Class::Name(Type v) {                          \
    assertWriteEnabled();                             \
    traceCall(#Name);                                 \
    member = v;                                       \
  }

OD_DB_PLAIN_SETTER(OdDbText, setTextString, const OdString&, m_text)
OD_DB_PLAIN_SETTER(OdDbText, setTextStyle, const OdDbObjectId&, m_style)
OD_DB_PLAIN_SETTER(OdDbText, setHeight, double, m_height)
OD_DB_PLAIN_SETTER(OdDbText, setRotation, double, m_rotation)
OD_DB_PLAIN_SETTER(OdDbText, setWidthFactor, double, m_widthFactor)
OD_DB_PLAIN_SETTER(OdDbText, setOblique, double, m_oblique)
OD_DB_PLAIN_SETTER(OdDbText, setThickness, double, m_thickness)
OD_DB_PLAIN_SETTER(OdDbText, mirrorInX, bool, m_mirrorX)
OD_DB_PLAIN_SETTER(OdDbText, mirrorInY, bool, m_mirrorY)
OD_DB_PLAIN_SETTER(OdDbAttributeDefinition, setTag, const OdString&, m_tag)
OD_DB_PLAIN_SETTER(OdDbAttributeDefinition, setPrompt, const OdString&, m_prompt)
OD_DB_PLAIN_SETTER(OdDbAttributeDefinition, setInvisible, bool, m_invisible)
OD_DB_PLAIN_SETTER(OdDbAttributeDefinition, setConstant, bool, m_constant)
OD_DB_PLAIN_SETTER(OdDbAttributeDefinition, setVerifiable, bool, m_verifiable)
OD_DB_PLAIN_SETTER(OdDbAttributeDefinition, setPreset, bool, m_preset)
OD_DB_PLAIN_SETTER(OdDbAttributeDefinition, setLockPositionInBlock, bool, m_lockPosition)
OD_DB_PLAIN_SETTER(OdDbAttribute, setTag, const OdString&, m_tag)
OD_DB_PLAIN_SETTER(OdDbAttribute, setInvisible, bool, m_invisible)
OD_DB_PLAIN_SETTER(OdDbAttribute, setConstant, bool, m_constant)
OD_DB_PLAIN_SETTER(OdDbAttribute, setVerifiable, bool, m_verifiable)
OD_DB_PLAIN_SETTER(OdDbAttribute, setPreset, bool, m_preset)
OD_DB_PLAIN_SETTER(OdDbAttribute, setLockPositionInBlock, bool, m_lockPosition)
#undef OD_DB_PLAIN_SETTER

void OdDbText::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  if (n.isZeroLength()) throw OdError(eInvalidInput, "zero normal");
  traceCall("setNormal");
  m_normal = n.normal();
}

void OdDbText::setPosition(const OdGePoint3d& p) {
  assertWriteEnabled();
  if (!finite3(p)) throw OdError(eInvalidInput, "non-finite point");
  traceCall("setPosition");
  m_position = p;
}

void OdDbText::setAlignmentPoint(const OdGePoint3d& p) {
  assertWriteEnabled();
  if (!finite3(p)) throw OdError(eInvalidInput, "non-finite point");
  traceCall("setAlignmentPoint");
  m_alignment = p;
}

void OdDbText::setHorizontalMode(OdDb::TextHorzMode m) {
  assertWriteEnabled();
  if (m < OdDb::kTextLeft || m > OdDb::kTextFit) throw OdError(eInvalidInput, "horizontal mode");
  traceCall("setHorizontalMode", std::to_string(static_cast<int>(m)));
  m_horz = m;
}

void OdDbText::setVerticalMode(OdDb::TextVertMode m) {
  assertWriteEnabled();
  if (m < OdDb::kTextBase || m > OdDb::kTextTop) throw OdError(eInvalidInput, "vertical mode");
  traceCall("setVerticalMode", std::to_string(static_cast<int>(m)));
  m_vert = m;
}

void OdDbText::axes(OdGeVector3d& dir, OdGeVector3d& up) const {
  OdGeVector3d ax, ay;
  odGeArbitraryAxes(m_normal, ax, ay);
  dir = ax * std::cos(m_rotation) + ay * std::sin(m_rotation);
  up = m_normal.crossProduct(dir).normal();
}

double OdDbText::length() const {
  return m_text.getLength() * m_height * std::fabs(m_widthFactor);
}

void OdDbText::adjustAlignment(OdDbDatabase*) {
  assertWriteEnabled();
  traceCall("adjustAlignment");
  if (isDefaultAlignment()) return;
  const int n = m_text.getLength();
  if (m_horz == OdDb::kTextAlign || m_horz == OdDb::kTextFit) {
    OdGeVector3d base = m_alignment - m_position;
    base = base - m_normal * base.dotProduct(m_normal);
    const double dist = base.length();
    if (n == 0 || dist == 0.0) return;
    OdGeVector3d ax, ay;
    odGeArbitraryAxes(m_normal, ax, ay);
    double r = std::atan2(base.dotProduct(ay), base.dotProduct(ax));
    m_rotation = r < 0 ? r + Oda2PI : r;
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
  m_position = m_alignment - dir * (length() * along) - up * rise;
}

void OdDbText::getBoundingPoints(OdGePoint3dArray& points) const {
  OdGeVector3d dir, up;
  axes(dir, up);
  const OdGeVector3d along = dir * length(), rise = up * m_height;
  points.clear();
  points.append(m_position);
  points.append(m_position + along);
  points.append(m_position + rise);
  points.append(m_position + along + rise);
}

void OdDbText::fieldTextChanged(const OdString& propName, const OdString& text) {
  if (propName == L"TEXT") m_text = text;
}

namespace {
// The attachment that holds a single-line justification's anchor: columns left, center, right; rows top,
// middle, bottom (the baseline sits at the bottom row).
OdDbMText::AttachmentPoint attachmentOf(OdDb::TextHorzMode h, OdDb::TextVertMode v) {
  int column = h == OdDb::kTextCenter || h == OdDb::kTextMid ? 1 : (h == OdDb::kTextRight ? 2 : 0);
  int row = v == OdDb::kTextTop ? 0 : (v == OdDb::kTextVertMid || h == OdDb::kTextMid ? 1 : 2);
  return static_cast<OdDbMText::AttachmentPoint>(row * 3 + column + 1);
}

// The multiline text is an inner part of the attribute definition: building it is not a call of its own.
class TraceSuspended {
 public:
  TraceSuspended() : m_was(odTraceEnabled()) { odTraceEnable(false); }
  ~TraceSuspended() { odTraceEnable(m_was); }

 private:
  bool m_was;
};
}  // namespace

void OdDbAttributeDefinition::buildMText(OdDbMText& m) const {
  TraceSuspended quiet;
  m.setContents(textString());
  m.setTextStyle(textStyle());
  m.setTextHeight(height());
  m.setRotation(rotation());
  m.setNormal(normal());
  m.setWidth(m_mtextWidth);
  m.setAttachment(attachmentOf(horizontalMode(), verticalMode()));
  m.setLocation(isDefaultAlignment() ? position() : alignmentPoint());
}

void OdDbAttributeDefinition::convertIntoMTextAttributeDefinition(bool on) {
  assertWriteEnabled();
  traceCall("convertIntoMTextAttributeDefinition", on ? "true" : "false");
  m_multiline = on;
  m_mtext = nullptr;
  if (!on) return;
  m_mtext = OdDbMText::createObject();
  buildMText(*m_mtext);
}

OdSmartPtr<OdDbMText> OdDbAttributeDefinition::getMTextAttributeDefinition() const {
  if (!m_multiline || m_mtext.isNull()) return OdSmartPtr<OdDbMText>();
  OdSmartPtr<OdDbMText> copy = OdDbMText::createObject();
  copy->copyTextFrom(*m_mtext);
  return copy;
}

void OdDbAttributeDefinition::setMTextAttributeDefinition(const OdDbMText* mtext) {
  assertWriteEnabled();
  traceCall("setMTextAttributeDefinition");
  m_multiline = true;
  m_mtext = nullptr;
  if (!mtext) return;
  m_mtext = OdDbMText::createObject();
  m_mtext->copyTextFrom(*mtext);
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
