/*
 * Stores a table as row heights, column widths and a flat array of cells, in which cell (r, c)
 * lies at r * columns + c. setSize brings the three into line. A cell has text and style fields of
 * its own, but once it has contents, the first of them answers for text, colour, text style and
 * text height. Reads outside the table give defaults by way of cell and contentAt, while writes to
 * a single cell go through edit and editContent, which check the position and throw.
 */
#include "DbTable.h"

#include <cmath>
#include <string>
#include <utility>

OD_DB_DEFINE_MEMBERS(OdDbTable, OdDbBlockReference)

namespace {
// Position text for the trace, such as "2,3" for a cell or "2,3,0" for its first content. A
// negative content index is left out.
std::string place(int row, int column, int content = -1) {
  std::string s = std::to_string(row) + "," + std::to_string(column);
  if (content >= 0) s += "," + std::to_string(content);
  return s;
}
// Accepts only finite values above zero; NaN fails as well. The second argument becomes the error
// text.
void checkSize(double v, const char* what) {
  if (!std::isfinite(v) || !(v > 0.0)) throw OdError(eInvalidInput, what);
}
}  // namespace

void OdDbTable::setDirection(const OdGeVector3d& d) {
  writeNormal("setDirection", m_direction, d);
}
void OdDbTable::setTableStyle(const OdDbObjectId& id) {
  writeValue("setTableStyle", m_style, id);
}
void OdDbTable::setFlowDirection(OdDb::FlowDirection d) {
  writeEnum("setFlowDirection", m_flow, d, OdDb::kTtoB, OdDb::kBtoT);
}
void OdDbTable::setTableStyleOverrides(const OdArray<unsigned>& codes) {
  writeValue("setTableStyleOverrides", m_overrides, codes);
}

void OdDbTable::setSize(unsigned rows, unsigned columns) {
  assertWriteEnabled();
  traceCall("setSize", std::to_string(rows) + "," + std::to_string(columns));
  // Added rows and columns take the size of the last one there, or 1.0 if there was none.
  m_rowHeights.resize(rows, m_rowHeights.empty() ? 1.0 : m_rowHeights.back());
  m_columnWidths.resize(columns, m_columnWidths.empty() ? 1.0 : m_columnWidths.back());
  // Cells that still fit are set aside, because a new column count changes their index: going from
  // 3 to 4 columns moves cell (1, 0) from 3 to 4. Cells outside the new size are dropped.
  std::vector<OdDbTableCell> kept;
  for (const auto& c : m_cells)
    if (c.row < static_cast<int>(rows) && c.column < static_cast<int>(columns)) kept.push_back(c);
  m_cells.assign(static_cast<size_t>(rows) * columns, OdDbTableCell());
  // Each cell must know its own row and column, since the next setSize places the kept cells by
  // these fields and not by their index.
  for (unsigned r = 0; r < rows; ++r)
    for (unsigned c = 0; c < columns; ++c) {
      m_cells[r * columns + c].row = static_cast<int>(r);
      m_cells[r * columns + c].column = static_cast<int>(c);
    }
  for (const auto& c : kept) m_cells[static_cast<size_t>(c.row) * columns + static_cast<size_t>(c.column)] = c;
}

double OdDbTable::rowHeight(int row) const {
  // Outside the table the answer is 0.0, a height that setRowHeight refuses to store.
  return row >= 0 && row < static_cast<int>(numRows()) ? m_rowHeights[static_cast<size_t>(row)] : 0.0;
}
void OdDbTable::setRowHeight(int row, double height) {
  assertWriteEnabled();
  if (row < 0 || row >= static_cast<int>(numRows())) throw OdError(eInvalidIndex, "row");
  checkSize(height, "row height");
  traceCall("setRowHeight", std::to_string(row));
  m_rowHeights[static_cast<size_t>(row)] = height;
}
double OdDbTable::columnWidth(int column) const {
  return column >= 0 && column < static_cast<int>(numColumns()) ? m_columnWidths[static_cast<size_t>(column)] : 0.0;
}
void OdDbTable::setColumnWidth(int column, double width) {
  assertWriteEnabled();
  if (column < 0 || column >= static_cast<int>(numColumns())) throw OdError(eInvalidIndex, "column");
  checkSize(width, "column width");
  traceCall("setColumnWidth", std::to_string(column));
  m_columnWidths[static_cast<size_t>(column)] = width;
}
void OdDbTable::setRowHeights(const std::vector<double>& heights) {
  // The whole list is checked first, since setSize may drop cells and a later throw could not
  // bring them back.
  for (double h : heights) checkSize(h, "row height");
  assertWriteEnabled();
  unsigned columns = numColumns();
  // The length of the list sets the row count. The cells are fitted to it first, then the given
  // heights replace those that setSize filled in.
  setSize(static_cast<unsigned>(heights.size()), columns);
  m_rowHeights = heights;
}
void OdDbTable::setColumnWidths(const std::vector<double>& widths) {
  for (double w : widths) checkSize(w, "column width");
  assertWriteEnabled();
  unsigned rows = numRows();
  // As with the rows, but here kept cells also move within the array, because the column count is
  // part of their index.
  setSize(rows, static_cast<unsigned>(widths.size()));
  m_columnWidths = widths;
}
double OdDbTable::width() const {
  double w = 0.0;
  for (double c : m_columnWidths) w += c;
  return w;
}
double OdDbTable::height() const {
  double h = 0.0;
  for (double r : m_rowHeights) h += r;
  return h;
}
void OdDbTable::setWidth(double w) {
  assertWriteEnabled();
  checkSize(w, "width");
  traceCall("setWidth");
  // Summed once before the loop; calling width() inside it would count columns that are already
  // scaled.
  double old = width();
  // Columns keep their proportions: widths 1 and 3 set to a total of 8 become 2 and 6. If the old
  // total is zero, they share the new width equally. With no columns the loop does not run, so
  // nothing is divided by zero.
  for (double& c : m_columnWidths) c = old > 0.0 ? c * w / old : w / static_cast<double>(m_columnWidths.size());
}
void OdDbTable::setHeight(double h) {
  assertWriteEnabled();
  checkSize(h, "height");
  traceCall("setHeight");
  double old = height();
  // Rows scale in the same way as columns do in setWidth.
  for (double& r : m_rowHeights) r = old > 0.0 ? r * h / old : h / static_cast<double>(m_rowHeights.size());
}

// Block bounds are inclusive, and the first block in the list that holds the cell answers. Each
// pointer may be null if the caller does not need that bound, and none is written when the result
// is false.
bool OdDbTable::isMergedCell(int row, int column, int* minRow, int* maxRow, int* minColumn, int* maxColumn) const {
  for (const auto& m : m_merged)
    if (row >= m.minRow && row <= m.maxRow && column >= m.minColumn && column <= m.maxColumn) {
      if (minRow) *minRow = m.minRow;
      if (maxRow) *maxRow = m.maxRow;
      if (minColumn) *minColumn = m.minColumn;
      if (maxColumn) *maxColumn = m.maxColumn;
      return true;
    }
  return false;
}
void OdDbTable::setMergedCells(const std::vector<OdDbTableMerge>& blocks) {
  // Blocks must lie inside the table at its present size, so the size has to be set first. A block
  // of one cell passes, as its minimum and maximum may be equal. One bad block refuses the whole
  // list.
  for (const auto& m : blocks)
    if (m.minRow < 0 || m.minColumn < 0 || m.maxRow < m.minRow || m.maxColumn < m.minColumn ||
        m.maxRow >= static_cast<int>(numRows()) || m.maxColumn >= static_cast<int>(numColumns()))
      throw OdError(eInvalidInput, "merged block outside the table");
  writeValue("setMergedCells", m_merged, blocks);
}

// Does more than check: it also asserts write access and traces the call for both setStoredCells
// overloads. It looks at every cell before the caller writes one, so a bad position leaves the
// table unchanged.
void OdDbTable::checkStoredCells(const std::vector<OdDbTableCell>& cells) {
  for (const auto& c : cells)
    if (c.row < 0 || c.column < 0 || c.row >= static_cast<int>(numRows()) || c.column >= static_cast<int>(numColumns()))
      throw OdError(eInvalidIndex, "cell outside the table");
  assertWriteEnabled();
  traceCall("setStoredCells");
}
void OdDbTable::setStoredCells(const std::vector<OdDbTableCell>& cells) {
  checkStoredCells(cells);
  // The cell's own row and column choose its place. Cells not in the list stay as they are, and if
  // two share a position the later one wins.
  for (const auto& c : cells) m_cells[static_cast<size_t>(c.row) * numColumns() + static_cast<size_t>(c.column)] = c;
}
// Moves each cell in, which saves copying its list of contents; the caller's cells are left in a
// moved-from state.
void OdDbTable::setStoredCells(std::vector<OdDbTableCell>&& cells) {
  checkStoredCells(cells);
  for (auto& c : cells)
    m_cells[static_cast<size_t>(c.row) * numColumns() + static_cast<size_t>(c.column)] = std::move(c);
}

const OdDbTableCell& OdDbTable::cell(int row, int column) const {
  // One default cell shared by all reads outside the table. It lives as long as the program, so
  // returning a reference to it is valid. A reference to a real cell lasts only until setSize
  // rebuilds the array.
  static const OdDbTableCell kNew;
  if (row < 0 || column < 0 || row >= static_cast<int>(numRows()) || column >= static_cast<int>(numColumns()))
    return kNew;
  return m_cells[static_cast<size_t>(row) * numColumns() + static_cast<size_t>(column)];
}
const OdDbTableContent& OdDbTable::contentAt(int row, int column, int content) const {
  static const OdDbTableContent kNew;
  const OdDbTableCell& c = cell(row, column);
  // A bad row or column has already become the default cell, so only the content index is tested
  // here.
  if (content < 0 || content >= static_cast<int>(c.contents.size())) return kNew;
  return c.contents[static_cast<size_t>(content)];
}
// The common way in for changes to one cell: asserts write access, checks the position and traces
// the call. The caller's name serves as both trace name and error text. Callers that check a value
// do so before coming here, so a refused value is not traced as a call.
OdDbTableCell& OdDbTable::edit(const char* what, int row, int column) {
  assertWriteEnabled();
  if (row < 0 || column < 0 || row >= static_cast<int>(numRows()) || column >= static_cast<int>(numColumns()))
    throw OdError(eInvalidIndex, what);
  traceCall(what, place(row, column));
  return m_cells[static_cast<size_t>(row) * numColumns() + static_cast<size_t>(column)];
}
// Repeats the checks of edit instead of calling it, so that a change to a content is traced once,
// with its content index. It never creates a content: an index past the end throws.
OdDbTableContent& OdDbTable::editContent(const char* what, int row, int column, int content) {
  assertWriteEnabled();
  if (row < 0 || column < 0 || row >= static_cast<int>(numRows()) || column >= static_cast<int>(numColumns()))
    throw OdError(eInvalidIndex, what);
  OdDbTableCell& c = m_cells[static_cast<size_t>(row) * numColumns() + static_cast<size_t>(column)];
  if (content < 0 || content >= static_cast<int>(c.contents.size())) throw OdError(eInvalidIndex, what);
  traceCall(what, place(row, column, content));
  return c.contents[static_cast<size_t>(content)];
}
void OdDbTable::addOverride(OdDbTableCell& c, unsigned code) {
  // The list works as a set, so setting the same property twice leaves one entry.
  for (unsigned i = 0; i < c.cellStyleOverrides.size(); ++i)
    if (c.cellStyleOverrides[i] == code) return;
  c.cellStyleOverrides.append(code);
}

void OdDbTable::setCellType(int row, int column, OdDb::CellType type) {
  if (type < OdDb::kUnknownCell || type > OdDb::kMultipleContentCell) throw OdError(eInvalidInput, "cell type");
  edit("setCellType", row, column).cellType = type;
}
void OdDbTable::setAlignment(int row, int column, OdDb::CellAlignment a) {
  if (a < OdDb::kTopLeft || a > OdDb::kBottomRight) throw OdError(eInvalidInput, "alignment");
  OdDbTableCell& c = edit("setAlignment", row, column);
  c.alignment = a;
  addOverride(c, 130);
}
void OdDbTable::setBackgroundColor(int row, int column, const OdCmColor& color) {
  OdDbTableCell& c = edit("setBackgroundColor", row, column);
  c.backgroundColor = color;
  addOverride(c, 132);
}
void OdDbTable::setCellStyle(int row, int column, const OdString& name) {
  edit("setCellStyle", row, column).cellStyle = name;
}
void OdDbTable::setCellState(int row, int column, OdDb::CellState state) {
  edit("setCellState", row, column).cellState = state;
}
double OdDbTable::margin(int row, int column, OdDb::CellMargin code) const {
  // The flag is turned into an array slot. A negative slot reads as 0.0 here, while setMargin
  // throws for it.
  int i = OdDb::bitIndex(code);
  return i < 0 ? 0.0 : cell(row, column).margins[i];
}
void OdDbTable::setMargin(int row, int column, OdDb::CellMargin code, double value) {
  int i = OdDb::bitIndex(code);
  if (i < 0 || !std::isfinite(value)) throw OdError(eInvalidInput, "margin");
  edit("setMargin", row, column).margins[i] = value;
}
void OdDbTable::setContentLayout(int row, int column, OdDb::CellContentLayout layout) {
  // Only the single bits 1, 2 and 4 pass; a combination such as 3 is refused.
  if (layout != 1 && layout != 2 && layout != 4) throw OdError(eInvalidInput, "content layout");
  edit("setContentLayout", row, column).contentLayout = layout;
}
void OdDbTable::setBlockScale(int row, int column, double scale) {
  checkSize(scale, "block scale");
  edit("setBlockScale", row, column).blockScale = scale;
}
void OdDbTable::setBlockRotation(int row, int column, double rotation) {
  if (!std::isfinite(rotation)) throw OdError(eInvalidInput, "block rotation");
  edit("setBlockRotation", row, column).blockRotation = rotation;
}
// A line flag without a slot does not throw in these three getters: colour and line weight answer
// ByBlock, and the linetype is a null id.
OdCmColor OdDbTable::gridColor(int row, int column, OdDb::GridLineType line) const {
  int i = OdDb::bitIndex(line);
  return i < 0 ? OdCmColor(OdCmEntityColor::kByBlock) : cell(row, column).gridColors[i];
}
OdDb::LineWeight OdDbTable::gridLineWeight(int row, int column, OdDb::GridLineType line) const {
  int i = OdDb::bitIndex(line);
  return i < 0 ? OdDb::kLnWtByBlock : cell(row, column).gridLineWeights[i];
}
OdDbObjectId OdDbTable::gridLinetype(int row, int column, OdDb::GridLineType line) const {
  int i = OdDb::bitIndex(line);
  return i < 0 ? OdDbObjectId() : cell(row, column).gridLinetypes[i];
}

OdString OdDbTable::textString(int row, int column) const {
  const OdDbTableCell& c = cell(row, column);
  // The cell's own text counts only while it has no contents; after that the first content's value
  // is formatted instead.
  if (c.contents.empty()) return c.textString;
  return c.contents.front().value.format();
}
void OdDbTable::setTextString(int row, int column, const OdString& text) {
  OdDbTableCell& c = edit("setTextString", row, column);
  if (c.contents.empty()) {
    c.textString = text;
    return;
  }
  OdDbTableContent& k = c.contents.front();
  // The new value is built from the text alone, so the old format is read first and put back
  // afterwards.
  OdString format = k.value.getFormat();
  k.value = OdValue(text);
  k.value.setFormat(format);
}
OdCmColor OdDbTable::contentColor(int row, int column) const {
  const OdDbTableCell& c = cell(row, column);
  // Same choice as in setContentColor, so a colour that was set is read back from the place it was
  // written to. Text style and text height follow the same rule.
  return c.contents.empty() ? c.contentColor : c.contents.front().contentColor;
}
void OdDbTable::setContentColor(int row, int column, const OdCmColor& color) {
  OdDbTableCell& c = edit("setContentColor", row, column);
  (c.contents.empty() ? c.contentColor : c.contents.front().contentColor) = color;
  addOverride(c, 133);
}
OdDbObjectId OdDbTable::textStyle(int row, int column) const {
  const OdDbTableCell& c = cell(row, column);
  return c.contents.empty() ? c.textStyle : c.contents.front().textStyle;
}
void OdDbTable::setTextStyle(int row, int column, const OdDbObjectId& id) {
  OdDbTableCell& c = edit("setTextStyle", row, column);
  (c.contents.empty() ? c.textStyle : c.contents.front().textStyle) = id;
  addOverride(c, 134);
}
double OdDbTable::textHeight(int row, int column) const {
  const OdDbTableCell& c = cell(row, column);
  return c.contents.empty() ? c.textHeight : c.contents.front().textHeight;
}
void OdDbTable::setTextHeight(int row, int column, double height) {
  checkSize(height, "text height");
  OdDbTableCell& c = edit("setTextHeight", row, column);
  (c.contents.empty() ? c.textHeight : c.contents.front().textHeight) = height;
  addOverride(c, 135);
}
void OdDbTable::setValue(int row, int column, const OdValue& value) {
  OdDbTableCell& c = edit("setValue", row, column);
  // The first value creates a content. It starts with the cell's colour, text style and height,
  // because the getters turn to the first content as soon as there is one and would otherwise
  // return different values.
  if (c.contents.empty()) {
    OdDbTableContent k;
    k.contentColor = c.contentColor;
    k.textStyle = c.textStyle;
    k.textHeight = c.textHeight;
    c.contents.push_back(k);
  }
  c.contents.front().value = value;
}

// Inserts before the given index and returns the index really used. With 2 contents, 1 inserts
// between them, while -1 or 5 appends and returns 2.
int OdDbTable::createContent(int row, int column, int content) {
  OdDbTableCell& c = edit("createContent", row, column);
  OdDbTableContent k;
  // Seeded from the cell's own fields, as in setValue, and not from contents already there.
  k.contentColor = c.contentColor;
  k.textStyle = c.textStyle;
  k.textHeight = c.textHeight;
  size_t at =
      content < 0 || content > static_cast<int>(c.contents.size()) ? c.contents.size() : static_cast<size_t>(content);
  c.contents.insert(c.contents.begin() + static_cast<long>(at), k);
  return static_cast<int>(at);
}
void OdDbTable::deleteContent(int row, int column, int content) {
  // Called for its checks and its trace; the reference is not needed, as erase takes an iterator.
  editContent("deleteContent", row, column, content);
  OdDbTableCell& c = m_cells[static_cast<size_t>(row) * numColumns() + static_cast<size_t>(column)];
  // Later contents move down by one index. When the last one goes, the getters fall back to the
  // cell's own text and style.
  c.contents.erase(c.contents.begin() + content);
}
void OdDbTable::setValue(int row, int column, int content, const OdValue& value) {
  editContent("setValue", row, column, content).value = value;
}
void OdDbTable::setDataType(int row, int column, int content, OdValue::DataType type, OdValue::UnitType unit) {
  OdDbTableContent& k = editContent("setDataType", row, column, content);
  k.dataType = type;
  k.unitType = unit;
}
void OdDbTable::getDataType(int row, int column, int content, OdValue::DataType& type, OdValue::UnitType& unit) const {
  // A bad position or content index does not throw; it yields the types of a default content.
  const OdDbTableContent& k = contentAt(row, column, content);
  type = static_cast<OdValue::DataType>(k.dataType);
  unit = static_cast<OdValue::UnitType>(k.unitType);
}
void OdDbTable::setDataFormat(int row, int column, int content, const OdString& format) {
  editContent("setDataFormat", row, column, content).dataFormat = format;
}
void OdDbTable::setFieldId(int row, int column, int content, const OdDbObjectId& id) {
  OdDbTableContent& k = editContent("setFieldId", row, column, content);
  // Type and id are set together, so that the content is marked as a field when it refers to one.
  k.contentType = OdDb::kCellContentTypeField;
  k.field = id;
}
void OdDbTable::setContentColor(int row, int column, int content, const OdCmColor& c) {
  editContent("setContentColor", row, column, content).contentColor = c;
}
void OdDbTable::setTextStyle(int row, int column, int content, const OdDbObjectId& id) {
  editContent("setTextStyle", row, column, content).textStyle = id;
}
void OdDbTable::setTextHeight(int row, int column, int content, double height) {
  checkSize(height, "text height");
  editContent("setTextHeight", row, column, content).textHeight = height;
}
double OdDbTable::rotation(int row, int column, int content) const {
  const OdDbTableCell& c = cell(row, column);
  // In a cell without contents, index 0 stands for the cell itself; other indices read from a
  // default content.
  return c.contents.empty() && content == 0 ? c.rotation : contentAt(row, column, content).rotation;
}
void OdDbTable::setRotation(int row, int column, int content, double angle) {
  if (!std::isfinite(angle)) throw OdError(eInvalidInput, "rotation");
  // Mirrors the choice made in rotation. Any other index goes on to editContent, which throws if
  // there is no such content.
  if (numContents(row, column) == 0 && content == 0) {
    edit("setRotation", row, column).rotation = angle;
    return;
  }
  editContent("setRotation", row, column, content).rotation = angle;
}
void OdDbTable::setBlockTableRecordId(int row, int column, int content, const OdDbObjectId& id, bool autoFit) {
  // The content must exist already, for example from createContent. This call turns it into a
  // block content; setAutoScale can change the scaling flag later on its own.
  OdDbTableContent& k = editContent("setBlockTableRecordId", row, column, content);
  k.contentType = OdDb::kCellContentTypeBlock;
  k.blockTableRecordId = id;
  k.isAutoScale = autoFit;
}
void OdDbTable::setAutoScale(int row, int column, int content, bool autoFit) {
  editContent("setAutoScale", row, column, content).isAutoScale = autoFit;
}
