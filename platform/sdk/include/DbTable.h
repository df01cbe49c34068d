#pragma once
// Tables: a grid of cells placed as a block reference. Rows and columns have their own sizes; a cell has its
// formatting, its state (locks), the codes of what it overrides of its cell style and a list of contents (values,
// fields and blocks); cells may be merged into blocks. Every write raises OdError(eNotOpenForWrite) on a table
// that is not open for write, and OdError(eInvalidIndex) for a cell outside the table; reads of such a cell
// answer the defaults.
#include <vector>

#include "DbBlockReference.h"
#include "DbTableStyle.h"
#include "OdValue.h"

namespace OdDb {
enum CellAlignment : int {
  kTopLeft = 1,
  kTopCenter = 2,
  kTopRight = 3,
  kMiddleLeft = 4,
  kMiddleCenter = 5,
  kMiddleRight = 6,
  kBottomLeft = 7,
  kBottomCenter = 8,
  kBottomRight = 9
};
enum CellState : int { kCellStateNone = 0, kCellStateContentLocked = 1, kCellStateFormatLocked = 16 };
enum CellType : int { kUnknownCell = 0, kTextCell = 1, kBlockCell = 2, kMultipleContentCell = 3 };
enum CellContentLayout : int {
  kCellContentLayoutFlow = 1,
  kCellContentLayoutStackedHorizontal = 2,
  kCellContentLayoutStackedVertical = 4
};
enum CellContentType : int {
  kCellContentTypeUnknown = 0,
  kCellContentTypeValue = 1,
  kCellContentTypeField = 2,
  kCellContentTypeBlock = 4
};
}  // namespace OdDb

// One content of a cell.
struct OD_SDK_API OdDbTableContent {
  int contentType = OdDb::kCellContentTypeValue;
  int dataType = OdValue::kString;
  int unitType = OdValue::kUnitless;
  OdString dataFormat;
  OdValue value;
  OdDbObjectId field;
  OdCmColor contentColor{OdCmEntityColor::kByBlock};
  OdDbObjectId textStyle;
  double textHeight = 0.18;
  double rotation = 0.0;
  OdDbObjectId blockTableRecordId;
  bool isAutoScale = true;
};

// One cell, as stored.
struct OD_SDK_API OdDbTableCell {
  int row = 0, column = 0;
  int cellType = OdDb::kTextCell;
  int alignment = OdDb::kTopLeft;
  OdCmColor backgroundColor{OdCmEntityColor::kNone};
  OdString cellStyle;
  int cellState = 0;
  OdArray<unsigned> cellStyleOverrides;
  double margins[6] = {0.06, 0.06, 0.06, 0.06, 0.0, 0.0};
  int contentLayout = OdDb::kCellContentLayoutFlow;
  double blockScale = 1.0;
  double blockRotation = 0.0;
  // The cell's own text and text settings, used while it has no contents.
  OdString textString;
  OdCmColor contentColor{OdCmEntityColor::kByBlock};
  OdDbObjectId textStyle;
  double textHeight = 0.18;
  double rotation = 0.0;
  OdCmColor gridColors[6] = {OdCmColor(OdCmEntityColor::kByBlock), OdCmColor(OdCmEntityColor::kByBlock),
                             OdCmColor(OdCmEntityColor::kByBlock), OdCmColor(OdCmEntityColor::kByBlock),
                             OdCmColor(OdCmEntityColor::kByBlock), OdCmColor(OdCmEntityColor::kByBlock)};
  OdDb::LineWeight gridLineWeights[6] = {OdDb::kLnWtByBlock, OdDb::kLnWtByBlock, OdDb::kLnWtByBlock,
                                         OdDb::kLnWtByBlock, OdDb::kLnWtByBlock, OdDb::kLnWtByBlock};
  OdDbObjectId gridLinetypes[6];
  std::vector<OdDbTableContent> contents;
};

// A block of merged cells, first and last row and column inclusive.
struct OD_SDK_API OdDbTableMerge {
  int minRow = 0, maxRow = 0, minColumn = 0, maxColumn = 0;
};

class OD_SDK_API OdDbTable : public OdDbBlockReference {
  OD_RX_DECLARE_MEMBERS(OdDbTable);

 public:
  static OdSmartPtr<OdDbTable> createObject() { return odCreateObject<OdDbTable>(); }

  // The table as a whole.
  OdGeVector3d direction() const { return m_direction; }
  void setDirection(const OdGeVector3d& d);
  OdDbObjectId tableStyle() const { return m_style; }
  void setTableStyle(const OdDbObjectId& id);
  OdDb::FlowDirection flowDirection() const { return m_flow; }
  void setFlowDirection(OdDb::FlowDirection d);
  // The table-level overrides of its style, as table-style override codes (3: the flow direction).
  void tableStyleOverrides(OdArray<unsigned>& codes) const { codes = m_overrides; }
  void setTableStyleOverrides(const OdArray<unsigned>& codes);
  unsigned numRows() const { return static_cast<unsigned>(m_rowHeights.size()); }
  unsigned numColumns() const { return static_cast<unsigned>(m_columnWidths.size()); }
  // Sets the number of rows or columns: new ones take the size of the last, cells outside are dropped.
  void setSize(unsigned rows, unsigned columns);
  double rowHeight(int row) const;
  void setRowHeight(int row, double height);
  double columnWidth(int column) const;
  void setColumnWidth(int column, double width);
  const std::vector<double>& rowHeights() const { return m_rowHeights; }
  const std::vector<double>& columnWidths() const { return m_columnWidths; }
  void setRowHeights(const std::vector<double>& heights);
  void setColumnWidths(const std::vector<double>& widths);
  // The overall size; a new one is shared among the rows or columns in proportion to their sizes.
  double width() const;
  double height() const;
  void setWidth(double width);
  void setHeight(double height);

  // Merged blocks.
  bool isMergedCell(int row, int column, int* minRow = nullptr, int* maxRow = nullptr, int* minColumn = nullptr,
                    int* maxColumn = nullptr) const;
  const std::vector<OdDbTableMerge>& mergedCells() const { return m_merged; }
  void setMergedCells(const std::vector<OdDbTableMerge>& blocks);

  // Every cell as stored, row by row, for the drawing file; a set replaces the cells it names.
  const std::vector<OdDbTableCell>& storedCells() const { return m_cells; }
  void setStoredCells(const std::vector<OdDbTableCell>& cells);
  // The same, the cells moved in: a loaded table's cells are not needed after.
  void setStoredCells(std::vector<OdDbTableCell>&& cells);

  // Settings of a cell.
  OdDb::CellType cellType(int row, int column) const { return static_cast<OdDb::CellType>(cell(row, column).cellType); }
  void setCellType(int row, int column, OdDb::CellType type);
  OdDb::CellAlignment alignment(int row, int column) const {
    return static_cast<OdDb::CellAlignment>(cell(row, column).alignment);
  }
  void setAlignment(int row, int column, OdDb::CellAlignment a);
  OdCmColor backgroundColor(int row, int column) const { return cell(row, column).backgroundColor; }
  void setBackgroundColor(int row, int column, const OdCmColor& c);
  OdString cellStyle(int row, int column) const { return cell(row, column).cellStyle; }
  void setCellStyle(int row, int column, const OdString& name);
  OdDb::CellState cellState(int row, int column) const {
    return static_cast<OdDb::CellState>(cell(row, column).cellState);
  }
  void setCellState(int row, int column, OdDb::CellState state);
  void cellStyleOverrides(int row, int column, OdArray<unsigned>& codes) const {
    codes = cell(row, column).cellStyleOverrides;
  }
  double margin(int row, int column, OdDb::CellMargin code) const;
  void setMargin(int row, int column, OdDb::CellMargin code, double value);
  OdDb::CellContentLayout contentLayout(int row, int column) const {
    return static_cast<OdDb::CellContentLayout>(cell(row, column).contentLayout);
  }
  void setContentLayout(int row, int column, OdDb::CellContentLayout layout);
  double blockScale(int row, int column) const { return cell(row, column).blockScale; }
  void setBlockScale(int row, int column, double scale);
  double blockRotation(int row, int column) const { return cell(row, column).blockRotation; }
  void setBlockRotation(int row, int column, double rotation);
  OdCmColor gridColor(int row, int column, OdDb::GridLineType line) const;
  OdDb::LineWeight gridLineWeight(int row, int column, OdDb::GridLineType line) const;
  OdDbObjectId gridLinetype(int row, int column, OdDb::GridLineType line) const;
  // Locks: bit 1 the content, bit 16 the format.
  bool isContentEditable(int row, int column) const { return (cell(row, column).cellState & 1) == 0; }
  bool isFormatEditable(int row, int column) const { return (cell(row, column).cellState & 16) == 0; }
  // The cell's text and text settings: those of its first content, or the cell's own without contents. A set
  // of the alignment, background, content colour, text style or text height adds its override code.
  OdString textString(int row, int column) const;
  void setTextString(int row, int column, const OdString& text);
  OdCmColor contentColor(int row, int column) const;
  void setContentColor(int row, int column, const OdCmColor& c);
  OdDbObjectId textStyle(int row, int column) const;
  void setTextStyle(int row, int column, const OdDbObjectId& id);
  double textHeight(int row, int column) const;
  void setTextHeight(int row, int column, double height);
  // Gives a cell without contents an empty value content.
  void setValue(int row, int column, const OdValue& value);

  // Contents of a cell.
  int numContents(int row, int column) const { return static_cast<int>(cell(row, column).contents.size()); }
  OdDb::CellContentType contentType(int row, int column, int content) const {
    return static_cast<OdDb::CellContentType>(contentAt(row, column, content).contentType);
  }
  // Adds a new value content at the index (at the end when past it); answers its index.
  int createContent(int row, int column, int content);
  void deleteContent(int row, int column, int content);
  OdValue value(int row, int column, int content) const { return contentAt(row, column, content).value; }
  void setValue(int row, int column, int content, const OdValue& value);
  void setDataType(int row, int column, int content, OdValue::DataType type, OdValue::UnitType unit);
  void getDataType(int row, int column, int content, OdValue::DataType& type, OdValue::UnitType& unit) const;
  OdString dataFormat(int row, int column, int content) const { return contentAt(row, column, content).dataFormat; }
  void setDataFormat(int row, int column, int content, const OdString& format);
  OdDbObjectId fieldId(int row, int column, int content) const { return contentAt(row, column, content).field; }
  void setFieldId(int row, int column, int content, const OdDbObjectId& id);
  OdCmColor contentColor(int row, int column, int content) const {
    return contentAt(row, column, content).contentColor;
  }
  void setContentColor(int row, int column, int content, const OdCmColor& c);
  OdDbObjectId textStyle(int row, int column, int content) const { return contentAt(row, column, content).textStyle; }
  void setTextStyle(int row, int column, int content, const OdDbObjectId& id);
  double textHeight(int row, int column, int content) const { return contentAt(row, column, content).textHeight; }
  void setTextHeight(int row, int column, int content, double height);
  // Content 0 of a cell without contents is the cell's own text.
  double rotation(int row, int column, int content) const;
  void setRotation(int row, int column, int content, double angle);
  OdDbObjectId blockTableRecordId(int row, int column, int content) const {
    return contentAt(row, column, content).blockTableRecordId;
  }
  // Makes the content a block content showing the definition.
  void setBlockTableRecordId(int row, int column, int content, const OdDbObjectId& id, bool autoFit);
  bool isAutoScale(int row, int column, int content) const { return contentAt(row, column, content).isAutoScale; }
  void setAutoScale(int row, int column, int content, bool autoFit);

 private:
  const OdDbTableCell& cell(int row, int column) const;
  const OdDbTableContent& contentAt(int row, int column, int content) const;
  // The cell to change: the write check, the trace with the cell's place, OdError for a cell outside.
  OdDbTableCell& edit(const char* what, int row, int column);
  OdDbTableContent& editContent(const char* what, int row, int column, int content);
  void addOverride(OdDbTableCell& c, unsigned code);
  // setStoredCells' refusal of a cell outside the table and its write check.
  void checkStoredCells(const std::vector<OdDbTableCell>& cells);

  OdGeVector3d m_direction{1, 0, 0};
  OdDbObjectId m_style;
  OdDb::FlowDirection m_flow = OdDb::kTtoB;
  OdArray<unsigned> m_overrides;
  std::vector<double> m_rowHeights, m_columnWidths;
  std::vector<OdDbTableMerge> m_merged;
  std::vector<OdDbTableCell> m_cells;  // row by row
};
using OdDbTablePtr = OdSmartPtr<OdDbTable>;
