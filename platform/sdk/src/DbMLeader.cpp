#include "DbMLeader.h"

OD_DB_DEFINE_MEMBERS(OdDbMLeaderStyle, OdDbObject)
OD_DB_DEFINE_MEMBERS(OdDbMLeader, OdDbEntity)

#define OD_DB_PLAIN_SETTER(Class, Name, Type, member) \
  void Class::Name(Type v) {                          \
    assertWriteEnabled();                             \
    traceCall(#Name);                                 \
    member = v;                                       \
  }
// A setter of an enumeration that refuses values outside [lo, hi].
#define OD_DB_ENUM_SETTER(Class, Name, Type, member, lo, hi)   \
  void Class::Name(Type v) {                                   \
    assertWriteEnabled();                                      \
    if (v < lo || v > hi) throw OdError(eInvalidInput, #Name); \
    traceCall(#Name, std::to_string(static_cast<int>(v)));     \
    member = v;                                                \
  }

using S = OdDbMLeaderStyle;
OD_DB_PLAIN_SETTER(OdDbMLeaderStyle, setName, const OdString&, m_name)
OD_DB_PLAIN_SETTER(OdDbMLeaderStyle, setDescription, const OdString&, m_description)
OD_DB_ENUM_SETTER(OdDbMLeaderStyle, setContentType, S::ContentType, m_contentType, S::kNoneContent,
                  S::kToleranceContent)
OD_DB_PLAIN_SETTER(OdDbMLeaderStyle, setBlockColor, const OdCmColor&, m_blockColor)

OD_DB_PLAIN_SETTER(OdDbMLeader, setMLeaderStyle, const OdDbObjectId&, m_style)
OD_DB_PLAIN_SETTER(OdDbMLeader, setScale, double, m_scale)
OD_DB_PLAIN_SETTER(OdDbMLeader, setArrowSymbolId, const OdDbObjectId&, m_arrow)
OD_DB_PLAIN_SETTER(OdDbMLeader, setArrowSize, double, m_arrowSize)
OD_DB_PLAIN_SETTER(OdDbMLeader, setLeaderLineColor, const OdCmColor&, m_lineColor)
OD_DB_PLAIN_SETTER(OdDbMLeader, setLeaderLineTypeId, const OdDbObjectId&, m_lineType)
OD_DB_ENUM_SETTER(OdDbMLeader, setLeaderLineType, S::LeaderType, m_leaderType, S::kInVisibleLeader, S::kSplineLeader)
OD_DB_PLAIN_SETTER(OdDbMLeader, setEnableDogleg, bool, m_dogleg)
OD_DB_PLAIN_SETTER(OdDbMLeader, setDoglegLength, double, m_doglegLength)
OD_DB_PLAIN_SETTER(OdDbMLeader, setExtendLeaderToText, bool, m_extendToText)
OD_DB_PLAIN_SETTER(OdDbMLeader, setEnableLanding, bool, m_landing)
OD_DB_PLAIN_SETTER(OdDbMLeader, setLandingGap, double, m_landingGap)
OD_DB_ENUM_SETTER(OdDbMLeader, setTextAttachmentDirection, S::TextAttachmentDirection, m_attachDirection,
                  S::kAttachmentHorizontal, S::kAttachmentVertical)
OD_DB_PLAIN_SETTER(OdDbMLeader, setTextHeight, double, m_textHeight)
OD_DB_ENUM_SETTER(OdDbMLeader, setTextAlignmentType, S::TextAlignmentType, m_alignment, S::kLeftAlignment,
                  S::kRightAlignment)
OD_DB_PLAIN_SETTER(OdDbMLeader, setEnableFrameText, bool, m_frameText)
OD_DB_ENUM_SETTER(OdDbMLeader, setContentType, S::ContentType, m_contentType, S::kNoneContent, S::kToleranceContent)
OD_DB_PLAIN_SETTER(OdDbMLeader, setBlockContentId, const OdDbObjectId&, m_block)
OD_DB_PLAIN_SETTER(OdDbMLeader, setBlockScale, const OdGeScale3d&, m_blockScale)
OD_DB_PLAIN_SETTER(OdDbMLeader, setBlockColor, const OdCmColor&, m_blockColor)
#undef OD_DB_ENUM_SETTER
#undef OD_DB_PLAIN_SETTER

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
  assertWriteEnabled();
  if (n.isZeroLength()) throw OdError(eInvalidInput, "zero normal");
  traceCall("setNormal");
  m_normal = n.normal();
}
