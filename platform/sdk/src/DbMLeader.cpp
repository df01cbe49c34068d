/*
 * Keeps a multileader's appearance, its text content and its leader geometry. Leaders and leader
 * lines live in two containers keyed by index: a leader lists the indexes of its lines, and
 * m_lines holds each line's vertices. Callers therefore build from the top down, with addLeader,
 * then addLeaderLine, then addLastVertex, each using an index handed out by the step before. Plain
 * properties go through the shared write helpers, and m_overrides records which of them are set
 * apart from the style.
 */
#include "DbMLeader.h"

#include <algorithm>
#include <cmath>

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
  // The last two arguments are the lowest and highest enumerators accepted, so a leader type added
  // outside that range needs them changed.
  writeEnum("setLeaderLineType", m_leaderType, v, S::kInVisibleLeader, S::kSplineLeader);
}
void OdDbMLeader::setEnableDogleg(bool v) {
  writeValue("setEnableDogleg", m_dogleg, v);
}
void OdDbMLeader::setDoglegLength(double v) {
  // This is the starting length for leaders added later; those already present keep their own, set
  // by the overload that takes a leader index.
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
  // The multileader's own colour from now on, not its style's.
  if (!isOverride(kBlockColor)) m_overrides.push_back(kBlockColor);
}

// The text object is created up front and kept for good, so setMText can copy into it without a
// null test.
OdDbMLeader::OdDbMLeader() : m_mtext(OdDbMText::createObject()) {
  // Side leaders attach at the middle of the text, top and bottom ones at its centre.
  m_attachment[0] = m_attachment[1] = S::kAttachmentMiddle;
  m_attachment[2] = m_attachment[3] = S::kAttachmentCenter;
}

// The weight is checked before the trace and the write, so a rejected value leaves the old one in
// place.
void OdDbMLeader::setLeaderLineWeight(OdDb::LineWeight w) {
  assertWriteEnabled();
  if (!OdDb::isValidLineWeight(w)) throw OdError(eInvalidInput, "setLeaderLineWeight");
  traceCall("setLeaderLineWeight");
  m_lineWeight = w;
}

namespace {
// Turns a direction into a slot of m_attachment, with kLeftLeader as slot 0. The range check comes
// first because the result is used directly as an array index.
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
  // Both the direction and the attachment are checked before the trace, so a bad argument changes
  // nothing.
  const int i = directionIndex(d);
  if (t < S::kAttachmentTopOfTop || t > S::kAttachmentLinedCenter) throw OdError(eInvalidInput, "text attachment");
  traceCall("setTextAttachmentType", std::to_string(static_cast<int>(t)) + "," + std::to_string(static_cast<int>(d)));
  m_attachment[i] = t;
}

// Hands out a new text object filled from the stored one, so edits to it don't reach the
// multileader until it is passed to setMText. The result is null unless the content type is
// kMTextContent.
OdDbMTextPtr OdDbMLeader::mtext() const {
  if (m_contentType != S::kMTextContent) return OdDbMTextPtr();
  OdDbMTextPtr copy = OdDbMText::createObject();
  copy->copyTextFrom(*m_mtext);
  return copy;
}

// Gives the stored text itself without a copy, for reading only. It is null for other content
// types, even though m_mtext still exists then.
const OdDbMText* OdDbMLeader::mtextContent() const {
  return m_contentType == S::kMTextContent ? m_mtext.get() : nullptr;
}

void OdDbMLeader::setMText(const OdDbMText* text) {
  assertWriteEnabled();
  if (!text) throw OdError(eNullPtr, "setMText");
  traceCall("setMText");
  m_mtext->copyTextFrom(*text);
  // Giving a text also switches the content type, or mtext and mtextContent would go on returning
  // null.
  m_contentType = S::kMTextContent;
}

void OdDbMLeader::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}

// An unknown leader reads as 0.0, whereas the matching setter throws for it.
double OdDbMLeader::doglegLength(int leaderIndex) const {
  auto it = m_leaders.find(leaderIndex);
  return it == m_leaders.end() ? 0.0 : it->second.doglegLength;
}

void OdDbMLeader::setDoglegLength(int leaderIndex, double d) {
  assertWriteEnabled();
  auto it = m_leaders.find(leaderIndex);
  if (it == m_leaders.end()) throw OdError(eInvalidIndex, "setDoglegLength");
  traceCall("setDoglegLength", std::to_string(leaderIndex));
  it->second.doglegLength = d;
}

void OdDbMLeader::addLeader(int& leaderIndex) {
  assertWriteEnabled();
  traceCall("addLeader");
  // The counter only moves forward here, so an index isn't handed out again after removeLeader. If
  // indexes 0 and 1 were given out and 1 is removed, the next leader gets 2.
  leaderIndex = m_nextLeader++;
  // Indexing creates the entry with an empty line list. The dogleg length is copied, so a later
  // change of the default doesn't alter this leader.
  m_leaders[leaderIndex].doglegLength = m_doglegLength;
}

void OdDbMLeader::removeLeader(int leaderIndex) {
  assertWriteEnabled();
  auto it = m_leaders.find(leaderIndex);
  // An unknown index is ignored without a trace, so removing a leader twice does no harm.
  if (it == m_leaders.end()) return;
  traceCall("removeLeader", std::to_string(leaderIndex));
  // The lines go first, while the leader's list still names them. Erasing the leader first would
  // leave their vertices in m_lines with no owner.
  for (int line : it->second.lines) m_lines.erase(line);
  m_leaders.erase(it);
}

void OdDbMLeader::addLeaderLine(int leaderIndex, int& lineIndex) {
  assertWriteEnabled();
  auto it = m_leaders.find(leaderIndex);
  if (it == m_leaders.end()) throw OdError(eInvalidIndex, "addLeaderLine");
  traceCall("addLeaderLine", std::to_string(leaderIndex));
  // Line indexes come from one counter for the whole multileader, not one per leader, so a line
  // index alone is enough to find its vertices.
  lineIndex = m_nextLine++;
  it->second.lines.push_back(lineIndex);
  // This creates the line's empty vertex list. Without it, addLastVertex would reject the new
  // index and numVertices would not report 0.
  m_lines[lineIndex];
}

void OdDbMLeader::removeLeaderLine(int lineIndex) {
  assertWriteEnabled();
  if (!m_lines.count(lineIndex)) return;
  traceCall("removeLeaderLine", std::to_string(lineIndex));
  m_lines.erase(lineIndex);
  // The owner isn't stored with the line, so every leader's list is searched. A leftover index
  // would make getLeaderLineIndexes name a line that has no vertices to read.
  for (auto& l : m_leaders)
    l.second.lines.erase(std::remove(l.second.lines.begin(), l.second.lines.end(), lineIndex), l.second.lines.end());
}

void OdDbMLeader::addLastVertex(int lineIndex, const OdGePoint3d& point) {
  assertWriteEnabled();
  auto it = m_lines.find(lineIndex);
  // The line must exist already; a vertex doesn't create one. An unknown line or a non-finite
  // point throws before the trace.
  if (it == m_lines.end()) throw OdError(eInvalidIndex, "addLastVertex");
  if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
    throw OdError(eInvalidInput, "addLastVertex");
  traceCall("addLastVertex", std::to_string(lineIndex));
  it->second.push_back(point);
}

void OdDbMLeader::getLeaderIndexes(OdArray<int>& indexes) const {
  indexes.clear();
  for (const auto& l : m_leaders) indexes.append(l.first);
}

void OdDbMLeader::getLeaderLineIndexes(int leaderIndex, OdArray<int>& indexes) const {
  indexes.clear();
  auto it = m_leaders.find(leaderIndex);
  // An unknown leader gives an empty list, the same answer as a leader without lines.
  if (it == m_leaders.end()) return;
  for (int line : it->second.lines) indexes.append(line);
}

// For an unknown line, count keeps the caller's value, so check the result before using it.
OdResult OdDbMLeader::numVertices(int lineIndex, int& count) const {
  auto it = m_lines.find(lineIndex);
  if (it == m_lines.end()) return eInvalidIndex;
  count = static_cast<int>(it->second.size());
  return eOk;
}

OdResult OdDbMLeader::getVertex(int lineIndex, int index, OdGePoint3d& point) const {
  auto it = m_lines.find(lineIndex);
  // A line with 3 vertices accepts indexes 0 to 2. Testing the index before the cast to size_t
  // keeps a negative one from wrapping, and on failure point stays untouched.
  if (it == m_lines.end() || index < 0 || index >= static_cast<int>(it->second.size())) return eInvalidIndex;
  point = it->second[static_cast<size_t>(index)];
  return eOk;
}

bool OdDbMLeader::isOverride(PropertyOverrideType t) const {
  return std::find(m_overrides.begin(), m_overrides.end(), static_cast<int>(t)) != m_overrides.end();
}

void OdDbMLeader::setOverride(PropertyOverrideType t, bool on) {
  assertWriteEnabled();
  traceCall("setOverride", std::to_string(static_cast<int>(t)));
  auto it = std::find(m_overrides.begin(), m_overrides.end(), static_cast<int>(t));
  // Adding may invalidate the iterator, but the next test looks at it only when on is false, so it
  // isn't used again. Repeating a call leaves the list as it was.
  if (on && it == m_overrides.end()) m_overrides.push_back(static_cast<int>(t));
  if (!on && it != m_overrides.end()) m_overrides.erase(it);
}
