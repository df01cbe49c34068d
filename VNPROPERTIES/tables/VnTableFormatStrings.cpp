// Where a content's format string lives, read and written.
#include "DbField.h"
#include "DbTable.h"
#include "tables/VnTableFormat.h"

namespace {
// Only these two exact names select a special row type; a cell style with another name counts as a
// data row.
OdDb::RowType rowTypeOf(const OdDbTable* t, int row, int column) {
  const OdString style = t->cellStyle(row, column);
  return style == L"_TITLE" ? OdDb::kTitleRow : style == L"_HEADER" ? OdDb::kHeaderRow : OdDb::kDataRow;
}
// Null when the table's style does not open as a table style; both callers test for that before
// they use it.
OdDbTableStylePtr styleOf(const OdDbTable* t) {
  OdDbObjectPtr o = t->tableStyle().openObject(OdDb::kForRead);
  return OdDbTableStyle::cast(o.get());
}
}  // namespace

OdString GetCellFormatString(OdSmartPtr<OdDbTable> table, int row, int column, int content) {
  // Settled first because a cell without contents has no content type to switch on; the content
  // index plays no part here.
  if (table->numContents(row, column) == 0) {
    OdDbTableStylePtr style = styleOf(table.get());
    return style.isNull() ? OdString() : style->format(rowTypeOf(table.get(), row, column));
  }
  switch (table->contentType(row, column, content)) {
    case OdDb::kCellContentTypeValue:
      return table->dataFormat(row, column, content);
    case OdDb::kCellContentTypeField: {
      OdDbObjectPtr o = table->fieldId(row, column, content).openObject(OdDb::kForRead);
      OdDbFieldPtr field = OdDbField::cast(o.get());
      if (field.isNull()) return OdString();
      // Only the first child counts, and SetCellFormatString writes to the same one, so a format
      // that was set is the one read back.
      if (field->childCount() != 0) field = field->getChild(0, OdDb::kForRead);
      return field->getFormat();
    }
    default:
      return OdString();
  }
}

void SetCellFormatString(OdSmartPtr<OdDbTable> table, int row, int column, int content, const CVnString& format) {
  const OdString f = format.toOdString();
  // The -1 marks a cell without contents and keeps contentType from being asked about a content
  // that is not there.
  const int type = table->numContents(row, column) == 0 ? -1 : table->contentType(row, column, content);
  if (type == OdDb::kCellContentTypeField) {
    const OdDbObjectId id = table->fieldId(row, column, content);
    if (id.isNull()) return;
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    OdDbFieldPtr field = OdDbField::cast(o.get());
    if (field.isNull()) return;
    if (field->childCount() != 0) field = field->getChild(0, OdDb::kForWrite);
    field->setFormat(f);
    OdDbObjectIdArray fields;
    // The cell's own field is evaluated, not the child whose format changed, and the list holds no
    // other field of the drawing.
    fields.append(id);
    oddbEvaluateFields(table->database(), 255, nullptr, &fields, OdString(), 1, nullptr, nullptr);
    return;
  }
  if (table->isContentEditable(row, column)) {
    // An empty cell gets an empty value first, then the data and unit type that the table style
    // sets for its kind of row.
    if (type < 0) {
      table->setValue(row, column, OdValue());
      OdDbTableStylePtr style = styleOf(table.get());
      if (!style.isNull()) {
        OdValue::DataType dataType;
        OdValue::UnitType unitType;
        style->getDataType(dataType, unitType, rowTypeOf(table.get(), row, column));
        table->setCellType(row, column, OdDb::kTextCell);
        table->setDataType(row, column, content, dataType, unitType);
      }
    } else {
      // The format is set on a local value, so it reaches the cell only through the setValue
      // below.
      OdValue value = table->value(row, column, content);
      value.setFormat(f);
      table->setValue(row, column, content, value);
    }
  }
  // Counted again because the step above may have given an empty cell its first content: with
  // content 0, a count of 1 passes, while a count still at 0 writes nothing.
  if (table->isFormatEditable(row, column) && table->numContents(row, column) > content)
    table->setDataFormat(row, column, content, f);
}
