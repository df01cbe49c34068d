#pragma once
// Table styles, kept in the drawing's "ACAD_TABLESTYLE" dictionary: named cell styles, each with its alignment,
// colours, text, margins, grid lines and the format and data type of its row type.
#include <vector>

#include "CmColor.h"
#include "DbObject.h"
#include "OdValue.h"

namespace OdDb {
enum FlowDirection : int { kTtoB = 0, kBtoT = 1 };
// Bits: one grid line or margin each.
enum GridLineType : int {
  kInvalidGridLine = 0,
  kHorzTop = 1,
  kHorzInside = 2,
  kHorzBottom = 4,
  kVertLeft = 8,
  kVertInside = 16,
  kVertRight = 32
};
enum CellMargin : int {
  kCellMarginTop = 1,
  kCellMarginLeft = 2,
  kCellMarginBottom = 4,
  kCellMarginRight = 8,
  kCellMarginHorzSpacing = 16,
  kCellMarginVertSpacing = 32
};
enum RowType : int { kUnknownRow = 0, kDataRow = 1, kTitleRow = 2, kHeaderRow = 4 };
// The index 0..5 of a grid line or margin bit; -1 for anything else.
OD_SDK_API int bitIndex(int code);
}  // namespace OdDb

// The settings of one cell style.
struct OD_SDK_API OdDbTableCellStyle {
  OdString name;
  int alignment = 1;
  OdCmColor backgroundColor{OdCmEntityColor::kNone};
  OdCmColor color{OdCmEntityColor::kByBlock};
  double textHeight = 0.18;
  OdDbObjectId textStyle;
  double margins[6] = {0.06, 0.06, 0.06, 0.06, 0.0, 0.0};
  OdCmColor gridColors[6] = {OdCmColor(OdCmEntityColor::kByBlock), OdCmColor(OdCmEntityColor::kByBlock),
                             OdCmColor(OdCmEntityColor::kByBlock), OdCmColor(OdCmEntityColor::kByBlock),
                             OdCmColor(OdCmEntityColor::kByBlock), OdCmColor(OdCmEntityColor::kByBlock)};
  OdDb::LineWeight gridLineWeights[6] = {OdDb::kLnWtByBlock, OdDb::kLnWtByBlock, OdDb::kLnWtByBlock,
                                         OdDb::kLnWtByBlock, OdDb::kLnWtByBlock, OdDb::kLnWtByBlock};
  OdString format;
  int dataType = OdValue::kString;
  int unitType = OdValue::kUnitless;
};

class OD_SDK_API OdDbTableStyle : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbTableStyle);

 public:
  static OdSmartPtr<OdDbTableStyle> createObject() { return odCreateObject<OdDbTableStyle>(); }
  OdString getName() const { return m_name; }
  void setName(const OdString& s);
  OdDb::FlowDirection flowDirection() const { return m_flow; }
  void setFlowDirection(OdDb::FlowDirection d);

  // The names of the cell styles, in the style's order.
  void getCellStyles(OdArray<OdString>& names) const;
  const std::vector<OdDbTableCellStyle>& cellStyles() const { return m_cellStyles; }
  void setCellStyles(const std::vector<OdDbTableCellStyle>& styles);

  // A cell style's settings; a name that is none of them reads the defaults.
  int alignment(const OdString& cellStyle) const { return style(cellStyle).alignment; }
  OdCmColor backgroundColor(const OdString& cellStyle) const { return style(cellStyle).backgroundColor; }
  OdCmColor color(const OdString& cellStyle) const { return style(cellStyle).color; }
  double textHeight(const OdString& cellStyle) const { return style(cellStyle).textHeight; }
  OdDbObjectId textStyle(const OdString& cellStyle) const { return style(cellStyle).textStyle; }
  double margin(OdDb::CellMargin code, const OdString& cellStyle) const;
  OdCmColor gridColor(OdDb::GridLineType line, const OdString& cellStyle) const;
  OdDb::LineWeight gridLineWeight(OdDb::GridLineType line, const OdString& cellStyle) const;
  // The format and data type of a row type: those of its cell style ("_TITLE", "_HEADER", "_DATA").
  OdString format(OdDb::RowType rowType) const;
  void getDataType(OdValue::DataType& dataType, OdValue::UnitType& unitType, OdDb::RowType rowType) const;

  static const OdString& cellStyleOfRowType(OdDb::RowType rowType);

 private:
  const OdDbTableCellStyle& style(const OdString& name) const;
  OdString m_name;
  OdDb::FlowDirection m_flow = OdDb::kTtoB;
  std::vector<OdDbTableCellStyle> m_cellStyles;
};
using OdDbTableStylePtr = OdSmartPtr<OdDbTableStyle>;
