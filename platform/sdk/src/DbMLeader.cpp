#include "DbMLeader.h"

OD_DB_DEFINE_MEMBERS(OdDbMLeader, OdDbEntity)

using S = OdDbMLeaderStyle;
void OdDbMLeader::setMLeaderStyle(const OdDbObjectId& v) {
  writeValue("setMLeaderStyle", m_style, v);
}
void OdDbMLeader::setScale(double v) {
  writeValue("setScale", m_scale, v);
}
void OdDbMLeader::setArrowSymbolId(const OdDbObjectId& v) {
  writeValue("setArrowSymbolId", m_arrow, v);
}
void OdDbMLeader::setArrowSize(double v) {
  writeValue("setArrowSize", m_arrowSize, v);
}
void OdDbMLeader::setLeaderLineColor(const OdCmColor& v) {
  writeValue("setLeaderLineColor", m_lineColor, v);
}
void OdDbMLeader::setLeaderLineTypeId(const OdDbObjectId& v) {
  writeValue("setLeaderLineTypeId", m_lineType, v);
}
void OdDbMLeader::setLeaderLineType(S::LeaderType v) {
  writeEnum("setLeaderLineType", m_leaderType, v, S::kInVisibleLeader, S::kSplineLeader);
}
void OdDbMLeader::setEnableDogleg(bool v) {
  writeValue("setEnableDogleg", m_dogleg, v);
}
void OdDbMLeader::setDoglegLength(double v) {
  writeValue("setDoglegLength", m_doglegLength, v);
}
void OdDbMLeader::setExtendLeaderToText(bool v) {
  writeValue("setExtendLeaderToText", m_extendToText, v);
}
void OdDbMLeader::setEnableLanding(bool v) {
  writeValue("setEnableLanding", m_landing, v);
}
void OdDbMLeader::setLandingGap(double v) {
  writeValue("setLandingGap", m_landingGap, v);
}
void OdDbMLeader::setTextAttachmentDirection(S::TextAttachmentDirection v) {
  writeEnum("setTextAttachmentDirection", m_attachDirection, v, S::kAttachmentHorizontal, S::kAttachmentVertical);
}
void OdDbMLeader::setTextHeight(double v) {
  writeValue("setTextHeight", m_textHeight, v);
}
void OdDbMLeader::setTextAlignmentType(S::TextAlignmentType v) {
  writeEnum("setTextAlignmentType", m_alignment, v, S::kLeftAlignment, S::kRightAlignment);
}
void OdDbMLeader::setEnableFrameText(bool v) {
  writeValue("setEnableFrameText", m_frameText, v);
}
void OdDbMLeader::setContentType(S::ContentType v) {
  writeEnum("setContentType", m_contentType, v, S::kNoneContent, S::kToleranceContent);
}
void OdDbMLeader::setBlockContentId(const OdDbObjectId& v) {
  writeValue("setBlockContentId", m_block, v);
}
void OdDbMLeader::setBlockScale(const OdGeScale3d& v) {
  writeValue("setBlockScale", m_blockScale, v);
}
void OdDbMLeader::setBlockColor(const OdCmColor& v) {
  writeValue("setBlockColor", m_blockColor, v);
}

OdDbMLeader::OdDbMLeader() : m_mtext(OdDbMText::createObject()) {
  // Side leaders attach at the middle of the text, top and bottom ones at its centre.
  m_attachment[0] = m_attachment[1] = S::kAttachmentMiddle;
  m_attachment[2] = m_attachment[3] = S::kAttachmentCenter;
}

void OdDbMLeader::setLeaderLineWeight(OdDb::LineWeight w) {
  assertWriteEnabled();
  if (!OdDb::isValidLineWeight(w)) throw OdError(eInvalidInput, "setLeaderLineWeight");
  traceCall("setLeaderLineWeight");
  m_lineWeight = w;
}

namespace {
int directionIndex(S::LeaderDirectionType d) {
  if (d < S::kLeftLeader || d > S::kBottomLeader) throw OdError(eInvalidInput, "leader direction");
  return d - S::kLeftLeader;
}
}  // namespace

S::TextAttachmentType OdDbMLeader::textAttachmentType(S::LeaderDirectionType d) const {
  return m_attachment[directionIndex(d)];
}

void OdDbMLeader::setTextAttachmentType(S::TextAttachmentType t, S::LeaderDirectionType d) {
  assertWriteEnabled();
  const int i = directionIndex(d);
  if (t < S::kAttachmentTopOfTop || t > S::kAttachmentLinedCenter) throw OdError(eInvalidInput, "text attachment");
  traceCall("setTextAttachmentType", std::to_string(static_cast<int>(t)) + "," + std::to_string(static_cast<int>(d)));
  m_attachment[i] = t;
}

OdDbMTextPtr OdDbMLeader::mtext() const {
  if (m_contentType != S::kMTextContent) return OdDbMTextPtr();
  OdDbMTextPtr copy = OdDbMText::createObject();
  copy->copyTextFrom(*m_mtext);
  return copy;
}

void OdDbMLeader::setMText(const OdDbMText* text) {
  assertWriteEnabled();
  if (!text) throw OdError(eNullPtr, "setMText");
  traceCall("setMText");
  m_mtext->copyTextFrom(*text);
  m_contentType = S::kMTextContent;
}

void OdDbMLeader::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
