/*
 * Keeps a multiline text's contents and format and estimates the space it takes up.
 * paragraphLengths splits the contents at paragraph codes; height uses the number of pieces, and
 * getBoundingPoints uses the longest when no width is set. The box is then placed from the
 * attachment point, the direction and the normal. The sizes are worked out anew on each call from
 * counts and text height, not from font metrics.
 */
#include "DbMText.h"

#include <algorithm>
#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbMText, OdDbEntity)

namespace {
// The paragraphs' lengths in characters, format codes counted as they stand.
std::vector<int> paragraphLengths(const OdString& s) {
  std::vector<int> out;
  // Empty text has no paragraphs, while any other text has at least one. height relies on this to
  // tell nothing from one line.
  if (s.isEmpty()) return out;
  int start = 0;
  for (int at = s.find(L"\\P"); at >= 0; at = s.find(L"\\P", start)) {
    out.push_back(at - start);
    // Steps over the two characters of the code. "AB\PC" gives 2 and 1, and a code at the very end
    // adds a last paragraph of length 0.
    start = at + 2;
  }
  out.push_back(s.getLength() - start);
  return out;
}
}  // namespace

void OdDbMText::setContents(const OdString& v) {
  writeValue("setContents", m_contents, v);
}
void OdDbMText::setTextStyle(const OdDbObjectId& v) {
  writeValue("setTextStyle", m_style, v);
}
void OdDbMText::setTextHeight(double v) {
  writeValue("setTextHeight", m_textHeight, v);
}
void OdDbMText::setWidth(double v) {
  writeValue("setWidth", m_width, v);
}
void OdDbMText::setRotation(double v) {
  writeValue("setRotation", m_rotation, v);
}
void OdDbMText::setLineSpacingFactor(double v) {
  writeValue("setLineSpacingFactor", m_spacingFactor, v);
}
void OdDbMText::setBackgroundFill(bool v) {
  writeValue("setBackgroundFill", m_fill, v);
}
void OdDbMText::setBackgroundFillColor(const OdCmColor& v) {
  writeValue("setBackgroundFillColor", m_fillColor, v);
}
void OdDbMText::setUseBackgroundColor(bool v) {
  writeValue("setUseBackgroundColor", m_useBackground, v);
}
void OdDbMText::setBackgroundScaleFactor(double v) {
  writeValue("setBackgroundScaleFactor", m_fillScale, v);
}
void OdDbMText::setColumnWidth(double v) {
  writeValue("setColumnWidth", m_columnWidth, v);
}
void OdDbMText::setColumnGutterWidth(double v) {
  writeValue("setColumnGutterWidth", m_gutter, v);
}
void OdDbMText::setColumnCount(int v) {
  writeValue("setColumnCount", m_columnCount, v);
}

// Copies the text and its layout field by field into this object, which must be open for writing.
// The multileader uses it both to take in a text and to hand one out, so a new text field missing
// here would be lost on both ways.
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
  // Returning here also keeps the unsigned lines - 1 below from wrapping round.
  if (lines == 0) return 0.0;
  // The first line counts one text height and each further one 5/3 of it times the spacing factor.
  // With height 3, factor 1 and two paragraphs this is 3 * (1 + 5/3) = 8. Wrapping within the
  // width is not counted.
  return m_textHeight * (1.0 + (lines - 1) * (5.0 / 3.0) * m_spacingFactor);
}

void OdDbMText::setAttachment(AttachmentPoint a) {
  writeEnum("setAttachment", m_attachment, a, kTopLeft, kBottomRight);
}

void OdDbMText::setLocation(const OdGePoint3d& p) {
  writePoint("setLocation", m_location, p);
}

void OdDbMText::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}

// Turns the rotation, in radians, into a vector in the text's plane. The two axes are derived from
// the normal alone, so rotation 0 gives ax and a quarter turn gives ay.
OdGeVector3d OdDbMText::direction() const {
  OdGeVector3d ax, ay;
  odGeArbitraryAxes(m_normal, ax, ay);
  return ax * std::cos(m_rotation) + ay * std::sin(m_rotation);
}

void OdDbMText::setFlowDirection(FlowDirection d) {
  writeEnum("setFlowDirection", m_flow, d, kLtoR, kByStyle);
}

void OdDbMText::setLineSpacingStyle(OdDb::LineSpacingStyle s) {
  writeEnum("setLineSpacingStyle", m_spacingStyle, s, OdDb::kAtLeast, OdDb::kExactly);
}

void OdDbMText::setColumnType(ColumnType c) {
  writeEnum("setColumnType", m_columnType, c, kNoColumns, kDynamicColumns);
}

void OdDbMText::getBoundingPoints(OdGePoint3dArray& points) const {
  double w = m_width;
  // Without a set width, each character of the longest paragraph counts as one text height wide:
  // 10 characters at height 2.5 give 25. Format codes count too.
  if (w <= 0.0) {
    const std::vector<int> lengths = paragraphLengths(m_contents);
    w = lengths.empty() ? 0.0 : *std::max_element(lengths.begin(), lengths.end()) * m_textHeight;
  }
  const double h = height();
  // Reads the attachment as a 1-based cell of a three-column grid, row by row from the top left.
  // Value 6 gives column 2 and row 1, the right end of the middle row, so the enumerators must
  // keep this order.
  const int column = (m_attachment - 1) % 3, row = (m_attachment - 1) / 3;
  const OdGeVector3d dir = direction(), up = m_normal.crossProduct(dir).normal();
  // Moves from the attachment point back to the top left corner, half a width per column and half
  // a height per row. For value 6 with a box 10 by 4, that is 10 against the direction and 2 up.
  const OdGePoint3d topLeft = m_location - dir * (w * column / 2.0) + up * (h * row / 2.0);
  points.clear();
  // The order is top left, top right, bottom left, bottom right. It doesn't run round the outline,
  // so joining the points in turn would cross the box.
  points.append(topLeft);
  points.append(topLeft + dir * w);
  points.append(topLeft - up * h);
  points.append(topLeft + dir * w - up * h);
}

void OdDbMText::fieldTextChanged(const OdString& propName, const OdString& text) {
  // Only the "TEXT" property holds the contents; a change under another name is ignored.
  if (propName == L"TEXT") m_contents = text;
}
