#include "DbMText.h"

#include <algorithm>
#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbMText, OdDbEntity)

namespace {
bool finite3(const OdGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The paragraphs' lengths in characters, format codes counted as they stand.
std::vector<int> paragraphLengths(const OdString& s) {
  std::vector<int> out;
  if (s.isEmpty()) return out;
  int start = 0;
  for (int at = s.find(L"\\P"); at >= 0; at = s.find(L"\\P", start)) {
    out.push_back(at - start);
    start = at + 2;
  }
  out.push_back(s.getLength() - start);
  return out;
}
}  // namespace

#define OD_DB_PLAIN_SETTER(Name, Type, member) \
  void OdDbMText::Name(Type v) {               \
    assertWriteEnabled();                      \
    traceCall(#Name);                          \
    member = v;                                \
  }
OD_DB_PLAIN_SETTER(setContents, const OdString&, m_contents)
OD_DB_PLAIN_SETTER(setTextStyle, const OdDbObjectId&, m_style)
OD_DB_PLAIN_SETTER(setTextHeight, double, m_textHeight)
OD_DB_PLAIN_SETTER(setWidth, double, m_width)
OD_DB_PLAIN_SETTER(setRotation, double, m_rotation)
OD_DB_PLAIN_SETTER(setLineSpacingFactor, double, m_spacingFactor)
OD_DB_PLAIN_SETTER(setBackgroundFill, bool, m_fill)
OD_DB_PLAIN_SETTER(setBackgroundFillColor, const OdCmColor&, m_fillColor)
OD_DB_PLAIN_SETTER(setUseBackgroundColor, bool, m_useBackground)
OD_DB_PLAIN_SETTER(setBackgroundScaleFactor, double, m_fillScale)
OD_DB_PLAIN_SETTER(setColumnWidth, double, m_columnWidth)
OD_DB_PLAIN_SETTER(setColumnGutterWidth, double, m_gutter)
OD_DB_PLAIN_SETTER(setColumnCount, int, m_columnCount)
#undef OD_DB_PLAIN_SETTER

void OdDbMText::copyTextFrom(const OdDbMText& o) {
  assertWriteEnabled();
  m_contents = o.m_contents;
  m_style = o.m_style;
  m_textHeight = o.m_textHeight;
  m_width = o.m_width;
  m_rotation = o.m_rotation;
  m_attachment = o.m_attachment;
  m_location = o.m_location;
  m_normal = o.m_normal;
  m_flow = o.m_flow;
  m_spacingFactor = o.m_spacingFactor;
  m_spacingStyle = o.m_spacingStyle;
  m_fill = o.m_fill;
  m_useBackground = o.m_useBackground;
  m_fillColor = o.m_fillColor;
  m_fillScale = o.m_fillScale;
  m_columnType = o.m_columnType;
  m_columnWidth = o.m_columnWidth;
  m_gutter = o.m_gutter;
  m_columnCount = o.m_columnCount;
}

double OdDbMText::height() const {
  const std::size_t lines = paragraphLengths(m_contents).size();
  if (lines == 0) return 0.0;
  return m_textHeight * (1.0 + (lines - 1) * (5.0 / 3.0) * m_spacingFactor);
}

void OdDbMText::setAttachment(AttachmentPoint a) {
  assertWriteEnabled();
  if (a < kTopLeft || a > kBottomRight) throw OdError(eInvalidInput, "attachment");
  traceCall("setAttachment", std::to_string(static_cast<int>(a)));
  m_attachment = a;
}

void OdDbMText::setLocation(const OdGePoint3d& p) {
  assertWriteEnabled();
  if (!finite3(p)) throw OdError(eInvalidInput, "non-finite point");
  traceCall("setLocation");
  m_location = p;
}

void OdDbMText::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  if (n.isZeroLength()) throw OdError(eInvalidInput, "zero normal");
  traceCall("setNormal");
  m_normal = n.normal();
}

OdGeVector3d OdDbMText::direction() const {
  OdGeVector3d ax, ay;
  odGeArbitraryAxes(m_normal, ax, ay);
  return ax * std::cos(m_rotation) + ay * std::sin(m_rotation);
}

void OdDbMText::setFlowDirection(FlowDirection d) {
  assertWriteEnabled();
  if (d < kLtoR || d > kByStyle) throw OdError(eInvalidInput, "flow direction");
  traceCall("setFlowDirection", std::to_string(static_cast<int>(d)));
  m_flow = d;
}

void OdDbMText::setLineSpacingStyle(OdDb::LineSpacingStyle s) {
  assertWriteEnabled();
  if (s != OdDb::kAtLeast && s != OdDb::kExactly) throw OdError(eInvalidInput, "line spacing style");
  traceCall("setLineSpacingStyle", std::to_string(static_cast<int>(s)));
  m_spacingStyle = s;
}

void OdDbMText::setColumnType(ColumnType t) {
  assertWriteEnabled();
  if (t < kNoColumns || t > kDynamicColumns) throw OdError(eInvalidInput, "column type");
  traceCall("setColumnType");
  m_columnType = t;
}

void OdDbMText::getBoundingPoints(OdGePoint3dArray& points) const {
  double w = m_width;
  if (w <= 0.0) {
    const std::vector<int> lengths = paragraphLengths(m_contents);
    w = lengths.empty() ? 0.0 : *std::max_element(lengths.begin(), lengths.end()) * m_textHeight;
  }
  const double h = height();
  const int column = (m_attachment - 1) % 3, row = (m_attachment - 1) / 3;
  const OdGeVector3d dir = direction(), up = m_normal.crossProduct(dir).normal();
  const OdGePoint3d topLeft = m_location - dir * (w * column / 2.0) + up * (h * row / 2.0);
  points.clear();
  points.append(topLeft);
  points.append(topLeft + dir * w);
  points.append(topLeft - up * h);
  points.append(topLeft + dir * w - up * h);
}

void OdDbMText::fieldTextChanged(const OdString& propName, const OdString& text) {
  if (propName == L"TEXT") m_contents = text;
}
