#pragma once
// The host's table editor and its cell services: which cells of which table are in edit, the cells' data types,
// the parsing of entries, formulas, and the host's cell-format command. The host (or a test) sets the editor's
// selection; the stand-in parses and formats deterministically.
#include <QVector>
#include <utility>
#include <vector>

#include "DbTable.h"
#include "OdValue.h"
#include "VnPropertyFramework.h"
#include "VnString.h"

// A range of cells: first row, first column, last row, last column.
struct VN_FRAMEWORK_API CVnCellRange {
  CVnCellRange() = default;
  CVnCellRange(int r0, int c0, int r1, int c1) : topRow(r0), leftColumn(c0), bottomRow(r1), rightColumn(c1) {}
  int topRow = -1, leftColumn = -1, bottomRow = -1, rightColumn = -1;
};

class VN_FRAMEWORK_API CVnTableUtils {
 public:
  enum CellDataType : int {
    kAngle = 0,
    kCurrency = 1,
    kDate = 2,
    kDecimalNumber = 3,
    kGeneral = 4,
    kNote = 5,
    kPercentage = 6,
    kPoint = 7,
    kWholeNumber = 8
  };
  // A cell's formatting that overrides its cell style, saved while its content is replaced.
  struct CellOverrideData {
    OdArray<unsigned> codes;
    OdDb::CellAlignment alignment = OdDb::kTopLeft;
    OdCmColor backgroundColor, contentColor;
    OdDbObjectId textStyle;
    double textHeight = 0.0;
  };

  // The editor's selection: these cells of that table are in edit, in this order. A null table: none.
  static void SetEditSelection(const OdDbObjectId& table, const std::vector<std::pair<int, int>>& cells);
  static OdDbObjectId EditedTable();
  static const std::vector<std::pair<int, int>>& EditedCells();
  // The cell-format commands run, one edit range each (host and tests).
  static const std::vector<CVnCellRange>& ExecutedCellFormats();
  static void ClearExecutedCellFormats();

  // True while cells of the table are in edit; fills the range that holds them.
  static bool GetEditCells(const OdDbObjectId& table, CVnCellRange& editRange);
  // One range per selected cell, in the editor's order.
  static void GetSelectedCells(const OdSmartPtr<OdDbTable>& table, CVnCellRange editRange,
                               QVector<CVnCellRange>& ranges);
  // The selected cells' data type; mixed when they have none in common.
  static void GetTableCellDatatype(const OdSmartPtr<OdDbTable>& table, CellDataType& type, bool& mixed);
  // Gives every content of the ranges' cells (a new value content where a cell has none) the type; false when no
  // cell took it (every one format-locked, or none selected).
  static bool setDatatype(const OdSmartPtr<OdDbTable>& table, const QVector<CVnCellRange>& ranges, CellDataType type);
  // The data type of one content (General for a cell without contents).
  static CellDataType ContentDatatype(const OdDbTable* table, int row, int column, int content);
  // The text a value content shows in its data format.
  static CVnString GetTextStringFromValue(const OdSmartPtr<OdDbTable>& table, int row, int column, int content,
                                          OdValue::FormatOption option);
  // The text without its formatting codes ("\P", "\C1;", braces).
  static CVnString GetExpressionWithoutFormatting(const CVnString& text, CVnString& second, bool keepBreaks);
  // A text starting with "=" is a formula: written into the cell's first content as it is; true then.
  static bool SetFormula(const OdSmartPtr<OdDbTable>& table, int row, int column, const CVnString& text,
                         const OdDbObjectIdArray* fields);
  static void getTextCellInfo(const OdSmartPtr<OdDbTable>& table, int row, int column, int content, CVnString& text,
                              OdValue& value, CVnString& format, CellDataType& type, bool& flag);
  // The data type an entry takes in a cell and the value to store: a number keeps a numeric type (a whole number
  // one only while whole), becomes a decimal number otherwise; any other text is a note.
  static CellDataType getCellDatatypeFromString(bool notFormatEditable, const CVnString& presentText,
                                                CellDataType presentType, const CVnString& format,
                                                const CVnString& newText, OdValue& newValue);
  static void getDataAndUnitTypeFrom(CellDataType type, OdValue::DataType& dataType, OdValue::UnitType& unitType);
  static void GetCellOverrideValues(const OdSmartPtr<OdDbTable>& table, int row, int column, CellOverrideData& data);
  static void ApplyCellOverrideValues(const OdSmartPtr<OdDbTable>& table, int row, int column,
                                      const CellOverrideData& data);
  // The name of a grid line's linetype; empty for none or ByBlock.
  static CVnString GetLineTypeString(const OdDbObjectId& linetype);
  // Runs the host's cell-format command on the range (recorded).
  static void executeTableCellFormat(OdDbObjectId& table, CVnCellRange& editRange);
};

class VN_FRAMEWORK_API CVnTableEditor {
 public:
  // Whether the data type of the range's first cell may change: not while its format is locked.
  static bool CanEditDatatype(const OdDbObjectId& table, CVnCellRange range);
};
