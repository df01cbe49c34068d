/*
 * Answers questions about the look of table cells from a list of named cell styles. Readers by
 * cell style name go through style(), while format and getDataType first turn a row type into one
 * of three built-in names. Margins and grid properties are arrays indexed by the bit position of a
 * flag code.
 */
#include "DbTableStyle.h"

#include <utility>

OD_DB_DEFINE_MEMBERS(OdDbTableStyle, OdDbObject)

int OdDb::bitIndex(int code) {
  // Maps a single flag to an array index: 1 gives 0, 8 gives 3, 32 gives 5. A combined mask such
  // as 3, or zero, gives -1, which callers must test before indexing.
  for (int i = 0; i < 6; ++i)
    if (code == (1 << i)) return i;
  return -1;
}

void OdDbTableStyle::setName(const OdString& s) {
  writeValue("setName", m_name, s);
}
void OdDbTableStyle::setFlowDirection(OdDb::FlowDirection d) {
  writeEnum("setFlowDirection", m_flow, d, OdDb::kTtoB, OdDb::kBtoT);
}
void OdDbTableStyle::getCellStyles(OdArray<OdString>& names) const {
  OdArray<OdString> out(static_cast<unsigned>(m_cellStyles.size()));
  for (const auto& s : m_cellStyles) out.append(s.name);
  // Replaces what the caller passed in rather than adding to it.
  names = std::move(out);
}
void OdDbTableStyle::setCellStyles(const std::vector<OdDbTableCellStyle>& styles) {
  writeValue("setCellStyles", m_cellStyles, styles);
}

const OdDbTableCellStyle& OdDbTableStyle::style(const OdString& name) const {
  for (const auto& s : m_cellStyles)
    if (s.name == name) return s;
  // An unknown name yields this shared default, so the returned reference stays valid after the
  // call.
  static const OdDbTableCellStyle kDefaults;
  return kDefaults;
}

double OdDbTableStyle::margin(OdDb::CellMargin code, const OdString& cellStyle) const {
  int i = OdDb::bitIndex(code);
  return i < 0 ? 0.0 : style(cellStyle).margins[i];
}
OdCmColor OdDbTableStyle::gridColor(OdDb::GridLineType line, const OdString& cellStyle) const {
  int i = OdDb::bitIndex(line);
  return i < 0 ? OdCmColor(OdCmEntityColor::kByBlock) : style(cellStyle).gridColors[i];
}
OdDb::LineWeight OdDbTableStyle::gridLineWeight(OdDb::GridLineType line, const OdString& cellStyle) const {
  int i = OdDb::bitIndex(line);
  return i < 0 ? OdDb::kLnWtByBlock : style(cellStyle).gridLineWeights[i];
}

const OdString& OdDbTableStyle::cellStyleOfRowType(OdDb::RowType rowType) {
  static const OdString kTitle(L"_TITLE"), kHeader(L"_HEADER"), kData(L"_DATA");
  // Row types other than title and header fall back to the data style.
  return rowType == OdDb::kTitleRow ? kTitle : rowType == OdDb::kHeaderRow ? kHeader : kData;
}
OdString OdDbTableStyle::format(OdDb::RowType rowType) const {
  return style(cellStyleOfRowType(rowType)).format;
}
void OdDbTableStyle::getDataType(OdValue::DataType& dataType, OdValue::UnitType& unitType,
                                 OdDb::RowType rowType) const {
  const OdDbTableCellStyle& s = style(cellStyleOfRowType(rowType));
  dataType = static_cast<OdValue::DataType>(s.dataType);
  unitType = static_cast<OdValue::UnitType>(s.unitType);
}
