// The baselines of tables, table styles and the cells in edit of a table.
#include "Baselines.h"
#include "DbDictionary.h"
#include "DbLinetypeTableRecord.h"
#include "DbSymbolTable.h"
#include "DbTable.h"
#include "DbTableStyle.h"
#include "DbTextStyleTableRecord.h"
#include "VnTableUtils.h"

namespace vnbench {

namespace {

// A table's values outside cell editing: the drawing's table styles listed from their dictionary, the two
// directions, the sizes, the insertion point in the working plane.
void baselineTable(OdDbObject* o) {
  OdDbTablePtr t = OdDbTable::cast(o);
  WorkingPlaneConverter wp(t->database());
  readCommon(t.get());
  CVnVariantCollection styles;
  // The argument false asks for the dictionary without creating it, so reading does not change the
  // drawing. When there is none, the cast below gives null and the list stays empty, but is still
  // built into a variant.
  OdDbObjectPtr dictObject = t->database()->getTableStyleDictionaryId(false).openObject();
  if (OdDbDictionaryPtr dict = OdDbDictionary::cast(dictObject.get()))
    for (unsigned i = 0; i < dict->numEntries(); ++i) {
      // Opening the style is needed for its name; the id comes from the dictionary and becomes the
      // tag, so an entry identifies its style even if two names were equal. Objects that are not
      // table styles are left out.
      OdDbObjectPtr styleObject = dict->idAt(i).openObject();
      OdDbTableStylePtr style = OdDbTableStyle::cast(styleObject.get());
      if (!style.isNull()) styles.Add(CVnVariant(CVnString(style->getName())), CVnVariant(dict->idAt(i)));
    }
  benchmark::DoNotOptimize(CVnVariant(styles));
  CVnVariantCollection direction;
  direction.Add(CVnVariant(CVnString(L"Down")), CVnVariant(1));
  direction.Add(CVnVariant(CVnString(L"Up")), CVnVariant(0));
  // SetCurrentIndex takes a position, not a tag, and here the two run opposite: Down is at
  // position 0 with tag 1. Top to bottom therefore selects 0, and any other direction selects Up
  // at 1.
  direction.SetCurrentIndex(t->flowDirection() == OdDb::kTtoB ? 0 : 1);
  benchmark::DoNotOptimize(CVnVariant(direction));
  for (int v : {int(t->numRows()), int(t->numColumns())}) benchmark::DoNotOptimize(CVnVariant(v));
  for (double v : {t->width(), t->height()}) benchmark::DoNotOptimize(CVnVariant(v, true));
  readPoint3(t->position(), wp);
  // The value is the id of the table itself, not of its style.
  benchmark::DoNotOptimize(CVnVariant(t->objectId()));
}

// A table style's cell styles, each setting read once into the lists the palette shows, tagged by the cell
// style; the text style's name through its record.
void baselineTableStyle(OdDbObject* o) {
  OdDbTableStylePtr s = OdDbTableStyle::cast(o);
  OdArray<OdString> names;
  // Fetches the names first, since the settings below are asked for by cell style name. A table
  // style without cell styles leaves the nine lists empty.
  s->getCellStyles(names);
  CVnVariantCollection align, background, color, height, textStyle, horizontal, vertical, grid, weight;
  for (unsigned i = 0; i < names.size(); ++i) {
    const OdString& n = names[i];
    // The position of the cell style in names. Entries in different lists belong together by this
    // tag, not by their place: a list may skip a cell style or hold several entries for it.
    const CVnVariant tag(static_cast<int>(i));
    align.Add(CVnVariant(s->alignment(n)), tag);
    background.Add(CVnVariant(s->backgroundColor(n)), tag);
    color.Add(CVnVariant(s->color(n)), tag);
    height.Add(CVnVariant(s->textHeight(n), true), tag);
    horizontal.Add(CVnVariant(s->margin(OdDb::kCellMarginLeft, n), true), tag);
    vertical.Add(CVnVariant(s->margin(OdDb::kCellMarginTop, n), true), tag);
    // The table style gives only an id, so the record must be opened to get the name. If it does
    // not open, this cell style has no entry in textStyle and later entries move up, while their
    // tags stay right.
    OdDbObjectPtr record = s->textStyle(n).openObject();
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(record.get());
    if (!style.isNull()) textStyle.Add(CVnVariant(CVnString(style->getName())), tag);
    // Grid line types are single bits, so doubling visits 1, 2, 4, 8, 16 and 32. This gives six
    // entries per cell style under the same tag; three cell styles make 18 entries in grid and in
    // weight.
    for (int line = 1; line <= 32; line *= 2) {
      grid.Add(CVnVariant(s->gridColor(OdDb::GridLineType(line), n)), tag);
      weight.Add(CVnVariant(int(s->gridLineWeight(OdDb::GridLineType(line), n))), tag);
    }
  }
  // The loop goes over pointers because a braced list of the collections themselves would copy
  // them and add that cost to the measurement.
  for (const auto* c : {&align, &background, &color, &height, &textStyle, &horizontal, &vertical, &grid, &weight})
    benchmark::DoNotOptimize(CVnVariant(*c));
  CVnVariantCollection direction;
  direction.Add(CVnVariant(int(s->flowDirection())), CVnVariant(0));
  benchmark::DoNotOptimize(CVnVariant(direction));
  benchmark::DoNotOptimize(CVnVariant(CVnString(s->getName())));
}

// The cells in edit of a table, each value read from the cell as stored: no comparison of the cells, no data
// formats. The lists the rows show (alignments, the three cell styles, locks, the drawing's text styles, data
// types) built once, the last cell's entry current.
void baselineTableCells(OdDbObject* o) {
  OdDbTablePtr t = OdDbTable::cast(o);
  static const wchar_t* const kAlignments[] = {L"Top Left",    L"Top Center",    L"Top Right",
                                               L"Middle Left", L"Middle Center", L"Middle Right",
                                               L"Bottom Left", L"Bottom Center", L"Bottom Right"};
  static const wchar_t* const kTypes[] = {L"Angle", L"Currency",   L"Date",  L"Decimal number", L"General",
                                          L"Note",  L"Percentage", L"Point", L"Whole number"};
  CVnVariantCollection align, style, locking, textStyles, dataType;
  // Tags start at 1 to match the alignment values, from 1 for Top Left to 9 for Bottom Right, in
  // the order of the names. Changing that order would break the subtraction in the cell loop.
  for (int i = 0; i < 9; ++i) align.Add(CVnVariant(CVnString(kAlignments[i])), CVnVariant(i + 1));
  for (int i = 0; i < 9; ++i) dataType.Add(CVnVariant(CVnString(kTypes[i])), CVnVariant(i));
  // Doubles with each name, giving Data 1, Header 2 and Title 4, so the tags are separate bits.
  int tag = 1;
  for (const wchar_t* name : {L"Data", L"Header", L"Title"}) {
    style.Add(CVnVariant(CVnString(name)), CVnVariant(tag));
    tag *= 2;
  }
  // The last state combines the two before it: 1 for content and 16 for format make 17.
  const std::pair<const wchar_t*, int> kLocks[] = {
      {L"Unlocked", 0}, {L"Content Locked", 1}, {L"Format Locked", 16}, {L"Content and Format Locked", 17}};
  for (const auto& [name, state] : kLocks) locking.Add(CVnVariant(CVnString(name)), CVnVariant(state));
  OdDbObjectPtr tableObject = t->database()->getTextStyleTableId().openObject();
  // Text styles live in a symbol table, walked by iterator, unlike the table styles, which live in
  // a dictionary. If the table does not open, the list stays empty and the cells are still read.
  if (OdDbSymbolTablePtr table = OdDbSymbolTable::cast(tableObject.get()))
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
      OdDbObjectPtr record = it->getRecord();
      if (OdDbTextStyleTableRecordPtr s = OdDbTextStyleTableRecord::cast(record.get()))
        textStyles.Add(CVnVariant(CVnString(s->getName())), CVnVariant(s->objectId()));
    }
  // The cells come from a static function, not from the object passed in, so they must be set
  // beforehand and be valid rows and columns of this table. With no cells the loop does nothing,
  // but the lists are still built.
  for (const auto& [row, column] : CVnTableUtils::EditedCells()) {
    // Turns the value into a position: 5, Middle Center, becomes 4. Each cell overwrites the one
    // before, so the last decides; the other lists get no current entry.
    align.SetCurrentIndex(int(t->alignment(row, column)) - 1);
    benchmark::DoNotOptimize(CVnVariant(t->backgroundColor(row, column)));
    benchmark::DoNotOptimize(CVnVariant(CVnString(t->cellStyle(row, column))));
    // Height depends on the row alone and width on the column alone; they are read again for each
    // cell even when cells share a row or column. The 0 in the rotation call picks the cell's
    // first content.
    for (double v :
         {t->rowHeight(row), t->columnWidth(column), t->margin(row, column, OdDb::kCellMarginLeft),
          t->margin(row, column, OdDb::kCellMarginTop), t->textHeight(row, column), t->rotation(row, column, 0)})
      benchmark::DoNotOptimize(CVnVariant(v, true));
    benchmark::DoNotOptimize(CVnVariant(int(t->cellState(row, column))));
    // Only the four outer edges of the cell are asked for. Each edge costs opening a linetype
    // record as well, since the cell gives an id and the row needs a name.
    for (OdDb::GridLineType line : {OdDb::kHorzTop, OdDb::kHorzBottom, OdDb::kVertLeft, OdDb::kVertRight}) {
      benchmark::DoNotOptimize(CVnVariant(t->gridColor(row, column, line)));
      benchmark::DoNotOptimize(CVnVariant(int(t->gridLineWeight(row, column, line))));
      OdDbObjectPtr linetype = t->gridLinetype(row, column, line).openObject();
      if (OdDbLinetypeTableRecordPtr l = OdDbLinetypeTableRecord::cast(linetype.get()))
        benchmark::DoNotOptimize(CVnVariant(CVnString(l->getName())));
    }
    benchmark::DoNotOptimize(CVnVariant(CVnString(t->textString(row, column))));
    benchmark::DoNotOptimize(CVnVariant(t->contentColor(row, column)));
    benchmark::DoNotOptimize(CVnVariant(t->textStyle(row, column)));
    // These defaults remain for a cell without contents, where the type is not asked; the integer
    // built below is then that of kUnknown.
    OdValue::DataType type = OdValue::kUnknown;
    OdValue::UnitType unit = OdValue::kUnitless;
    if (t->numContents(row, column) > 0) t->getDataType(row, column, 0, type, unit);
    benchmark::DoNotOptimize(CVnVariant(int(type)));
    benchmark::DoNotOptimize(CVnVariant(int(t->cellType(row, column))));
  }
  // Comes after the loop because the variants must see the alignment index set by the last cell.
  // Built inside the loop, the lists would be converted once per cell.
  for (const auto* c : {&align, &style, &locking, &textStyles, &dataType}) benchmark::DoNotOptimize(CVnVariant(*c));
}

}  // namespace

// Two entries are keyed by class name. The cells in edit need the separate key kTableCells,
// because they are read from the same class as the whole table.
void addTablesBaselines(Baselines& all) {
  all.insert({
      {"OdDbTable", baselineTable},
      {"OdDbTableStyle", baselineTableStyle},
      {kTableCells, baselineTableCells},
  });
}

}  // namespace vnbench
