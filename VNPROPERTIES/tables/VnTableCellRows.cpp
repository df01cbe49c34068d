/*
 * Supplies the property rows for the table cells being edited: what each row shows, what a new
 * entry writes, and when the row is visible or locked. Getters walk selectedCells and feed one
 * reading per cell, border line or content into Values; helpers such as answer, choiceAnswer and
 * positionList then turn these into a shown value, or the varies text where they differ. Setters
 * check the entry first and write afterwards, mostly through writeFormatEditable, which passes
 * locked cells over. The row table ties getters, setters, lock tests and visibility tests
 * together, and vnEditsCells decides whether it applies to an object.
 */
#include "tables/VnTableCellRows.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cmath>
#include <utility>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbField.h"
#include "DbSymbolTable.h"
#include "DbTable.h"
#include "DbTextStyleTableRecord.h"
#include "VnModuleDynBlocks.h"
#include "VnTableUtils.h"
#include "VnUtils.h"
#include "module/VnBlockNames.h"
#include "module/VnJustify.h"
#include "tables/VnTableFormat.h"
#include "tables/VnTablePE.h"

namespace {
using T = OdDbTable;
using Utils = CVnTableUtils;

// ---- The cell convention: the selection, one value per cell (or content), the varies text where they differ.

struct Cell {
  int row, column;
};

// Each range from GetSelectedCells is represented by its top left cell; code that needs the whole
// merged block widens the cell again with blockOf. The order of the ranges matters too, because
// Values::last() reports the cell read last. The selection is worked out anew on each call, so two
// calls within one edit give the same cells only if the edit range has not moved between them.
std::vector<Cell> selectedCells(T* t) {
  CVnCellRange edit;
  Utils::GetEditCells(t->objectId(), edit);
  QVector<CVnCellRange> ranges;
  // Every getter asks: one allocation, not one per growth.
  ranges.reserve(static_cast<int>(Utils::EditedCells().size()));
  Utils::GetSelectedCells(OdDbTablePtr(t), edit, ranges);
  std::vector<Cell> cells;
  cells.reserve(static_cast<size_t>(ranges.size()));
  for (const CVnCellRange& r : ranges) cells.push_back({r.topRow, r.leftColumn});
  return cells;
}

// Both the text shown for differing values and the text isMixedEntry looks for come from here, so
// that an entry sent back unchanged is recognised.
const CVnString& variesText() {
  return vnTr("CVnVariant", CVnVariant::varies);
}
// The mixed entry of a list sent back: it names no value to write.
bool isMixedEntry(const CVnVariant& v) {
  // The text is compared and not the tag, because the lists give their mixed entry different tags:
  // 0, -1, -2 or an empty variant. A tag of 0 is also that of a real choice in some lists.
  return v.GetType() == CVnVariant::kCollectionElement &&
         v.GetCollectionElement().GetValue().GetString() == variesText();
}

// Exact comparison: a NaN differs from every value, itself included.
template <class V>
bool sameValue(const V& a, const V& b) {
  return a == b;
}

// The values read from the selection: the first, the last, and whether one differs from the first.
template <class V>
class Values {
 public:
  // Comparing with the first value alone is enough: if none differs from it, none differs from
  // another. Once set, m_mixed stays set, so 2, 3, 2 is mixed although first and last agree. A
  // single NaN is not mixed, since the first value is compared with nothing, but two are.
  void add(const V& v) {
    if (!m_any) {
      m_first = v;
      m_any = true;
    } else if (!m_mixed && !sameValue(v, m_first)) {
      m_mixed = true;
    }
    m_last = v;
  }
  bool any() const { return m_any; }
  bool mixed() const { return m_mixed; }
  const V& last() const { return m_last; }

 private:
  V m_first{}, m_last{};
  bool m_any = false, m_mixed = false;
};

// One value: the varies text where the cells differ, none when nothing was read.
template <class V, class F>
CVnVariant answer(const Values<V>& values, F shape, const CVnVariant& none = CVnVariant()) {
  // The mixed test has to come first, because last() still returns a value then, namely that of
  // the last cell. The none value stands for a selection in which nothing was read, for example
  // the text colour of cells that hold blocks alone.
  if (values.mixed()) return CVnVariant(variesText());
  return values.any() ? shape(values.last()) : none;
}
CVnVariant distance(double d) {
  return CVnVariant(d, true);
}
// Only reading goes through vnPositiveAngle. setTextRotation and setBlockRotation store the number
// as entered, so the angle shown may differ from the one stored.
CVnVariant angle(double a) {
  return CVnVariant(vnPositiveAngle(a), true);
}

// A list with the mixed entry appended and current.
CVnVariant withMixedLast(const CVnVariant& list, const CVnVariant& tag) {
  // Works on its own copy, so the list passed in stays as it was. The index is taken after Add: a
  // list of three choices gets the mixed entry at position 3, and 4 - 1 makes it current.
  CVnVariantCollection c = list.GetCollection();
  c.Add(CVnVariant(variesText()), tag);
  c.SetCurrentIndex(c.GetCount() - 1);
  return CVnVariant(std::move(c));
}
// A list of choices whose current entry is that of the value read; the mixed entry last where they differ.
CVnVariant choiceAnswer(const VnChoiceList& list, const Values<int>& values, int mixedTag = 0) {
  // With nothing read, the first entry of the list becomes current, so a list given here must have
  // at least one entry. Where the cells differ, the list is first built around the last cell's
  // value and the mixed entry then takes over as the current one.
  CVnVariant shown = vnChoiceList(list, values.any() ? values.last() : list.entries[0].tag);
  return values.mixed() ? withMixedLast(shown, CVnVariant(mixedTag)) : shown;
}

// The writing frame: the table's own class and nothing else is asked; a table not open for write raises the
// SDK's error at the first write.
template <class F>
int cellSet(OdDbObject* o, F write) {
  // A null object or one of another class is refused before write runs, so the functions passed in
  // may use the table without testing it again.
  T* t = o && o->isKindOf(T::desc()) ? static_cast<T*>(o) : nullptr;
  return t ? write(t) : kVnSetRefused;
}
// A double, or a text holding a finite number.
bool takeNumber(const CVnVariant& v, double& out) {
  bool ok = v.GetType() == CVnVariant::kDouble;
  if (ok) out = v.GetDouble();
  if (v.GetType() == CVnVariant::kString) out = v.GetString().toQString().toDouble(&ok);
  return ok && std::isfinite(out);
}
// Used for sizes and scales, where zero has no use. The order of the two tests matters, as out
// holds a valid number only after takeNumber has succeeded.
bool takePositive(const CVnVariant& v, double& out) {
  return takeNumber(v, out) && out > 0.0;
}

// The merged block of a cell, or the cell alone.
struct Block {
  int minRow, maxRow, minColumn, maxColumn;
};
// The bounds start as the cell itself and isMergedCell can widen them through the pointers. All
// four are inclusive, so a block over rows 2 to 4 has maxRow - minRow + 1 = 3 rows, and loops over
// it must run up to and including the maximum.
Block blockOf(const T* t, Cell c) {
  Block b{c.row, c.row, c.column, c.column};
  t->isMergedCell(c.row, c.column, &b.minRow, &b.maxRow, &b.minColumn, &b.maxColumn);
  return b;
}

// Contents of the kinds a row reads: a value or a field (text), a block.
bool isText(const T* t, Cell c, int k) {
  int type = t->contentType(c.row, c.column, k);
  return type == OdDb::kCellContentTypeValue || type == OdDb::kCellContentTypeField;
}
bool isBlock(const T* t, Cell c, int k) {
  return t->contentType(c.row, c.column, k) == OdDb::kCellContentTypeBlock;
}
// Calls f(k) for each text content, or f(-1) once for a cell without contents.
template <class F>
void forTextContents(const T* t, Cell c, F f) {
  // A cell holding a block, a text and a block gives f(1) alone, and one holding only blocks gives
  // no call at all. The -1 is a marker and not an index: callers must branch on it before passing
  // k to the table. The count is read once, so f must not change the number of contents.
  int n = t->numContents(c.row, c.column);
  if (n == 0) f(-1);
  for (int k = 0; k < n; ++k)
    if (isText(t, c, k)) f(k);
}
template <class F>
void forBlockContents(const T* t, Cell c, F f) {
  // Unlike the text walk, a cell without contents gives no call here, so block setters leave empty
  // cells alone and block getters have to supply a value of their own for them.
  int n = t->numContents(c.row, c.column);
  for (int k = 0; k < n; ++k)
    if (isBlock(t, c, k)) f(k);
}

// One cell that can change is enough to answer true. An empty selection answers false, which makes
// the rows using formatLocked read-only.
bool anyFormatEditable(OdDbObject* o) {
  auto* t = static_cast<T*>(o);
  for (Cell c : selectedCells(t))
    if (t->isFormatEditable(c.row, c.column)) return true;
  return false;
}
// Read-only exactly when no selected cell's format can change; a mixed selection stays writable and its writes
// pass the locked cells over.
bool formatLocked(OdDbObject* o, CVnPropertyDescription*) {
  return !anyFormatEditable(o);
}
// The same rule as formatLocked, but for the content lock: one editable cell keeps the Data row
// writable, and forDataContents then skips the locked ones. With no cell selected the row is
// read-only.
bool contentLocked(OdDbObject* o, CVnPropertyDescription*) {
  auto* t = static_cast<T*>(o);
  for (Cell c : selectedCells(t))
    if (t->isContentEditable(c.row, c.column)) return false;
  return true;
}

// ---- Cell

const VnChoice kStyleEntries[] = {{"Data", 1}, {"Header", 2}, {"Title", 4}};
const VnChoiceList kStyle = vnChoices(kStyleEntries);
// Runs parallel to kStyleEntries: getCellStyle and setCellStyle use one index for both arrays and
// count to 3. A style added to one array must be added to the other at the same place, and both
// loops extended.
const wchar_t* const kStyleNames[] = {L"_DATA", L"_HEADER", L"_TITLE"};
const VnChoice kLockingEntries[] = {
    {"Unlocked", 0}, {"Content Locked", 1}, {"Format Locked", 16}, {"Content and Format Locked", 17}};
// The tags are the bits of the cell state themselves, which is why the combined entry is 1 + 16 =
// 17. setCellState casts a chosen tag straight to the state, so the tags cannot be renumbered.
const VnChoiceList kLocking = vnChoices(kLockingEntries);

CVnVariant getAlign(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<int> v;
    for (Cell c : selectedCells(t)) v.add(t->alignment(c.row, c.column));
    return choiceAnswer(kVnJustify, v);
  });
}
// Writes the value to every selected cell whose format can change.
template <class F>
int writeFormatEditable(T* t, F write) {
  // The list of cells is made once, before the first write, so the writes do not disturb the walk.
  // The result is kVnSetOk even if each cell was locked and nothing was written; for rows using
  // formatLocked that case is normally ruled out beforehand, as the row is then read-only.
  for (Cell c : selectedCells(t))
    if (t->isFormatEditable(c.row, c.column)) write(c);
  return kVnSetOk;
}
// A choice of the list, or the mixed entry, which changes nothing.
template <class F>
int setChoice(OdDbObject* o, const CVnVariant& v, const VnChoiceList& list, F write) {
  return cellSet(o, [&](T* t) -> int {
    // This test must stay ahead of the tag test. choiceAnswer gives the mixed entry the tag 0, and
    // in the Locking list 0 is also "Unlocked": without this line, confirming the varies entry
    // would unlock the whole selection.
    if (isMixedEntry(v)) return kVnSetOk;
    int tag = 0;
    if (!vnChosenTag(v, tag) || !list.holds(tag)) return kVnSetRefused;
    return write(t, tag);
  });
}
int setAlign(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setChoice(o, v, kVnJustify, [](T* t, int tag) {
    // The cast needs no range check of its own, because setChoice has let through only tags that
    // kVnJustify holds.
    return writeFormatEditable(t, [&](Cell c) { t->setAlignment(c.row, c.column, OdDb::CellAlignment(tag)); });
  });
}

CVnVariant getBackgroundColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<OdCmColor> v;
    for (Cell c : selectedCells(t)) v.add(t->backgroundColor(c.row, c.column));
    return answer(
        v, [](const OdCmColor& color) { return CVnVariant(color); }, CVnVariant(OdCmColor()));
  });
}
int setBackgroundColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    // Differing cells show the varies text, which is not a colour, so sending it back is refused
    // before a cell is touched.
    if (v.GetType() != CVnVariant::kColor) return kVnSetRefused;
    return writeFormatEditable(t, [&](Cell c) { t->setBackgroundColor(c.row, c.column, v.GetColor()); });
  });
}

// "_DATA", "_HEADER", "_TITLE" by the text after the first character, in any case.
CVnVariant getCellStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<OdString> v;
    for (Cell c : selectedCells(t)) v.add(t->cellStyle(c.row, c.column));
    // A style name that matches none of the three, or an empty selection, leaves the first entry,
    // "Data", current. A match needs the key to equal the name without its first character:
    // "_HEADER" becomes "HEADER" and finds "Header" at index 1.
    int current = 0;
    QString rest = v.any() ? QString::fromStdWString(v.last().str()).mid(1) : QString();
    for (int i = 0; i < 3; ++i)
      if (rest.compare(QString::fromUtf8(kStyleEntries[i].key), Qt::CaseInsensitive) == 0) current = i;
    // current is a position from 0 to 2 and not one of the tags 1, 2 and 4, hence vnChoiceListAt
    // here where other lists use vnChoiceList with a tag.
    CVnVariant list = vnChoiceListAt(kStyle, current);
    return v.mixed() ? withMixedLast(list, CVnVariant(0)) : list;
  });
}
// The chosen text names the cell style; a text of none of the three is refused.
int setCellStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    if (v.GetType() != CVnVariant::kCollectionElement) return kVnSetRefused;
    if (isMixedEntry(v)) return kVnSetOk;
    const CVnString text = v.GetCollectionElement().GetValue().GetString();
    // The comparison is with the translated text, as that is what the list shows, while the name
    // written is the fixed one: the translation of "Title" is found at index 2 and writes
    // L"_TITLE" in any language.
    for (int i = 0; i < 3; ++i)
      if (text == vnTr("property_values", kStyleEntries[i].key))
        return writeFormatEditable(t, [&](Cell c) { t->setCellStyle(c.row, c.column, kStyleNames[i]); });
    return kVnSetRefused;
  });
}

// A merged cell counts with its whole block: rows of 5, 5 and 10 show as 20. setCellHeight is the
// counterpart that divides an entered height over the same rows.
double heightOf(const T* t, Cell c) {
  Block b = blockOf(t, c);
  double h = 0.0;
  for (int r = b.minRow; r <= b.maxRow; ++r) h += t->rowHeight(r);
  return h;
}
double widthOf(const T* t, Cell c) {
  Block b = blockOf(t, c);
  double w = 0.0;
  for (int k = b.minColumn; k <= b.maxColumn; ++k) w += t->columnWidth(k);
  return w;
}
CVnVariant getCellHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<double> v;
    for (Cell c : selectedCells(t)) v.add(heightOf(t, c));
    return answer(v, distance);
  });
}
CVnVariant getCellWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<double> v;
    for (Cell c : selectedCells(t)) v.add(widthOf(t, c));
    return answer(v, distance);
  });
}
// A merged block shares the size among its rows or columns, whatever else is selected; locks do not hold sizes.
int setCellHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    double h = 0.0;
    if (!takePositive(v, h)) return vnRefuse(&kVnInvalidInput);
    for (Cell c : selectedCells(t)) {
      Block b = blockOf(t, c);
      // An even split: 30 entered for a block over rows 2 to 4 gives each row 30 / (4 - 2 + 1) =
      // 10, whatever their heights were before. A row belongs to the whole table, so cells beside
      // the selection change with it, and where two selected cells share a row the later one's
      // share stands.
      for (int r = b.minRow; r <= b.maxRow; ++r) t->setRowHeight(r, h / (b.maxRow - b.minRow + 1));
    }
    return kVnSetOk;
  });
}
int setCellWidth(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    double w = 0.0;
    if (!takePositive(v, w)) return vnRefuse(&kVnInvalidInput);
    for (Cell c : selectedCells(t)) {
      Block b = blockOf(t, c);
      // Columns are treated as setCellHeight treats rows: a width of 12 over a block of three
      // columns sets each to 4, and the whole column follows, not just the selected cell.
      for (int k = b.minColumn; k <= b.maxColumn; ++k) t->setColumnWidth(k, w / (b.maxColumn - b.minColumn + 1));
    }
    return kVnSetOk;
  });
}

// The margin is a template argument and not a parameter, because the row table holds plain
// function pointers with a fixed signature; each margin thus gets a getter of its own.
template <OdDb::CellMargin M>
CVnVariant getMargin(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<double> v;
    for (Cell c : selectedCells(t)) v.add(t->margin(c.row, c.column, M));
    return answer(v, distance);
  });
}
// A left margin that no longer fits widens the column by the margins' growth.
int setMarginHorizontal(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    double m = 0.0;
    if (!takeNumber(v, m)) return kVnSetRefused;
    return writeFormatEditable(t, [&](Cell c) {
      // The old margin has to be read before setMargin replaces it. With a width of 10, an old
      // margin of 1 and a new one of 6, 12 exceeds 10 and the column becomes 10 + 2 * 5 = 20,
      // which keeps the 8 units between the margins. A second selected cell in that column then
      // finds a width of 20, so it fits and the column is not widened again.
      const double old = t->margin(c.row, c.column, OdDb::kCellMarginLeft), w = t->columnWidth(c.column);
      if (2.0 * m > w) t->setColumnWidth(c.column, w + 2.0 * (m - old));
      t->setMargin(c.row, c.column, OdDb::kCellMarginLeft, m);
    });
  });
}
int setMarginVertical(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    double m = 0.0;
    if (!takeNumber(v, m)) return kVnSetRefused;
    return writeFormatEditable(t, [&](Cell c) { t->setMargin(c.row, c.column, OdDb::kCellMarginTop, m); });
  });
}

// The bit of value 4 is not shown; a write replaces the whole state.
CVnVariant getCellState(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<int> v;
    // The mask is applied before the values are compared, so cells that differ in this bit alone
    // do not read as mixed. A state of 5 shows as 1, "Content Locked".
    for (Cell c : selectedCells(t)) v.add(t->cellState(c.row, c.column) & ~4);
    return choiceAnswer(kLocking, v);
  });
}
// Goes to every selected cell and not through writeFormatEditable, which would pass over a
// format-locked cell and so leave no way to unlock it from this row. The row is writable for the
// same reason.
int setCellState(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setChoice(o, v, kLocking, [](T* t, int tag) {
    for (Cell c : selectedCells(t)) t->setCellState(c.row, c.column, OdDb::CellState(tag));
    return kVnSetOk;
  });
}

// ---- Borders: the outer grid lines of each selected cell, or of every cell of its merged block.

const OdDb::GridLineType kOuterLines[] = {OdDb::kHorzTop, OdDb::kHorzBottom, OdDb::kVertLeft, OdDb::kVertRight};

// Each cell of a block contributes its four lines, so a block of 2 by 3 cells gives 24 readings,
// the lines inside the block among them. One line that differs makes the whole row read as mixed.
template <class V, class F>
Values<V> borderValues(T* t, F read) {
  Values<V> v;
  for (Cell c : selectedCells(t)) {
    Block b = blockOf(t, c);
    for (int r = b.minRow; r <= b.maxRow; ++r)
      for (int k = b.minColumn; k <= b.maxColumn; ++k)
        for (OdDb::GridLineType line : kOuterLines) v.add(read(r, k, line));
  }
  return v;
}
CVnVariant getBorderColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    auto v = borderValues<OdCmColor>(t, [t](int r, int k, OdDb::GridLineType l) { return t->gridColor(r, k, l); });
    return answer(v, [](const OdCmColor& c) { return CVnVariant(c); });
  });
}
CVnVariant getBorderWeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    auto v = borderValues<int>(t, [t](int r, int k, OdDb::GridLineType l) { return int(t->gridLineWeight(r, k, l)); });
    return answer(v, [](int w) { return CVnVariant(toString(OdDb::LineWeight(w))); });
  });
}
CVnVariant getBorderLinetype(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    auto v = borderValues<CVnString>(
        t, [t](int r, int k, OdDb::GridLineType l) { return Utils::GetLineTypeString(t->gridLinetype(r, k, l)); });
    // The readings are compared by their own names, and an empty name is replaced by the ByBlock
    // text only when the answer is shaped. With no readings the default empty variant is returned.
    return answer(
        v, [](const CVnString& name) { return CVnVariant(name.isEmpty() ? vnTr("CVnTablePE", "ByBlock") : name); });
  });
}
// The borders are changed in the host's cell-format command.
int setBorders(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  // The incoming value is ignored: the three border rows share this setter and serve as a button.
  // The command gets the edit range as a whole and not the cells of selectedCells. kVnSetOk says
  // that the command was started, not that a border changed.
  return cellSet(o, [](T* t) {
    CVnCellRange edit;
    Utils::GetEditCells(t->objectId(), edit);
    OdDbObjectId id = t->objectId();
    Utils::executeTableCellFormat(id, edit);
    return kVnSetOk;
  });
}

// ---- Text

CVnVariant getCellData(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    OdDbTablePtr table(t);
    Values<CVnString> v;
    CVnString unused;
    for (Cell c : selectedCells(t)) {
      // Each text content counts as a value of its own, so a single cell with two different texts
      // already shows as varies. Block contents add nothing. A cell without contents adds its text
      // string, so that an empty cell next to a filled one is seen as different.
      int n = t->numContents(c.row, c.column);
      if (n == 0) v.add(CVnString(t->textString(c.row, c.column)));
      for (int k = 0; k < n; ++k) {
        int type = t->contentType(c.row, c.column, k);
        if (type == OdDb::kCellContentTypeField) {
          OdDbObjectPtr field = t->fieldId(c.row, c.column, k).openObject(OdDb::kForRead);
          OdDbFieldPtr f = OdDbField::cast(field.get());
          // A field that cannot be opened adds no value at all, not an empty text, so it cannot
          // make the selection mixed by itself.
          if (f.isNull()) continue;
          CVnString text = Utils::GetExpressionWithoutFormatting(CVnString(f->getValue()), unused, false);
          // A field whose stripped text is exactly "####" counts as empty, and so compares equal
          // to a cell without text.
          v.add(text == CVnString(L"####") ? CVnString() : text);
        } else if (type == OdDb::kCellContentTypeValue) {
          CVnString shown = Utils::GetTextStringFromValue(table, c.row, c.column, k, OdValue::FormatOption(8));
          v.add(Utils::GetExpressionWithoutFormatting(shown, unused, false));
        }
      }
    }
    return answer(
        v, [](const CVnString& s) { return CVnVariant(s); }, CVnVariant(CVnString()));
  });
}

// Values of the text contents of each cell, or of a cell without contents.
template <class V, class Content, class Own>
Values<V> textValues(T* t, Content content, Own own) {
  // The two functions are needed because a cell without contents has no content index to ask for:
  // own uses the table's call for the cell as a whole. writeText makes the same distinction, so a
  // setter writes at the places its getter read.
  Values<V> v;
  for (Cell c : selectedCells(t)) forTextContents(t, c, [&](int k) { v.add(k < 0 ? own(c) : content(c, k)); });
  return v;
}
CVnVariant getTextColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    auto v = textValues<OdCmColor>(
        t, [t](Cell c, int k) { return t->contentColor(c.row, c.column, k); },
        [t](Cell c) { return t->contentColor(c.row, c.column); });
    return answer(
        v, [](const OdCmColor& c) { return CVnVariant(c); }, CVnVariant(OdCmColor()));
  });
}
CVnVariant getTextHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    auto v = textValues<double>(
        t, [t](Cell c, int k) { return t->textHeight(c.row, c.column, k); },
        [t](Cell c) { return t->textHeight(c.row, c.column); });
    return answer(v, distance, distance(0.0));
  });
}
CVnVariant getTextRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    // For a rotation the cell without contents is read at content 0, and setTextRotation writes it
    // there too; the two must keep to the same index.
    auto v = textValues<double>(
        t, [t](Cell c, int k) { return t->rotation(c.row, c.column, k); },
        [t](Cell c) { return t->rotation(c.row, c.column, 0); });
    return answer(v, angle, distance(0.0));
  });
}
// The drawing's text styles in table order, the cells' own current; the mixed entry last.
CVnVariant getTextStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    auto v = textValues<OdDbObjectId>(
        t, [t](Cell c, int k) { return t->textStyle(c.row, c.column, k); },
        [t](Cell c) { return t->textStyle(c.row, c.column); });
    CVnVariantCollection list;
    OdDbDatabase* db = t->database();
    // A table that is not in a database has no style table. The null pointer then passes through
    // the cast, styles is null, and the list comes back empty.
    OdDbObjectPtr tableObject = db ? db->getTextStyleTableId().openObject(OdDb::kForRead) : OdDbObjectPtr();
    OdDbSymbolTablePtr styles = OdDbSymbolTable::cast(tableObject.get());
    if (!styles.isNull())
      for (OdDbSymbolTableIteratorPtr it = styles->newIterator(); !it->done(); it->step()) {
        OdDbObjectPtr record = it->getRecord();
        OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(record.get());
        if (style.isNull()) continue;
        // The index is set before the entry is added, when the count equals the position the entry
        // is about to get: with two styles already listed, the third becomes current at index 2.
        if (v.any() && style->objectId() == v.last()) list.SetCurrentIndex(list.GetCount());
        list.Add(CVnVariant(CVnString(style->getName())), CVnVariant(style->objectId()));
      }
    CVnVariant shown(list);
    return v.mixed() ? withMixedLast(shown, CVnVariant(0)) : shown;
  });
}

// Writes to each text content, or to a cell without contents, of every selected cell whose format can change.
template <class Content, class Own>
int writeText(T* t, Content content, Own own) {
  return writeFormatEditable(t, [&](Cell c) { forTextContents(t, c, [&](int k) { k < 0 ? own(c) : content(c, k); }); });
}
int setTextColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    if (v.GetType() != CVnVariant::kColor) return kVnSetRefused;
    const OdCmColor color = v.GetColor();
    return writeText(
        t, [&](Cell c, int k) { t->setContentColor(c.row, c.column, k, color); },
        [&](Cell c) { t->setContentColor(c.row, c.column, color); });
  });
}
// Only a text style of the drawing is written; the mixed entry changes nothing.
int setTextStyle(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    if (v.GetType() != CVnVariant::kCollectionElement) return kVnSetRefused;
    // Comes before the tag is read as an object id, because the mixed entry carries the number 0
    // as its tag and names no style.
    if (isMixedEntry(v)) return kVnSetOk;
    const OdDbObjectId id = v.GetCollectionElement().GetTag().GetObjectId();
    OdDbObjectPtr record = id.openObject(OdDb::kForRead);
    // The id comes from the entry, so it is checked to lead to a text style record before the
    // first cell is written; a refusal leaves the table unchanged.
    if (!record || !record->isKindOf(OdDbTextStyleTableRecord::desc())) return kVnSetRefused;
    return writeText(
        t, [&](Cell c, int k) { t->setTextStyle(c.row, c.column, k, id); },
        [&](Cell c) { t->setTextStyle(c.row, c.column, id); });
  });
}
int setTextHeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    double h = 0.0;
    if (!takePositive(v, h)) return vnRefuse(&kVnInvalidInput);
    return writeText(
        t, [&](Cell c, int k) { t->setTextHeight(c.row, c.column, k, h); },
        [&](Cell c) { t->setTextHeight(c.row, c.column, h); });
  });
}
// Stored as given, not brought into a range.
int setTextRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    double a = 0.0;
    if (!takeNumber(v, a)) return kVnSetRefused;
    return writeText(
        t, [&](Cell c, int k) { t->setRotation(c.row, c.column, k, a); },
        [&](Cell c) { t->setRotation(c.row, c.column, 0, a); });
  });
}

// Writes a text into a cell and puts back what the cell overrides of its style.
void applyOverrideValues(T* t, Cell c, const OdString& text) {
  OdArray<unsigned> codes;
  // Codes and values are all read before setTextString, which may alter them. Afterwards only the
  // properties whose codes were listed are set again: setting the others as well would turn what
  // the cell inherits from its style into overrides of its own. A code without a case below is not
  // restored.
  t->cellStyleOverrides(c.row, c.column, codes);
  const OdDb::CellAlignment alignment = t->alignment(c.row, c.column);
  const OdCmColor background = t->backgroundColor(c.row, c.column), color = t->contentColor(c.row, c.column);
  const OdDbObjectId style = t->textStyle(c.row, c.column);
  const double height = t->textHeight(c.row, c.column);
  t->setTextString(c.row, c.column, text);
  for (unsigned code : codes) switch (code) {
      case 130:
        t->setAlignment(c.row, c.column, alignment);
        break;
      case 132:
        t->setBackgroundColor(c.row, c.column, background);
        break;
      case 133:
        t->setContentColor(c.row, c.column, color);
        break;
      case 134:
        t->setTextStyle(c.row, c.column, style);
        break;
      case 135:
        t->setTextHeight(c.row, c.column, height);
        break;
      default:
        break;
    }
}

// Where an entry would change a content's data type, and so asks the user first.
bool changesDataType(const OdDbTablePtr& table, Cell c, int content, const CVnString& text) {
  // The editor takes an entry starting with "=" as a formula, which asks nothing.
  if (text.isEmpty() || text.str()[0] == L'=') return false;
  CVnString present, format;
  OdValue value, parsed;
  Utils::CellDataType type = Utils::kGeneral;
  bool flag = false;
  Utils::getTextCellInfo(table, c.row, c.column, content, present, value, format, type, flag);
  // An entry equal to the present text changes nothing, and General and Note contents take any
  // entry without a question, whatever type it could be read as.
  if (present == text || type == Utils::kGeneral || type == Utils::kNote) return false;
  const bool formatLocked = !table->isFormatEditable(c.row, c.column);
  // This is a trial run of the conversion that setCellContentData repeats when it writes. The
  // parsed value is dropped here and only the resulting type counts, so both places must pass the
  // same arguments for the question to match the write.
  return Utils::getCellDatatypeFromString(formatLocked, present, type, format, text, parsed) != type;
}

// Writes one entry into one content: as a formula, as an emptied content, or as a value of the data type the
// entry takes there.
void setCellContentData(const OdDbTablePtr& table, Cell c, int content, const CVnString& text) {
  // The formula attempt comes first: when it reports success the entry is dealt with, and neither
  // the emptying nor the value conversion below may run on it.
  if (Utils::SetFormula(table, c.row, c.column, text, nullptr)) return;
  if (text.isEmpty()) {
    // The content is deleted and made again at the same index, so that the walk in
    // forDataContents, which goes on with the next index, still finds the following contents where
    // they were.
    table->deleteContent(c.row, c.column, content);
    table->createContent(c.row, c.column, content);
    table->setTextString(c.row, c.column, OdString());
    return;
  }
  CVnString present, format;
  OdValue value, parsed;
  Utils::CellDataType type = Utils::kGeneral;
  bool flag = false;
  Utils::getTextCellInfo(table, c.row, c.column, content, present, value, format, type, flag);
  if (present == text) return;
  const bool formatLocked = !table->isFormatEditable(c.row, c.column);
  Utils::CellDataType newType = Utils::getCellDatatypeFromString(formatLocked, present, type, format, text, parsed);
  Utils::CellOverrideData overrides;
  // The overrides are collected before the writes below and applied after the last of them, as a
  // new value, data type or format could otherwise replace them. An unchanged entry has already
  // returned, so it does not reach this point.
  Utils::GetCellOverrideValues(table, c.row, c.column, overrides);
  if (table->isContentEditable(c.row, c.column)) {
    // A content of another kind, such as a field, is replaced by a fresh one at the same index, so
    // that setValue works on a plain value.
    if (table->contentType(c.row, c.column, content) != OdDb::kCellContentTypeValue) {
      table->deleteContent(c.row, c.column, content);
      table->createContent(c.row, c.column, content);
    }
    table->setValue(c.row, c.column, content, parsed);
    OdValue::DataType dataType = OdValue::kUnknown;
    OdValue::UnitType unitType = OdValue::kUnitless;
    Utils::getDataAndUnitTypeFrom(newType, dataType, unitType);
    table->setDataType(c.row, c.column, content, dataType, unitType);
  }
  // The two locks act separately: a cell locked in format but not in content takes the new value
  // and keeps its format string. The same flag was passed to the conversion above, which therefore
  // knows that the format cannot follow.
  if (!formatLocked) table->setDataFormat(c.row, c.column, content, parsed.getFormat());
  Utils::ApplyCellOverrideValues(table, c.row, c.column, overrides);
}

// The contents an entry reaches: each text content of a cell whose content can change; content 0 of a cell
// without contents, once the entry is its text.
template <class F>
void forDataContents(T* t, const std::vector<Cell>& cells, F f) {
  for (Cell c : cells) {
    if (!t->isContentEditable(c.row, c.column)) continue;
    // The count is taken before f runs. For an empty cell f creates a content, but n is still 0,
    // so the loop does not visit that content a second time.
    int n = t->numContents(c.row, c.column);
    if (n == 0) f(c, 0, true);
    for (int k = 0; k < n; ++k)
      if (isText(t, c, k)) f(c, k, false);
  }
}

// The data-type question is settled before anything is written: asked at most once per edit, and a Cancel
// leaves every cell as it was.
int setCellData(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    // Anything but a text would empty the cells.
    if (v.GetType() != CVnVariant::kString) return kVnSetRefused;
    OdDbTablePtr table(t);
    // Both passes use this one list, so the cells the question was about are the cells that are
    // written.
    const std::vector<Cell> cells = selectedCells(t);
    const CVnString text = v.GetString();
    bool ask = false;
    // Cells without contents never raise the question, as they have no data type to change. Once
    // ask is true the remaining contents are not examined, which saves the conversion for each of
    // them.
    forDataContents(t, cells,
                    [&](Cell c, int k, bool empty) { ask = ask || (!empty && changesDataType(table, c, k, text)); });
    if (ask && GetVnSystemServices()->ShowMessageBox(
                   vnTr("errors",
                        "The specified value is invalid for defined data type in selected cells. \n"
                        "Press OK to change the data type."),
                   vnTr("errors", "Cell Data Type"), 1) == 2)
      return kVnSetRefused;
    forDataContents(t, cells, [&](Cell c, int k, bool empty) {
      // An empty cell has no content that setCellContentData could work on, so the text is put in
      // first, together with the cell's overrides. The call after it still runs, because an entry
      // that is a formula has to be set as one.
      if (empty) applyOverrideValues(t, c, text.toOdString());
      setCellContentData(table, c, k, text);
    });
    return kVnSetOk;
  });
}

// ---- Block and content

const VnChoice kLayoutEntries[] = {{"Flow", 1}, {"Stacked Horizontal", 2}, {"Stacked Vertical", 4}};
const VnChoiceList kLayout = vnChoices(kLayoutEntries);

CVnVariant getCellType(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<int> v;
    for (Cell c : selectedCells(t)) v.add(t->cellType(c.row, c.column));
    // Types 1 to 3 index the array at type - 1, so 2 shows as "Block". The range test guards the
    // array: any other type shows as an empty text.
    return answer(v, [](int type) {
      static const char* const kKinds[] = {"Text", "Block", "Multiple"};
      return CVnVariant(type >= 1 && type <= 3 ? vnTr("CVnTablePE", kKinds[type - 1]) : CVnString());
    });
  });
}

// When the id leads to no block record, the name passed in as before is returned unchanged, so
// such a content repeats the previous name and does not count as a different one.
CVnString blockName(const OdDbObjectId& id, const CVnString& before) {
  OdDbObjectPtr object = id.openObject(OdDb::kForRead);
  OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::cast(object.get());
  if (record.isNull()) return before;
  if (CVnModuleDynBlocks::instance()->DbDynBlockReference_wrapper()->IsDynamicBlock(id))
    return CVnUtils::GetDynBlockName(record);
  return CVnString(record->getName());
}
CVnVariant getBlockName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    // Each cell adds one name: that of its last block content, since every block content
    // overwrites current. A cell without a block content repeats the name of the cell before it,
    // or adds an empty text if it is the first.
    Values<CVnString> v;
    CVnString current;
    for (Cell c : selectedCells(t)) {
      forBlockContents(t, c, [&](int k) { current = blockName(t->blockTableRecordId(c.row, c.column, k), current); });
      v.add(current);
    }
    CVnVariantCollection list;
    const std::vector<CVnString> names = vnBlockNames(t->database());
    for (size_t i = 0; i < names.size(); ++i) {
      // If the current name is not among the drawing's block names, no entry is made current here.
      // Real tags start at 0, which leaves -1 free for the mixed entry.
      if (names[i] == current) list.SetCurrentIndex(static_cast<int>(i));
      list.Add(CVnVariant(names[i]), CVnVariant(static_cast<int>(i)));
    }
    return v.mixed() ? withMixedLast(CVnVariant(std::move(list)), CVnVariant(-1)) : CVnVariant(std::move(list));
  });
}
// Writes to each block content of every selected cell whose format can change.
template <class F>
int writeBlocks(T* t, F write) {
  return writeFormatEditable(t, [&](Cell c) { forBlockContents(t, c, [&](int k) { write(c, k); }); });
}
// Only a block of the drawing is written, fitted to the cell; the mixed entry changes nothing.
int setBlockName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    if (v.GetType() != CVnVariant::kCollectionElement) return kVnSetRefused;
    if (isMixedEntry(v)) return kVnSetOk;
    // The block is looked up by the name shown and not by the tag, which is only a position in the
    // list as it was when the row was read. A name the drawing does not have is refused before a
    // cell is changed.
    const OdDbObjectId id = vnBlockNamed(t->database(), v.GetCollectionElement().GetValue().GetString());
    if (id.isNull()) return kVnSetRefused;
    return writeBlocks(t, [&](Cell c, int k) { t->setBlockTableRecordId(c.row, c.column, k, id, true); });
  });
}

CVnVariant getBlockAutoFit(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<int> v;
    // Carried from cell to cell like the name in getBlockName: a cell without block contents
    // repeats the last answer, and "Yes" stands when no block is found. Of several blocks in one
    // cell the last decides.
    bool fitted = true;
    for (Cell c : selectedCells(t)) {
      forBlockContents(t, c, [&](int k) { fitted = t->isAutoScale(c.row, c.column, k); });
      v.add(fitted ? 1 : 0);
    }
    CVnVariant list = vnYesNoList(fitted);
    return v.mixed() ? withMixedLast(list, CVnVariant()) : list;
  });
}
int setBlockAutoFit(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setChoice(o, v, kVnYesNo, [](T* t, int tag) {
    return writeBlocks(t, [&](Cell c, int k) { t->setAutoScale(c.row, c.column, k, tag != 0); });
  });
}

// The cell's block scale or rotation, once for each block content.
template <class F>
Values<double> blockValues(T* t, F read) {
  // Scale and rotation are read per cell, so a cell with two blocks adds the same number twice,
  // which does not alter the answer. The inner loop matters for cells without blocks: they add
  // nothing and cannot make the row mixed.
  Values<double> v;
  for (Cell c : selectedCells(t)) forBlockContents(t, c, [&](int) { v.add(read(c)); });
  return v;
}
CVnVariant getBlockScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    auto v = blockValues(t, [t](Cell c) { return t->blockScale(c.row, c.column); });
    return answer(v, distance, distance(0.0));
  });
}
CVnVariant getBlockRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    auto v = blockValues(t, [t](Cell c) { return t->blockRotation(c.row, c.column); });
    return answer(v, angle, distance(0.0));
  });
}
int setBlockScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    double s = 0.0;
    if (!takePositive(v, s)) return vnRefuse(&kVnInvalidInput);
    return writeBlocks(t, [&](Cell c, int) { t->setBlockScale(c.row, c.column, s); });
  });
}
// Zero and above, written as given.
int setBlockRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    double a = 0.0;
    if (!takeNumber(v, a) || a < 0.0) return vnRefuse(&kVnInvalidInput);
    return writeBlocks(t, [&](Cell c, int) { t->setBlockRotation(c.row, c.column, a); });
  });
}
// Read-only while the last format-editable block content reached is fitted to its cell, and with none.
bool blockScaleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  auto* t = static_cast<T*>(o);
  bool fitted = true;
  for (Cell c : selectedCells(t))
    forBlockContents(t, c, [&](int k) {
      if (t->isFormatEditable(c.row, c.column)) fitted = t->isAutoScale(c.row, c.column, k);
    });
  return fitted;
}

CVnVariant getBlockColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<OdCmColor> v;
    for (Cell c : selectedCells(t)) forBlockContents(t, c, [&](int k) { v.add(t->contentColor(c.row, c.column, k)); });
    return answer(
        v, [](const OdCmColor& color) { return CVnVariant(color); }, CVnVariant(OdCmColor()));
  });
}
int setBlockColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    if (v.GetType() != CVnVariant::kColor) return kVnSetRefused;
    return writeBlocks(t, [&](Cell c, int k) { t->setContentColor(c.row, c.column, k, v.GetColor()); });
  });
}

CVnVariant getLayout(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    Values<int> v;
    for (Cell c : selectedCells(t)) v.add(t->contentLayout(c.row, c.column));
    return choiceAnswer(kLayout, v);
  });
}
int setLayout(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setChoice(o, v, kLayout, [](T* t, int tag) {
    return writeFormatEditable(t, [&](Cell c) { t->setContentLayout(c.row, c.column, OdDb::CellContentLayout(tag)); });
  });
}

// ---- Data type, format, precision and symbol: read per content of each cell (content 0 of a cell without any).

using DataType = Utils::CellDataType;

template <class F>
void forFormatContents(const T* t, Cell c, F f) {
  // Visits contents of every kind, blocks included, and index 0 for an empty cell: a count of 3
  // gives 0, 1, 2 and a count of 0 gives 0. A negative count gives no call.
  int n = t->numContents(c.row, c.column);
  if (n < 0) return;
  for (int k = 0; k < std::max(n, 1); ++k) f(k);
}
CVnString formatOf(T* t, Cell c, int k) {
  return CVnString(GetCellFormatString(OdDbTablePtr(t), c.row, c.column, k));
}

struct SelectionType {
  DataType type = Utils::kGeneral;
  bool mixed = false;
};
// Starts from General and not mixed. The data type belongs to the selection as a whole, so format,
// precision and symbol code asks here once and applies the one type to each content.
SelectionType selectionType(T* t) {
  SelectionType s;
  Utils::GetTableCellDatatype(OdDbTablePtr(t), s.type, s.mixed);
  return s;
}

// Only these types have their format strings searched for a %pr part. For the others each content
// counts as -1, so precision never makes them read as mixed.
bool hasPrecision(DataType type) {
  return type == Utils::kAngle || type == Utils::kCurrency || type == Utils::kDecimalNumber ||
         type == Utils::kPercentage || type == Utils::kPoint;
}
// The format position (or the precision code) the selected contents share, -1 where they differ or none was read.
Values<int> formatValues(T* t, DataType type, bool format) {
  Values<int> v;
  for (Cell c : selectedCells(t))
    forFormatContents(t, c, [&](int k) {
      const CVnString f = formatOf(t, c, k);
      if (format)
        v.add(vnFormatPosition(type, f));
      else
        v.add(hasPrecision(type) ? extractFormatValue(f.toOdString(), L"%pr", -1) : -1);
    });
  return v;
}
// The -1 is ambiguous: it stands for differing values and for none read, but is also the reading
// of a content without a precision code. Callers that must tell these apart test mixed() first, as
// getPrecision does.
int shared(const Values<int>& v) {
  return v.any() && !v.mixed() ? v.last() : -1;
}

const VnChoice kDataTypeEntries[] = {{"Angle", 0},          {"Currency", 1}, {"Date", 2},
                                     {"Decimal number", 3}, {"General", 4},  {"Note", 5},
                                     {"Percentage", 6},     {"Point", 7},    {"Whole number", 8}};
// The tags serve directly as CellDataType values: getDataType looks the type up as a tag and
// setDataType casts the tag back. An entry must therefore keep the number its type has in that
// enumeration.
const VnChoiceList kDataType = vnChoices(kDataTypeEntries);

CVnVariant getDataType(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    SelectionType s = selectionType(t);
    CVnVariant list = vnChoiceList(kDataType, s.type);
    return s.mixed ? withMixedLast(list, CVnVariant(-1)) : list;
  });
}
int setDataType(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    int tag = 0;
    if (!vnChosenTag(v, tag)) return kVnSetRefused;
    // Here the mixed entry is known by its tag, -1, which no data type uses, as 0 is already
    // "Angle". The test must come before holds, which would refuse the entry where it should
    // change nothing.
    if (tag == -1) return kVnSetOk;
    if (!kDataType.holds(tag)) return kVnSetRefused;
    QVector<CVnCellRange> ranges;
    // Each selected cell becomes a range of one row and one column. They are passed on without a
    // lock test here, and the result of setDatatype decides whether the edit counts as refused.
    for (Cell c : selectedCells(t)) ranges.append(CVnCellRange(c.row, c.column, c.row, c.column));
    return Utils::setDatatype(OdDbTablePtr(t), ranges, DataType(tag)) ? kVnSetOk : kVnSetRefused;
  });
}
// The editor is asked cell by cell, and one cell whose type can change keeps the row writable.
// With nothing selected the row is read-only.
bool dataTypeReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  auto* t = static_cast<T*>(o);
  for (Cell c : selectedCells(t))
    if (CVnTableEditor::CanEditDatatype(t->objectId(), CVnCellRange(c.row, c.column, c.row, c.column))) return false;
  return true;
}

// Texts as list entries tagged by position; the mixed entry, where the contents differ, first and current.
CVnVariant positionList(const std::vector<CVnString>& texts, const Values<int>& positions, const CVnVariant& mixedTag,
                        int (*tagOf)(int position, const void* data) = nullptr, const void* data = nullptr) {
  // With texts A, B, C and contents that all read 1, B is current at index 1. If they read 0 and
  // 2, the list becomes varies, A, B, C with index 0 current; the tags of A, B and C remain 0, 1,
  // 2, because a tag follows the position in texts and not the place in the list. If no tag
  // matches, the index is left at -1.
  CVnVariantCollection list;
  if (positions.mixed()) list.Add(CVnVariant(variesText()), mixedTag);
  int current = positions.mixed() ? 0 : -1;
  const int read = positions.any() ? positions.last() : -1;
  for (size_t i = 0; i < texts.size(); ++i) {
    int tag = tagOf ? tagOf(static_cast<int>(i), data) : static_cast<int>(i);
    // The first matching entry wins, which matters with tagOf, where two positions could yield the
    // same code. When nothing was read, read is -1 and can still match an entry whose code is -1.
    if (!positions.mixed() && tag == read && current < 0) current = list.GetCount();
    list.Add(CVnVariant(texts[i]), CVnVariant(tag));
  }
  list.SetCurrentIndex(current);
  return CVnVariant(std::move(list));
}

CVnVariant getFormat(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    SelectionType s = selectionType(t);
    // The list of formats belongs to one data type, so a selection of several types has no list to
    // show.
    if (s.mixed) return CVnVariant();
    std::vector<CVnString> texts;
    getFormatList(s.type, texts);
    return positionList(texts, formatValues(t, s.type, true), CVnVariant(-1));
  });
}

// The format string for the chosen position, by the data type; the kept part carried over.
CVnString formatFor(DataType type, int position, const CVnString& f, const std::vector<CVnString>& texts) {
  CVnString w = f;
  const CVnString code = vnFormatCode(type, position);
  // A present code is replaced where it stands, and a missing one is put in front of the string.
  // Positions 0 and 1 also lose their %pr part; this agrees with precisionShown, which for these
  // types offers a precision only from position 2 on.
  auto place = [&](const wchar_t* token) {
    w = f.str().find(token) != std::wstring::npos ? vnReplaceFormatCode(f, token, code) : code + f;
    if (position <= 1) w = vnReplaceFormatCode(w, L"%pr", CVnString());
  };
  switch (type) {
    case Utils::kDecimalNumber:
    case Utils::kPoint:
      place(L"%lu");
      break;
    case Utils::kAngle:
      place(L"%au");
      break;
    case Utils::kNote:
      // Position 0 means no text code, so the string is cleared, and the step after the switch can
      // still add the kept part. For other positions a present %tc is replaced, and otherwise the
      // code is appended at the end and not put in front as for numbers.
      if (position == 0)
        w = CVnString();
      else if (f.str().find(L"%tc") != std::wstring::npos)
        w = vnReplaceFormatCode(f, L"%tc", code);
      else
        w = f + code;
      break;
    case Utils::kDate:
      // For a date the listed text is itself the format string. The index is not checked here, so
      // the caller must ensure it lies within texts; setFormat does so and also refuses position
      // 0.
      w = texts[static_cast<size_t>(position)];
      break;
    default:
      break;
  }
  // The kept part of the old string is added only if the new one has no "%tf[" of its own, so a
  // part that survived the replacement is not doubled.
  if (w.str().find(L"%tf[") == std::wstring::npos) w = w + vnFormatKeptPart(f);
  return w;
}
// A position of the type's list: "(none)" of a date cannot be chosen.
int setFormat(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    int tag = 0;
    // The mixed entry has the tag -1 and is refused here, whereas setChoice accepts such an entry
    // as a change of nothing.
    if (!vnChosenTag(v, tag) || tag < 0) return kVnSetRefused;
    const DataType type = selectionType(t).type;
    std::vector<CVnString> texts;
    getFormatList(type, texts);
    if (tag >= static_cast<int>(texts.size()) || (type == Utils::kDate && tag == 0)) return kVnSetRefused;
    OdDbTablePtr table(t);
    return writeFormatEditable(t, [&](Cell c) {
      forFormatContents(t, c, [&](int k) {
        const CVnString f = formatOf(t, c, k), w = formatFor(type, tag, f, texts);
        if (w != f) SetCellFormatString(table, c.row, c.column, k, w);
      });
    });
  });
}

// What precisionTag needs beside the position, since one position stands for different codes in
// different types and formats. It travels through positionList as an untyped pointer.
struct PrecisionList {
  DataType type;
  int format;
};
// Has the signature positionList expects for tagOf, so data must point to a PrecisionList. It is
// read only during that call, which is why getPrecision can pass the address of a local.
int precisionTag(int position, const void* data) {
  auto* p = static_cast<const PrecisionList*>(data);
  return vnPrecisionCode(p->type, p->format, position);
}
std::vector<CVnString> precisionTexts(DataType type, int format) {
  QStringList samples;
  getPrecisionList(type, format, samples);
  std::vector<CVnString> texts;
  for (const QString& s : samples) texts.emplace_back(s);
  return texts;
}
CVnVariant getPrecision(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    SelectionType s = selectionType(t);
    Values<int> formats = formatValues(t, s.type, true);
    // The samples depend on both the data type and the format, so there is a list only if the
    // selection agrees on both. Differing precisions alone are acceptable and lead to the mixed
    // entry.
    if (s.mixed || formats.mixed()) return CVnVariant();
    const PrecisionList p{s.type, shared(formats)};
    Values<int> codes = formatValues(t, s.type, false);
    // The mixed entry is tagged -2 because -1 is a code in its own right, the reading of a format
    // without %pr. setPrecision relies on this when it refuses -2 but lets a listed negative code
    // remove the part.
    CVnVariant list = positionList(precisionTexts(p.type, p.format), codes, CVnVariant(-2), precisionTag, &p);
    CVnVariantCollection c = list.GetCollection();
    // A code no sample has leaves the first entry current.
    if (c.GetCurrentIndex() < 0) c.SetCurrentIndex(0);
    return CVnVariant(c);
  });
}
// A code of the selection's precision list; a cell whose format is empty keeps it, and a selection whose formats
// are all empty takes none.
int setPrecision(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    int tag = 0;
    if (!vnChosenTag(v, tag) || tag == -2) return kVnSetRefused;
    SelectionType s = selectionType(t);
    const PrecisionList p{s.type, shared(formatValues(t, s.type, true))};
    const int count = static_cast<int>(precisionTexts(p.type, p.format).size());
    bool listed = false;
    // The tag is a code and not a position, so it cannot be checked against the count; the list is
    // gone through again and each position's code compared.
    for (int i = 0; i < count; ++i) listed = listed || precisionTag(i, &p) == tag;
    if (!listed) return kVnSetRefused;
    bool visited = false, written = false;
    for (Cell c : selectedCells(t))
      if (t->isFormatEditable(c.row, c.column))
        forFormatContents(t, c, [&](int k) {
          visited = true;
          written = written || !formatOf(t, c, k).isEmpty();
        });
    // If all cells are locked, nothing is visited and the edit ends as done without a write. Only
    // a selection that has editable cells but no format string among them is refused.
    if (visited && !written) return kVnSetRefused;
    // A tag of 4 gives "%pr4". A negative tag gives an empty text, which takes the place of the
    // present part and so removes it.
    const CVnString code = tag >= 0 ? CVnString(L"%pr" + std::to_wstring(tag)) : CVnString();
    OdDbTablePtr table(t);
    return writeFormatEditable(t, [&](Cell c) {
      forFormatContents(t, c, [&](int k) {
        const CVnString f = formatOf(t, c, k);
        if (f.isEmpty()) return;
        // With tag 4, the format "%lu2" has no precision yet and becomes "%lu2%pr4". With a
        // negative tag it stays "%lu2", and the comparison below then skips the write.
        const CVnString w =
            f.str().find(L"%pr") != std::wstring::npos ? vnReplaceFormatCode(f, L"%pr", code) : f + code;
        if (w != f) SetCellFormatString(table, c.row, c.column, k, w);
      });
    });
  });
}

// A format without a symbol part shows the currency symbol of the system's locale, so the same
// drawing can show another symbol on another machine. For the remaining kinds the text is empty.
CVnString symbolOf(const CVnString& f) {
  VnFormatSymbol s = vnFormatSymbol(f);
  switch (s.kind) {
    case VnFormatSymbol::kNoPart:
      return CVnString(QLocale::system().currencySymbol(QLocale::CurrencySymbol));
    case VnFormatSymbol::kIncomplete:
    case VnFormatSymbol::kSymbol:
      return s.symbol;
    default:
      return CVnString();
  }
}
CVnVariant getSymbol(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* t) {
    std::vector<CVnString> texts;
    getFormatList(Utils::kCurrency, texts);
    CVnString other;
    Values<int> positions;
    for (Cell c : selectedCells(t))
      forFormatContents(t, c, [&](int k) {
        const CVnString symbol = symbolOf(formatOf(t, c, k));
        int p = getFormatIndexFromList(Utils::kCurrency, symbol);
        // A symbol missing from the list is counted at position 0 and its text remembered, so that
        // entry 0 can show it. If several are missing, the last one found is shown; if none is,
        // entry 0 becomes an empty text.
        if (p < 0) {
          p = 0;
          other = symbol;
        }
        positions.add(p);
      });
    if (!texts.empty()) texts[0] = other;
    return positionList(texts, positions, CVnVariant(-1));
  });
}
// A symbol of the list; position 0, the other symbol, cannot be chosen.
int setSymbol(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return cellSet(o, [&](T* t) -> int {
    int tag = 0;
    std::vector<CVnString> texts;
    getFormatList(Utils::kCurrency, texts);
    // The test for 0 and below also turns away the mixed entry, whose tag is -1. The upper test
    // keeps the index within texts.
    if (!vnChosenTag(v, tag) || tag <= 0 || tag >= static_cast<int>(texts.size())) return kVnSetRefused;
    const CVnString& symbol = texts[static_cast<size_t>(tag)];
    OdDbTablePtr table(t);
    return writeFormatEditable(t, [&](Cell c) {
      forFormatContents(t, c, [&](int k) {
        const CVnString f = formatOf(t, c, k), w = vnFormatWithSymbol(f, symbol);
        if (w != f) SetCellFormatString(table, c.row, c.column, k, w);
      });
    });
  });
}

// These are the types formatFor has a case for. A type added here without a case there would show
// a row whose choices change no code, so the two have to be kept in step.
bool formatShown(T* t) {
  SelectionType s = selectionType(t);
  return !s.mixed && (s.type == Utils::kAngle || s.type == Utils::kDate || s.type == Utils::kDecimalNumber ||
                      s.type == Utils::kNote || s.type == Utils::kPoint);
}
bool symbolShown(T* t) {
  SelectionType s = selectionType(t);
  return !s.mixed && s.type == Utils::kCurrency;
}
// Deg/min/sec and surveyor's units have no sample for the codes 2 and 4.
bool precisionShown(T* t) {
  SelectionType s = selectionType(t);
  if (s.mixed) return false;
  Values<int> formats = formatValues(t, s.type, true);
  if (formats.mixed()) return false;
  // The mixed case has been ruled out just above, so -1 here means that no position was read or
  // known, and the f >= 2 tests below hide the row for it.
  const int f = shared(formats);
  switch (s.type) {
    case Utils::kCurrency:
    case Utils::kPercentage:
      // Currency and percentage have no Format row, so their precision does not depend on a format
      // position.
      return true;
    case Utils::kDecimalNumber:
    case Utils::kPoint:
      return f >= 2;
    case Utils::kAngle:
      if (f == 3 || f == 6) {
        // Differing codes make shared return -1, which is neither 2 nor 4, so the row stays
        // visible and can show the mixed entry.
        const int p = shared(formatValues(t, s.type, false));
        return p != 2 && p != 4;
      }
      return f >= 2;
    default:
      return false;
  }
}

// ---- Which groups the selection shows: by the kinds of its cells.

enum class Kinds { kText, kBlock, kMultiple, kMixed };
// The const is cast away only because selectedCells takes a plain pointer; nothing is written. One
// cell that differs from the first makes the selection kMixed, for which showsBlock, showsText and
// showsLayout are all false, so only the Cell and Borders groups and the Cell Type row remain. A
// type that is neither block nor multiple counts as text.
Kinds kindsOf(const OdDbObject* o) {
  auto* t = static_cast<T*>(const_cast<OdDbObject*>(o));
  const std::vector<Cell> cells = selectedCells(t);
  // Nothing selected shows as text cells.
  int first = cells.empty() ? OdDb::kTextCell : t->cellType(cells[0].row, cells[0].column);
  for (Cell c : cells)
    if (t->cellType(c.row, c.column) != first) return Kinds::kMixed;
  return first == OdDb::kBlockCell             ? Kinds::kBlock
         : first == OdDb::kMultipleContentCell ? Kinds::kMultiple
                                               : Kinds::kText;
}
// Cells with multiple contents show both the block and the text rows, as each setter then picks
// out the contents of its own kind.
bool showsBlock(const OdDbObject* o) {
  Kinds k = kindsOf(o);
  return k == Kinds::kBlock || k == Kinds::kMultiple;
}
bool showsText(const OdDbObject* o) {
  Kinds k = kindsOf(o);
  return k == Kinds::kText || k == Kinds::kMultiple;
}
bool showsLayout(const OdDbObject* o) {
  return kindsOf(o) == Kinds::kMultiple;
}
// showsText is tested first, so the data types of the selection are worked out only when its cells
// are of a kind that has text rows.
bool showsFormat(const OdDbObject* o) {
  return showsText(o) && formatShown(static_cast<T*>(const_cast<OdDbObject*>(o)));
}
bool showsPrecision(const OdDbObject* o) {
  return showsText(o) && precisionShown(static_cast<T*>(const_cast<OdDbObject*>(o)));
}
bool showsSymbol(const OdDbObject* o) {
  return showsText(o) && symbolShown(static_cast<T*>(const_cast<OdDbObject*>(o)));
}

// ---- The rows.

VnRow cellRow(const char* group, const char* name, int type, VnGetMethod get, VnSetMethod set,
              VnIsReadOnlyMethod readOnly, const wchar_t* icon, const wchar_t* editor = nullptr) {
  return vnRow(group, name, get, set, icon).typed(type, editor).readOnlyWhen(readOnly);
}
VnDynamicRow textRow(const VnRow& r) {
  return vnShownWhen(showsText, r);
}
VnDynamicRow blockRow(const VnRow& r) {
  return vnShownWhen(showsBlock, r);
}

// Rows without a visibility test appear for any cell selection. Height, Width and Locking are
// always writable, because their setters do not look at the format lock. Block Name is writable as
// well, but its setter still passes format-locked cells over. The lock tests cast the object to a
// table unchecked, so these rows may be used only behind vnEditsCells.
const VnDynamicRow kCellRows[] = {
    cellRow("Cell", "Align", kVnTypeCollection, getAlign, setAlign, formatLocked, L":/Text/Text_InsideAlign.png"),
    cellRow("Cell", "Background Color", kVnTypeColor, getBackgroundColor, setBackgroundColor, formatLocked,
            L":/Text/Text_FillColor.png", CVnPropertyType::kBackgroundColorGUID),
    cellRow("Cell", "Style", kVnTypeCollection, getCellStyle, setCellStyle, formatLocked,
            L":/Plot_style/Plot_style_PlotStyleTable.png"),
    cellRow("Cell", "Height", kVnTypeDouble, getCellHeight, setCellHeight, kVnWritable, L":/View/View_Height.png"),
    cellRow("Cell", "Width", kVnTypeDouble, getCellWidth, setCellWidth, kVnWritable, L":/View/View_Width.png"),
    cellRow("Cell", "Margin Horizontal", kVnTypeDouble, getMargin<OdDb::kCellMarginLeft>, setMarginHorizontal,
            formatLocked, L":/Table/Table_HoriztonalCellMargin.png"),
    cellRow("Cell", "Margin Vertical", kVnTypeDouble, getMargin<OdDb::kCellMarginTop>, setMarginVertical, formatLocked,
            L":/Table/Table_VerticalCellMargin.png"),
    cellRow("Cell", "Locking", kVnTypeCollection, getCellState, setCellState, kVnWritable,
            L":/Plot_style/Plot_style_PlotStyleTable.png"),
    cellRow("Borders", "LineColor", kVnTypeUnspecified, getBorderColor, setBorders, formatLocked,
            L":/General/General_Color.png", CVnPropertyType::kLineEditToolButtonGUID),
    cellRow("Borders", "LineWeight", kVnTypeUnspecified, getBorderWeight, setBorders, formatLocked,
            L":/General/General_Lineweight.png", CVnPropertyType::kLineEditToolButtonGUID),
    cellRow("Borders", "LineStyle", kVnTypeUnspecified, getBorderLinetype, setBorders, formatLocked,
            L":/General/General_Linetype.png", CVnPropertyType::kLineEditToolButtonGUID),
    blockRow(cellRow("Block", "Block Name", kVnTypeCollection, getBlockName, setBlockName, kVnWritable,
                     L":/Misc/Misc_Name.png")),
    blockRow(cellRow("Block", "Block AutoFit", kVnTypeCollection, getBlockAutoFit, setBlockAutoFit, formatLocked,
                     L":/Misc/Misc_CustomScale.png")),
    blockRow(cellRow("Block", "Block Scale", kVnTypeDouble, getBlockScale, setBlockScale, blockScaleReadOnly,
                     L":/Misc/Misc_CustomScale.png")),
    blockRow(cellRow("Block", "Block Rotation", kVnTypeDouble, getBlockRotation, setBlockRotation, formatLocked,
                     L":/Misc/Misc_Rotation.png", CVnPropertyType::kAngleGUID)),
    blockRow(cellRow("Block", "Block Color", kVnTypeColor, getBlockColor, setBlockColor, formatLocked,
                     L":/General/General_Color.png")),
    textRow(cellRow("Text", "Data", kVnTypeUnspecified, getCellData, setCellData, contentLocked,
                    L":/Text/Text_Contents.png")),
    textRow(cellRow("Text", "Text Color", kVnTypeColor, getTextColor, setTextColor, formatLocked,
                    L":/Text/Text_TextColor.png")),
    textRow(cellRow("Text", "Text Style", kVnTypeUnspecified, getTextStyle, setTextStyle, formatLocked,
                    L":/Text/Text_TextStyle.png")),
    textRow(cellRow("Text", "Text Height", kVnTypeDouble, getTextHeight, setTextHeight, formatLocked,
                    L":/Tolerance/Tolerance_ToleranceTextHeight.png")),
    textRow(cellRow("Text", "Text Rotation", kVnTypeDouble, getTextRotation, setTextRotation, formatLocked,
                    L":/Text/Text_Rotation.png", CVnPropertyType::kAngleGUID)),
    textRow(cellRow("Text", "Data Type", kVnTypeCollection, getDataType, setDataType, dataTypeReadOnly,
                    L":/Table/Table_Datatype.png")),
    vnShownWhen(showsFormat, cellRow("Text", "Format", kVnTypeCollection, getFormat, setFormat, formatLocked,
                                     L":/Table/Table_Format.png")),
    vnShownWhen(showsPrecision, cellRow("Text", "Precision", kVnTypeCollection, getPrecision, setPrecision,
                                        formatLocked, L":/Table/Table_Precision.png")),
    vnShownWhen(showsSymbol, cellRow("Text", "Symbol", kVnTypeCollection, getSymbol, setSymbol, formatLocked,
                                     L":/Table/Table_Symbol.png")),
    cellRow("Content", "Cell Type", kVnTypeUnspecified, getCellType, nullptr, kVnReadOnly,
            L":/Table/Table_VerticalCellMargin.png"),
    vnShownWhen(showsLayout, cellRow("Content", "Layout", kVnTypeUnspecified, getLayout, setLayout, formatLocked,
                                     L":/Table/Table_VerticalCellMargin.png")),
};

}  // namespace

// The class test comes first, so the edit range is looked up only for a table. The range itself is
// not needed here, just the answer whether there is one.
bool vnEditsCells(const OdDbObject* object) {
  CVnCellRange edit;
  return vnIsA<T>(object) && CVnTableUtils::GetEditCells(object->objectId(), edit);
}

// The rows of the selected cells' kinds.
const VnDynamicTable& CVnTablePE::dynamicRows() {
  // Built on the first call and then shared by all tables, so it must hold nothing that depends on
  // a selection. What varies is left to the visibility and lock tests, which are given the object.
  static const VnDynamicTable table = vnDynamicTable<T>(kCellRows, {}, vnEditsCells);
  return table;
}
