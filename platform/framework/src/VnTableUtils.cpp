/*
 * Helpers for editing table cells: the current edit selection, the data type of cell contents, the
 * conversion between typed text and values, and cell style overrides. The selection is one table
 * id with a list of cells, shared by the whole process; SetEditSelection replaces it, and the
 * range and data type queries read it. ContentDatatype and getDataAndUnitTypeFrom translate
 * between the tables' data and unit types and the simpler CellDataType, so a new type has to go
 * into both.
 */
#include "VnTableUtils.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>

#include "DbLinetypeTableRecord.h"

namespace {
// Table and cells are replaced together. Each pair is row, then column, and belongs to this table
// only.
OdDbObjectId g_table;
std::vector<std::pair<int, int>> g_cells;
// Grows with each call of executeTableCellFormat until ClearExecutedCellFormats empties it.
std::vector<CVnCellRange> g_formats;

using T = CVnTableUtils;

// Contents to visit in a cell: its contents, or index 0 for a cell without any.
int contentCount(const OdDbTable* t, int row, int column) {
  int n = t->numContents(row, column);
  return n > 0 ? n : 0;
}

// Succeeds only if the whole text is a number, with spaces allowed after it: "12 " passes and "12
// mm" does not. On failure out may still have been overwritten, so it counts only when the result
// is true.
bool parseNumber(const std::wstring& s, double& out) {
  if (s.empty()) return false;
  wchar_t* end = nullptr;
  out = std::wcstod(s.c_str(), &end);
  while (end && *end == L' ') ++end;
  // The last test refuses text in which no number was found at all, where wcstod leaves end at the
  // start.
  return end && *end == 0 && end != s.c_str();
}
}  // namespace

void CVnTableUtils::SetEditSelection(const OdDbObjectId& table, const std::vector<std::pair<int, int>>& cells) {
  g_table = table;
  g_cells = cells;
}
OdDbObjectId CVnTableUtils::EditedTable() {
  return g_table;
}
const std::vector<std::pair<int, int>>& CVnTableUtils::EditedCells() {
  return g_cells;
}
const std::vector<CVnCellRange>& CVnTableUtils::ExecutedCellFormats() {
  return g_formats;
}
void CVnTableUtils::ClearExecutedCellFormats() {
  g_formats.clear();
}

bool CVnTableUtils::GetEditCells(const OdDbObjectId& table, CVnCellRange& editRange) {
  if (g_table.isNull() || table != g_table) return false;
  // With no cells selected the answer is still true, but editRange keeps the caller's value.
  if (g_cells.empty()) return true;
  // Starts from the first cell and widens to the rectangle around them all: (2,1) and (4,3) give
  // rows 2 to 4 and columns 1 to 3, including cells that are not selected.
  CVnCellRange r(g_cells[0].first, g_cells[0].second, g_cells[0].first, g_cells[0].second);
  for (const auto& c : g_cells) {
    r.topRow = std::min(r.topRow, c.first);
    r.bottomRow = std::max(r.bottomRow, c.first);
    r.leftColumn = std::min(r.leftColumn, c.second);
    r.rightColumn = std::max(r.rightColumn, c.second);
  }
  editRange = r;
  return true;
}

// Unlike GetEditCells this appends one single-cell range per selected cell, so gaps in the
// selection stay gaps. Ranges already in the list are kept, and another table than the edited one
// adds nothing.
void CVnTableUtils::GetSelectedCells(const OdSmartPtr<OdDbTable>& table, CVnCellRange, QVector<CVnCellRange>& ranges) {
  if (table.isNull() || g_table.isNull() || table->objectId() != g_table) return;
  for (const auto& c : g_cells) ranges.append(CVnCellRange(c.first, c.second, c.first, c.second));
}

T::CellDataType CVnTableUtils::ContentDatatype(const OdDbTable* table, int row, int column, int content) {
  // An index past the cell's contents reads as kGeneral, which is also how an empty cell is
  // reported.
  if (!table || table->numContents(row, column) <= content) return kGeneral;
  OdValue::DataType d;
  OdValue::UnitType u;
  table->getDataType(row, column, content, d, u);
  switch (d) {
    case OdValue::kDouble:
      return u == OdValue::kAngle        ? kAngle
             : u == OdValue::kCurrency   ? kCurrency
             : u == OdValue::kPercentage ? kPercentage
                                         : kDecimalNumber;
    case OdValue::kDate:
      return kDate;
    case OdValue::kString:
      return kNote;
    case OdValue::kPoint:
    case OdValue::k3dPoint:
      return kPoint;
    case OdValue::kLong:
      return kWholeNumber;
    default:
      return kGeneral;
  }
}

// Reports the type of the first content visited and compares the rest with it. mixed is only ever
// set to true here, so the caller must start it at false.
void CVnTableUtils::GetTableCellDatatype(const OdSmartPtr<OdDbTable>& table, CellDataType& type, bool& mixed) {
  QVector<CVnCellRange> ranges;
  GetSelectedCells(table, CVnCellRange(), ranges);
  bool first = true;
  for (const auto& r : ranges) {
    // An empty cell is still visited once and counts as kGeneral, so an empty cell selected with a
    // date cell makes the selection mixed.
    int n = std::max(1, contentCount(table.get(), r.topRow, r.leftColumn));
    for (int k = 0; k < n; ++k) {
      CellDataType t = ContentDatatype(table.get(), r.topRow, r.leftColumn, k);
      if (first) {
        type = t;
        first = false;
      } else if (t != type) {
        mixed = true;
      }
    }
  }
  if (first) type = kGeneral;
}

bool CVnTableUtils::setDatatype(const OdSmartPtr<OdDbTable>& table, const QVector<CVnCellRange>& ranges,
                                CellDataType type) {
  // The range test relies on the order of the enumerators; reordering CellDataType changes which
  // types are refused.
  if (table.isNull() || type < kAngle || type > kWholeNumber) return false;
  OdValue::DataType d;
  OdValue::UnitType u;
  getDataAndUnitTypeFrom(type, d, u);
  bool applied = false;
  for (const auto& r : ranges) {
    // Works on the top left cell of each range, which fits the single-cell ranges from
    // GetSelectedCells. Cells whose format is locked are skipped without an error.
    if (!table->isFormatEditable(r.topRow, r.leftColumn)) continue;
    // A data type is set on a content, so an empty cell first gets an empty value to carry it.
    if (table->numContents(r.topRow, r.leftColumn) <= 0) table->setValue(r.topRow, r.leftColumn, OdValue());
    // Block contents are passed over. If nothing else is found in the ranges, the result is false.
    for (int k = 0; k < table->numContents(r.topRow, r.leftColumn); ++k)
      if (table->contentType(r.topRow, r.leftColumn, k) != OdDb::kCellContentTypeBlock) {
        table->setDataType(r.topRow, r.leftColumn, k, d, u);
        applied = true;
      }
  }
  return applied;
}

CVnString CVnTableUtils::GetTextStringFromValue(const OdSmartPtr<OdDbTable>& table, int row, int column, int content,
                                                OdValue::FormatOption option) {
  if (table.isNull()) return CVnString();
  OdValue v = table->value(row, column, content);
  // The value's own format takes precedence; the format stored for the cell content is only the
  // fallback.
  if (v.getFormat().isEmpty()) v.setFormat(table->dataFormat(row, column, content));
  return CVnString(v.format(option));
}

// Strips the formatting codes of multiline text. The text {\fArial;A}\PB becomes A and B with a
// line break between them if keepBreaks is set, and AB if not. second always comes back empty.
CVnString CVnTableUtils::GetExpressionWithoutFormatting(const CVnString& text, CVnString& second, bool keepBreaks) {
  const std::wstring& s = text.str();
  std::wstring out;
  for (size_t i = 0; i < s.size(); ++i) {
    wchar_t ch = s[i];
    if (ch == L'{' || ch == L'}') continue;
    if (ch == L'\\' && i + 1 < s.size()) {
      wchar_t code = s[i + 1];
      if (code == L'P') {
        if (keepBreaks) out += L'\n';
        ++i;
        continue;
      }
      // An escaped backslash or brace is real text: the character is kept and its escape dropped.
      // Skipping both here keeps the brace from being removed as a group mark on the next turn.
      if (code == L'\\' || code == L'{' || code == L'}') {
        out += code;
        ++i;
        continue;
      }
      // A code with a value ends at its semicolon.
      size_t end = s.find(L';', i + 1);
      if (std::iswalpha(code) && end != std::wstring::npos) {
        i = end;
        continue;
      }
    }
    // A backslash that starts none of the codes above, or that ends the text, is kept as an
    // ordinary character.
    out += ch;
  }
  second = CVnString();
  return CVnString(out);
}

bool CVnTableUtils::SetFormula(const OdSmartPtr<OdDbTable>& table, int row, int column, const CVnString& text,
                               const OdDbObjectIdArray*) {
  // Only text that begins with an equals sign is taken as a formula; anything else is refused
  // before the cell is touched.
  if (table.isNull() || text.str().empty() || text.str()[0] != L'=') return false;
  // Makes sure that content 0 exists, since the calls below address it by index.
  if (table->numContents(row, column) <= 0) table->setValue(row, column, OdValue());
  table->setValue(row, column, 0, OdValue(text.toOdString()));
  table->setDataType(row, column, 0, OdValue::kGeneral, OdValue::kUnitless);
  return true;
}

void CVnTableUtils::getTextCellInfo(const OdSmartPtr<OdDbTable>& table, int row, int column, int content,
                                    CVnString& text, OdValue& value, CVnString& format, CellDataType& type,
                                    bool& flag) {
  flag = false;
  if (table.isNull()) return;
  // Without such a content the cell's whole text serves as both text and value, with no format and
  // the general type.
  if (table->numContents(row, column) <= content) {
    text = CVnString(table->textString(row, column));
    value = OdValue(table->textString(row, column));
    format = CVnString();
    type = kGeneral;
    return;
  }
  text = GetTextStringFromValue(table, row, column, content, OdValue::kFormatOptionNone);
  value = table->value(row, column, content);
  format = CVnString(table->dataFormat(row, column, content));
  type = ContentDatatype(table.get(), row, column, content);
}

// Picks the type for newly typed text and stores the parsed value. Text that is not a number
// becomes a note whatever the cell held before.
T::CellDataType CVnTableUtils::getCellDatatypeFromString(bool, const CVnString&, CellDataType presentType,
                                                         const CVnString& format, const CVnString& newText,
                                                         OdValue& newValue) {
  double d = 0.0;
  CellDataType type = kNote;
  if (parseNumber(newText.str(), d)) {
    // In a whole number cell "3" stays whole, while "3.5" and "3000000000" turn it into a decimal
    // number.
    bool whole = std::floor(d) == d && std::fabs(d) < 2147483648.0;
    switch (presentType) {
      case kAngle:
      case kCurrency:
      case kDecimalNumber:
      case kPercentage:
      case kPoint:
        type = presentType;
        break;
      case kWholeNumber:
        type = whole ? kWholeNumber : kDecimalNumber;
        break;
      // A number typed into a date, note or general cell makes it a decimal number.
      default:
        type = kDecimalNumber;
    }
    newValue = OdValue(d);
  } else {
    newValue = OdValue(newText.toOdString());
  }
  // Comes last because the assignments above replace the value, and a format set earlier would go
  // with it.
  newValue.setFormat(format.toOdString());
  return type;
}

void CVnTableUtils::getDataAndUnitTypeFrom(CellDataType type, OdValue::DataType& dataType,
                                           OdValue::UnitType& unitType) {
  // Set first, so that only the types with a unit of their own need to change it.
  unitType = OdValue::kUnitless;
  switch (type) {
    case kAngle:
      dataType = OdValue::kDouble;
      unitType = OdValue::kAngle;
      break;
    case kCurrency:
      dataType = OdValue::kDouble;
      unitType = OdValue::kCurrency;
      break;
    case kDate:
      dataType = OdValue::kDate;
      break;
    case kDecimalNumber:
      dataType = OdValue::kDouble;
      break;
    case kNote:
      dataType = OdValue::kString;
      break;
    case kPercentage:
      dataType = OdValue::kDouble;
      unitType = OdValue::kPercentage;
      break;
    case kPoint:
      dataType = OdValue::kPoint;
      break;
    case kWholeNumber:
      dataType = OdValue::kLong;
      break;
    default:
      dataType = OdValue::kGeneral;
  }
}

void CVnTableUtils::GetCellOverrideValues(const OdSmartPtr<OdDbTable>& table, int row, int column,
                                          CellOverrideData& data) {
  if (table.isNull()) return;
  // The codes tell which properties the cell overrides. The fields below are filled regardless, so
  // a field counts only if its code is listed.
  table->cellStyleOverrides(row, column, data.codes);
  data.alignment = table->alignment(row, column);
  data.backgroundColor = table->backgroundColor(row, column);
  data.contentColor = table->contentColor(row, column);
  data.textStyle = table->textStyle(row, column);
  data.textHeight = table->textHeight(row, column);
}

void CVnTableUtils::ApplyCellOverrideValues(const OdSmartPtr<OdDbTable>& table, int row, int column,
                                            const CellOverrideData& data) {
  if (table.isNull()) return;
  // Writes back only the properties whose codes are listed, so the others are not turned into
  // overrides. Unknown codes are ignored.
  for (unsigned i = 0; i < data.codes.size(); ++i) switch (data.codes[i]) {
      case 130:
        table->setAlignment(row, column, data.alignment);
        break;
      case 132:
        table->setBackgroundColor(row, column, data.backgroundColor);
        break;
      case 133:
        table->setContentColor(row, column, data.contentColor);
        break;
      case 134:
        table->setTextStyle(row, column, data.textStyle);
        break;
      case 135:
        // A height of zero or less is not applied, and the cell keeps the one it has.
        if (data.textHeight > 0.0) table->setTextHeight(row, column, data.textHeight);
        break;
      default:
        break;
    }
}

CVnString CVnTableUtils::GetLineTypeString(const OdDbObjectId& linetype) {
  OdDbObjectPtr o = linetype.openObject(OdDb::kForRead);
  OdDbLinetypeTableRecordPtr lt = OdDbLinetypeTableRecord::cast(o.get());
  // ByBlock, in any letter case, gives the same empty text as an id that opens no linetype.
  if (lt.isNull() || lt->getName().iCompare(L"ByBlock") == 0) return CVnString();
  return CVnString(lt->getName());
}

void CVnTableUtils::executeTableCellFormat(OdDbObjectId&, CVnCellRange& editRange) {
  g_formats.push_back(editRange);
}

bool CVnTableEditor::CanEditDatatype(const OdDbObjectId& table, CVnCellRange range) {
  OdDbObjectPtr o = table.openObject(OdDb::kForRead);
  OdDbTablePtr t = OdDbTable::cast(o.get());
  // The top left cell decides for the whole range; an id that does not open as a table gives
  // false.
  return !t.isNull() && t->isFormatEditable(range.topRow, range.leftColumn);
}
