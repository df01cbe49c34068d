// The rows of the cells in edit: the lists by cell kinds, the dispatch, values of equal, differing and empty
// selections, merged sizes, margins, the data-type question, and the refusals of values the cells cannot hold.
#include <cmath>
#include <limits>

#include "DbBlockTableRecord.h"
#include "DbSymbolTable.h"
#include "DbTextStyleTableRecord.h"
#include "TableFixture.h"

namespace {
using namespace vntabletest;

// Fixture for the cell rows. Its helpers fill single cells, while the tables, selections and row
// calls come from TableTest. Each test runs once for each value of the bool parameter, so expected
// texts that may be translated are taken from tr() or varies() rather than spelled out.
class TableCells : public TableTest {
 public:
  // Content 0 of a cell: a value, or a block.
  static void value(OdDbTable* t, int r, int c, const OdValue& v, OdValue::DataType type = OdValue::kDouble) {
    // The index that createContent answers addresses the new content in the calls that follow.
    // Calling value() and then block() on one cell therefore fills two contents, the value first.
    int k = t->createContent(r, c, -1);
    t->setValue(r, c, k, v);
    // The unit is fixed to kUnitless here. A test that needs currency or an angle calls
    // setDataType again on content 0 afterwards.
    t->setDataType(r, c, k, type, OdValue::kUnitless);
  }
  // Works as value() does, but the content refers to a block table record. The record must already
  // be in the drawing, so addBlock() comes first.
  static void block(OdDbTable* t, int r, int c, const OdDbObjectId& record, bool fitted = true) {
    int k = t->createContent(r, c, -1);
    t->setBlockTableRecordId(r, c, k, record, fitted);
  }
  // The name is set before the record joins the block table, because the table files its records
  // by name. The table is open for write only for the length of the add call.
  OdDbObjectId addBlock(const wchar_t* name) {
    OdDbBlockTableRecordPtr b = OdDbBlockTableRecord::createObject();
    b->setName(name);
    return OdDbSymbolTablePtr(db->getBlockTableId().openObject(OdDb::kForWrite))->add(b.get());
  }
  static std::vector<std::string> cellRows(const OdDbObjectId& id) { return rowNames(id); }
};
INSTANTIATE_TEST_SUITE_P(Catalogues, TableCells, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// These keys stand in listing order. The expected lists are joined from them and compared as whole
// vectors, so adding, removing or moving a row in the extension means changing them too. The 8
// keys here and the 3 border keys make the 11 rows that start every cell list.
const std::vector<const char*> kCell = {"Align", "Background Color",  "Style",           "Height",
                                        "Width", "Margin Horizontal", "Margin Vertical", "Locking"};
const std::vector<const char*> kBorders = {"LineColor", "LineWeight", "LineStyle"};
const std::vector<const char*> kBlock = {"Block Name", "Block AutoFit", "Block Scale", "Block Rotation", "Block Color"};
const std::vector<const char*> kText = {"Data",        "Text Color",    "Text Style",
                                        "Text Height", "Text Rotation", "Data Type"};

TEST_P(TableCells, RowListsFollowTheSelectedKinds) {
  const auto always = keyed("Cell", kCell) + keyed("Borders", kBorders);
  struct Case {
    const char* name;
    std::vector<int> types;
    std::vector<std::string> rows;
  };
  // The expected lists follow from the kinds selected: 11 common rows, then the block rows, the
  // text rows or both, then the Content rows. Two text cells give 11 + 6 + 1 = 18 rows, and one
  // multiple-content cell gives 11 + 5 + 6 + 2 = 24. Text beside block leaves out both groups,
  // since neither fits every cell.
  const std::vector<Case> cases = {
      {"text", {1, 1}, always + keyed("Text", kText) + keyed("Content", {"Cell Type"})},
      {"kind 0 as text", {0, 0}, always + keyed("Text", kText) + keyed("Content", {"Cell Type"})},
      {"block", {2, 2}, always + keyed("Block", kBlock) + keyed("Content", {"Cell Type"})},
      {"multiple",
       {3},
       always + keyed("Block", kBlock) + keyed("Text", kText) + keyed("Content", {"Cell Type", "Layout"})},
      {"mixed", {1, 2}, always + keyed("Content", {"Cell Type"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId t = addTable(2, 2, [&](OdDbTable* table) {
      for (size_t i = 0; i < c.types.size(); ++i) table->setCellType(0, int(i), OdDb::CellType(c.types[i]));
    });
    // The cells lie side by side in row 0, one for each type, so a case can name at most the two
    // columns that the table has.
    std::vector<std::pair<int, int>> cells;
    for (size_t i = 0; i < c.types.size(); ++i) cells.emplace_back(0, int(i));
    select(t, cells);
    EXPECT_EQ(cellRows(t), c.rows);
    // A second request on the same container lists one set of rows.
    OdDbObjectPtr o = t.openObject();
    Rows rows = requestRows(o.get());
    // The rows are requested again directly from the extension, into the container that
    // requestRows() has already filled. The count must stay that of a single list.
    extensionOf(o.get())->GetPropertyNamesDynamic(o.get(),
                                                  static_cast<CVnPropertiesContainerImpl*>(rows.container.get()));
    EXPECT_EQ(rows.count(), int(c.rows.size()));
  }
  // Another table's cells in edit leave this one's table rows.
  OdDbObjectId other = addTable();
  EXPECT_EQ(cellRows(other).size(), 18u);
}

// Format, Precision and Symbol are listed by the selection's data type and format.
TEST_P(TableCells, FormatRowsFollowTheDataType) {
  struct Case {
    const char* name;
    OdValue::DataType type;
    OdValue::UnitType unit;
    const char* format;
    std::vector<const char*> rows;
  };
  // The two angle cases differ only in the precision code: code 2 lists no Precision row and code
  // 3 does. The currency case has an empty format and still lists Precision and Symbol, so there
  // the unit decides and not the format string.
  const std::vector<Case> cases = {
      {"decimal", OdValue::kDouble, OdValue::kUnitless, "%lu2%pr3", {"Format", "Precision"}},
      {"current units", OdValue::kDouble, OdValue::kUnitless, "%lu6", {"Format"}},
      {"currency", OdValue::kDouble, OdValue::kCurrency, "", {"Precision", "Symbol"}},
      {"deg/min/sec, code 2", OdValue::kDouble, OdValue::kAngle, "%au1%pr2", {"Format"}},
      {"deg/min/sec, code 3", OdValue::kDouble, OdValue::kAngle, "%au1%pr3", {"Format", "Precision"}},
      {"note", OdValue::kString, OdValue::kUnitless, "", {"Format"}},
      {"whole number", OdValue::kLong, OdValue::kUnitless, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId t = addTable(1, 1, [&](OdDbTable* table) {
      // value() stores the type with no unit, so the type is set again with the unit of the case,
      // and the format goes in last. The value stays the double 1.5 in every case, as only type,
      // unit and format matter here.
      value(table, 0, 0, OdValue(1.5), c.type);
      table->setDataType(0, 0, 0, c.type, c.unit);
      table->setDataFormat(0, 0, 0, c.format);
    });
    select(t, {{0, 0}});
    std::vector<std::string> names = cellRows(t);
    // Cuts the list down to its text rows by skipping the 8 cell and 3 border rows in front and
    // dropping Cell Type at the end. For the decimal case 8 names remain: the 6 fixed text rows,
    // then Format and Precision. A change in the length of kCell or kBorders must be carried over
    // to the 11.
    std::vector<std::string> text(names.begin() + 11, names.end() - 1);
    EXPECT_EQ(text, keyed("Text", kText) + keyed("Text", c.rows));
  }
}

TEST_P(TableCells, DispatchByRowName) {
  OdDbObjectId t = addTable(2, 2, [](OdDbTable* table) { table->setCellState(0, 0, OdDb::CellState(17)); });
  select(t, {{0, 0}});
  EXPECT_TRUE(readOnly(t, "Cell Type", "Content"));
  EXPECT_EQ(write(t, "Cell Type", CVnVariant(CVnString(L"Block")), "Content"), kVnSetRefused);
  // Height, Width and Locking stay writable in this cell state, while Align and Data below do not.
  // Locking has to, or the state could not be changed back through the rows.
  for (const char* key : {"Height", "Width", "Locking"}) EXPECT_FALSE(readOnly(t, key, "Cell")) << key;
  // Every format locked: the format rows are read-only, but a write answers 5100 and reaches nothing.
  EXPECT_TRUE(readOnly(t, "Align", "Cell"));
  EXPECT_TRUE(readOnly(t, "Data", "Text"));
  EXPECT_EQ(write(t, "Background Color", CVnVariant(OdCmColor(OdCmEntityColor::kByBlock)), "Cell"), kVnSetOk);
  EXPECT_TRUE(readable(t)->backgroundColor(0, 0).isNone());
  // A description of no cell row.
  OdDbObjectPtr o = t.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* d = rows.byKey("Height", "Cell");
  // The getter and setter are those of the Height row but are handed a description with another
  // name. That they answer as for an unknown row shows that they go by the name in the
  // description, not by the row they were taken from.
  CVnPropertyDescriptionImpl stranger;
  stranger.SetName(CVnString(L"No such row"));
  EXPECT_TRUE(d->GetGetMethod()(o.get(), &stranger, CVnVariant()).IsEmpty());
  EXPECT_EQ(d->GetSetMethod()(o.get(), &stranger, CVnVariant(1.0, true), CVnVariant()), kVnSetRefused);
  // Not a table: nothing is read or written.
  OdDbObjectPtr line = addLine().openObject(OdDb::kForWrite);
  EXPECT_TRUE(d->GetGetMethod()(line.get(), d, CVnVariant()).IsEmpty());
  EXPECT_EQ(d->GetSetMethod()(line.get(), d, CVnVariant(1.0, true), CVnVariant()), kVnSetRefused);
}

// Equal values show the value, differing ones (a NaN differs from itself) the varies text, none the defaults.
TEST_P(TableCells, SelectionValues) {
  struct Case {
    const char* name;
    double first, second;
    bool varies;
  };
  // NaN compares unequal even to NaN, so two cells that both hold it still count as differing. A
  // comparison by bits would fail the last case.
  const Case cases[] = {
      {"equal", 2.5, 2.5, false}, {"differ", 2.5, 3.0, true}, {"NaN", 2.5, kNaN, true}, {"two NaNs", kNaN, kNaN, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId t = addTable(1, 2, [&](OdDbTable* table) {
      // The cells are stored whole rather than set through setRotation, which puts the NaN
      // straight into the content. The rotation belongs to a content, so each cell needs one
      // before it can be assigned.
      std::vector<OdDbTableCell> cells(2);
      for (int i = 0; i < 2; ++i) {
        cells[i].column = i;
        cells[i].contents.resize(1);
        cells[i].contents[0].rotation = i ? c.second : c.first;
      }
      table->setStoredCells(cells);
    });
    select(t, {{0, 0}, {0, 1}});
    CVnVariant v = read(t, "Text Rotation", "Text");
    // The type of the answer changes with the selection: a string when the values differ, a double
    // when they agree.
    if (c.varies) {
      EXPECT_EQ(v.GetString().toUtf8(), varies());
    } else {
      EXPECT_DOUBLE_EQ(v.GetDouble(), 2.5);
    }
  }
  OdDbObjectId t = addTable(1, 1, [](OdDbTable* table) { value(table, 0, 0, OdValue(1.0)); });
  // With no cell selected the text rows are still there to be read. Each answers a default of its
  // own type: an empty string, 0.0 or a default colour. Height has no such default and answers the
  // empty variant.
  select(t, {});
  EXPECT_EQ(read(t, "Data", "Text").GetString().toUtf8(), "");
  EXPECT_DOUBLE_EQ(read(t, "Text Height", "Text").GetDouble(), 0.0);
  EXPECT_EQ(read(t, "Text Color", "Text").GetColor(), OdCmColor());
  EXPECT_TRUE(read(t, "Height", "Cell").IsEmpty());
  // A negative rotation reads turned once round.
  writable(t)->setRotation(0, 0, 0, -0.5);
  select(t, {{0, 0}});
  // The stored -0.5 is shown as 2π - 0.5, about 5.783, so the row never shows this angle as
  // negative.
  EXPECT_DOUBLE_EQ(read(t, "Text Rotation", "Text").GetDouble(), 2 * M_PI - 0.5);
}

// A merged block shares a size among its rows, also among other selected cells; the selection then reads it.
TEST_P(TableCells, MergedHeights) {
  // Each merge gives its first and last row, then its first and last column. The first covers rows
  // 3 to 5 of column 0, the second rows 6 and 7 across both columns.
  OdDbObjectId t = addTable(9, 2, [](OdDbTable* table) {
    table->setMergedCells({OdDbTableMerge{3, 5, 0, 0}, OdDbTableMerge{6, 7, 0, 1}});
  });
  select(t, {{3, 0}});
  EXPECT_EQ(write(t, "Height", CVnVariant(30.0, true), "Cell"), kVnSetOk);
  // The height entered is that of the whole merged block, so each of its three rows gets 30 / 3 =
  // 10. Reading adds them up to 30 again.
  for (int r : {3, 4, 5}) EXPECT_DOUBLE_EQ(readable(t)->rowHeight(r), 10.0);
  EXPECT_DOUBLE_EQ(read(t, "Height", "Cell").GetDouble(), 30.0);
  select(t, {{6, 0}, {8, 1}});
  EXPECT_EQ(write(t, "Height", CVnVariant(CVnString(L"12")), "Cell"), kVnSetOk);
  // The 12 is entered as text and is meant for each selected cell. The merged block splits it into
  // 6 + 6 over rows 6 and 7, while row 8 takes all of it. Both cells then read 12, so the row
  // shows a number and not the varies text.
  EXPECT_DOUBLE_EQ(readable(t)->rowHeight(6), 6.0);
  EXPECT_DOUBLE_EQ(readable(t)->rowHeight(7), 6.0);
  EXPECT_DOUBLE_EQ(readable(t)->rowHeight(8), 12.0);
  EXPECT_DOUBLE_EQ(read(t, "Height", "Cell").GetDouble(), 12.0);
  // The merged block spans both columns: 4 wide, against 2.
  EXPECT_EQ(read(t, "Width", "Cell").GetString().toUtf8(), varies());
  // Besides zero, negative and non-finite heights and text that is no number, the integer 3 is
  // refused for its variant type, although 3.0 would be a valid height.
  for (const CVnVariant& bad : {CVnVariant(0.0, true), CVnVariant(-2.0, true), CVnVariant(kNaN, true),
                                CVnVariant(kInf, true), CVnVariant(CVnString(L"tall")), CVnVariant(3)}) {
    EXPECT_EQ(write(t, "Height", bad, "Cell"), kVnSetRefused);
    // The count is 1 on every pass, so each refusal shows exactly one message and those of earlier
    // passes are no longer in the list.
    EXPECT_EQ(messageBoxes().size(), 1u);
  }
  EXPECT_DOUBLE_EQ(readable(t)->rowHeight(8), 12.0);
}

TEST_P(TableCells, Margins) {
  OdDbObjectId t = addTable(1, 2, [](OdDbTable* table) {
    table->setColumnWidth(0, 10.0);
    table->setMargin(0, 0, OdDb::kCellMarginLeft, 1.5);
  });
  select(t, {{0, 0}});
  EXPECT_EQ(write(t, "Margin Horizontal", CVnVariant(6.0, true), "Cell"), kVnSetOk);
  // The column grows by twice the increase of the margin, once for each side: 10 + 2 * (6 - 1.5) =
  // 19. The text area keeps its width, and the neighbouring column stays at 2.
  EXPECT_DOUBLE_EQ(readable(t)->columnWidth(0), 19.0);
  EXPECT_DOUBLE_EQ(readable(t)->columnWidth(1), 2.0);
  EXPECT_EQ(write(t, "Margin Horizontal", CVnVariant(CVnString(L"4")), "Cell"), kVnSetOk);
  // Reducing the margin from 6 to 4 leaves the width at 19: the column is widened for a larger
  // margin but not narrowed for a smaller one.
  EXPECT_DOUBLE_EQ(readable(t)->columnWidth(0), 19.0);
  EXPECT_DOUBLE_EQ(read(t, "Margin Horizontal", "Cell").GetDouble(), 4.0);
  // What is no number is refused, not taken for 0.
  for (const CVnVariant& bad :
       {CVnVariant(3), CVnVariant(CVnString(L"wide")), CVnVariant(kInf, true), CVnVariant(kNaN, true)}) {
    EXPECT_EQ(write(t, "Margin Horizontal", bad, "Cell"), kVnSetRefused);
    EXPECT_EQ(write(t, "Margin Vertical", bad, "Cell"), kVnSetRefused);
  }
  // The margin is still the 4 of the last accepted write, so none of the refused values reached
  // the cell.
  EXPECT_DOUBLE_EQ(readable(t)->margin(0, 0, OdDb::kCellMarginLeft), 4.0);
}

// The question comes at most once, before anything is written; Cancel leaves every cell as it was.
TEST_P(TableCells, DataTypeQuestion) {
  auto decimals = [&] {
    return addTable(1, 3, [](OdDbTable* table) {
      value(table, 0, 0, OdValue(1.0));
      value(table, 0, 1, OdValue(2.0));
      value(table, 0, 2, OdValue(L"note"), OdValue::kString);
    });
  };
  // An entry of messageBoxes() is the text of the box and its title, joined by a slash. The key
  // passed to tr() must match the source text exactly, including the space before the line break.
  const std::string question =
      tr("errors",
         "The specified value is invalid for defined data type in selected cells. \nPress OK to change the "
         "data type.") +
      " / " + tr("errors", "Cell Data Type");
  struct Case {
    const char* name;
    int answer;
    int result;
    const char* shown;
  };
  // The answers are button codes, 1 for OK and 2 for Cancel. The last field is what cell (0, 0)
  // shows afterwards: the new text, or its old 1.
  const Case cases[] = {{"OK", 1, kVnSetOk, "abc"}, {"Cancel", 2, kVnSetRefused, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId t = decimals();
    // The string cell comes first on purpose. It could take "abc" without any question, so a
    // setter that wrote cell by cell would have changed it before reaching the decimal cells, and
    // Cancel would come too late. The two decimal cells both need the change but must lead to one
    // question.
    select(t, {{0, 2}, {0, 0}, {0, 1}});
    // The answer is queued before the write because the box opens and closes inside it.
    GetVnSystemServices()->queueAnswers({c.answer});
    EXPECT_EQ(write(t, "Data", CVnVariant(CVnString(L"abc")), "Text"), c.result);
    EXPECT_EQ(messageBoxes(), std::vector<std::string>{question});
    EXPECT_EQ(readable(t)->value(0, 0, 0).format().toUtf8(), c.shown);
    EXPECT_EQ(readable(t)->value(0, 2, 0).format().toUtf8(), c.answer == 2 ? "note" : "abc");
  }
  // An entry that keeps the data type, or a General content, asks nothing.
  OdDbObjectId t = decimals();
  select(t, {{0, 0}, {0, 1}});
  EXPECT_EQ(write(t, "Data", CVnVariant(CVnString(L"7.25")), "Text"), kVnSetOk);
  EXPECT_TRUE(messageBoxes().empty());
  EXPECT_EQ(read(t, "Data", "Text").GetString().toUtf8(), "7.25");
}

// Choices outside their lists are refused before anything is written; the mixed entry sent back writes nothing.
TEST_P(TableCells, ChoicesOutsideTheirListsAreRefused) {
  OdDbObjectId door = addBlock(L"Door");
  OdDbObjectId t = addTable(1, 2, [&](OdDbTable* table) {
    // Multiple-content cells list the block rows and the text rows together, so one selection
    // serves every case below.
    table->setCellType(0, 0, OdDb::kMultipleContentCell);
    table->setCellType(0, 1, OdDb::kMultipleContentCell);
    value(table, 0, 0, OdValue(1.0));
    block(table, 0, 0, door);
    value(table, 0, 1, OdValue(1.0));
    block(table, 0, 1, door);
    // This is the one property set differently in the two cells. It makes Align read as varies,
    // which the loop over the mixed entries relies on.
    table->setAlignment(0, 1, OdDb::kMiddleCenter);
  });
  select(t, {{0, 0}, {0, 1}});
  struct Case {
    const char* key;
    const char* group;
    CVnVariant value;
  };
  // Align takes the tags 1 to 9, so 0 and 10 lie just outside. The Text Style case has a tag of
  // the right type, an object id, but the id is that of a block. Block Name is judged by its name:
  // tag 0 is refused here with an unknown name and accepted at the end with "Door".
  const Case refused[] = {
      {"Align", "Cell", element("x", CVnVariant(0))},
      {"Align", "Cell", element("x", CVnVariant(10))},
      {"Locking", "Cell", element("x", CVnVariant(5))},
      {"Style", "Cell", element("Bogus", CVnVariant(1))},
      {"Layout", "Content", element("x", CVnVariant(3))},
      {"Block Name", "Block", element("No such block", CVnVariant(0))},
      {"Block AutoFit", "Block", element("x", CVnVariant(7))},
      {"Text Style", "Text", element("x", CVnVariant(door))},
      {"Text Rotation", "Text", CVnVariant(kInf, true)},
      {"Text Rotation", "Text", CVnVariant(CVnString(L"turn"))},
      {"Block Rotation", "Block", CVnVariant(3)},
      {"Block Rotation", "Block", CVnVariant(-0.5, true)},
      {"Block Scale", "Block", CVnVariant(kInf, true)},
      {"Text Height", "Text", CVnVariant(kInf, true)},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.key);
    // The trace is checked along with the answer, since a setter that wrote the first cell and
    // then refused at the second would give the same answer.
    std::vector<std::string> trace = tracedDuring([&] { EXPECT_EQ(write(t, c.key, c.value, c.group), kVnSetRefused); });
    EXPECT_TRUE(trace.empty());
  }
  // The mixed entry of each list.
  for (const char* key : {"Align", "Locking", "Style"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(shown(read(t, "Align", "Cell")), varies());
    std::vector<std::string> trace = tracedDuring([&] { EXPECT_EQ(write(t, key, mixedEntry(), "Cell"), kVnSetOk); });
    EXPECT_TRUE(trace.empty());
  }
  EXPECT_EQ(write(t, "Text Style", mixedEntry(), "Text"), kVnSetOk);
  EXPECT_EQ(write(t, "Align", element("x", CVnVariant(9)), "Cell"), kVnSetOk);
  // Tag 9 is the last alignment in the list and is stored as bottom right, also in the first cell,
  // whose alignment had not been set before.
  EXPECT_EQ(readable(t)->alignment(0, 0), OdDb::kBottomRight);
  EXPECT_EQ(write(t, "Block Name", element("Door", CVnVariant(0)), "Block"), kVnSetOk);
}

// A table open for read raises the SDK's error at the first write, as a cell setter does not ask.
TEST_P(TableCells, WritesToATableOpenForReadRaiseTheSdkError) {
  OdDbObjectId t = addTable(1, 1);
  select(t, {{0, 0}});
  OdDbObjectPtr o = t.openObject(OdDb::kForRead);
  Rows rows = requestRows(o.get());
  // Tag 5 is a valid alignment, so the value passes and the setter goes on to write. The error
  // then comes out of the call instead of a refusal, so callers must open the table for write.
  EXPECT_THROW(set(o.get(), rows.byKey("Align", "Cell"), element("x", CVnVariant(5))), OdError);
}

}  // namespace

namespace {
using namespace vntabletest;

// A class of its own gives the format tests their own suite name while keeping the helpers of
// TableCells.
class TableFormats : public TableCells {};
// Instantiating TableCells does not cover suites derived from it, so without this the tests below
// would not run.
INSTANTIATE_TEST_SUITE_P(Catalogues, TableFormats, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// What the Format, Precision and Symbol rows write into a content's format string, and what they refuse.
TEST_P(TableFormats, ChoicesWriteTheirCodesAndRefuseWhatTheListsLack) {
  struct Case {
    const char* name;
    OdValue::UnitType unit;
    OdValue::DataType type;
    const char* format;
    const char* row;
    int tag;
    int result;
    const char* after;
  };
  // A choice replaces only its own code: precision 5 turns "%lu2%pr3" into "%lu2%pr5". Choosing
  // (none) removes the units together with the precision and keeps the rest, here "%tf[x]". Tag 0
  // is accepted for a decimal format but refused for a date and for Symbol, and a precision is
  // refused while the format is empty.
  const Case cases[] = {
      {"scientific", OdValue::kUnitless, OdValue::kDouble, "%lu2%pr3", "Format", 2, kVnSetOk, "%lu1%pr3"},
      {"(none) drops the precision", OdValue::kUnitless, OdValue::kDouble, "%lu2%pr3%tf[x]", "Format", 0, kVnSetOk,
       "%tf[x]"},
      {"past the list", OdValue::kUnitless, OdValue::kDouble, "%lu2%pr3", "Format", 7, kVnSetRefused, "%lu2%pr3"},
      {"date (none)", OdValue::kUnitless, OdValue::kDate, "M/d/yyyy", "Format", 0, kVnSetRefused, "M/d/yyyy"},
      {"precision", OdValue::kUnitless, OdValue::kDouble, "%lu2%pr3", "Precision", 5, kVnSetOk, "%lu2%pr5"},
      {"no such code", OdValue::kUnitless, OdValue::kDouble, "%lu2%pr3", "Precision", 9, kVnSetRefused, "%lu2%pr3"},
      {"every format empty", OdValue::kCurrency, OdValue::kDouble, "", "Precision", 2, kVnSetRefused, ""},
      {"symbol (other)", OdValue::kCurrency, OdValue::kDouble, "%lu2%pr2%ps[$,]", "Symbol", 0, kVnSetRefused,
       "%lu2%pr2%ps[$,]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId t = addTable(1, 1, [&](OdDbTable* table) {
      value(table, 0, 0, OdValue(1.5), c.type);
      table->setDataType(0, 0, 0, c.type, c.unit);
      table->setDataFormat(0, 0, 0, c.format);
    });
    select(t, {{0, 0}});
    OdDbObjectPtr o = t.openObject(OdDb::kForWrite);
    Rows rows = requestRows(o.get());
    int r = 0;
    // tracedDuring() answers the trace, so the setter's own answer is carried out of the lambda
    // through r.
    std::vector<std::string> trace =
        tracedDuring([&] { r = set(o.get(), rows.byKey(c.row, "Text"), element("x", CVnVariant(c.tag))); });
    EXPECT_EQ(r, c.result);
    // Read through the pointer that is still open for write. In the refused cases the expected
    // format equals the starting one.
    EXPECT_EQ(OdDbTablePtr(o)->dataFormat(0, 0, 0).toUtf8(), c.after);
    if (c.result == kVnSetRefused) {
      EXPECT_TRUE(trace.empty());
    }
  }
}

// A decimal cell shows its units and its precision sample; a currency cell its symbol, which a choice replaces.
TEST_P(TableFormats, ListsShowTheFormatRead) {
  OdDbObjectId t = addTable(1, 2, [&](OdDbTable* table) {
    value(table, 0, 0, OdValue(1.5));
    table->setDataFormat(0, 0, 0, L"%lu2%pr3");
    value(table, 0, 1, OdValue(2.5));
    table->setDataType(0, 1, 0, OdValue::kDouble, OdValue::kCurrency);
    table->setDataFormat(0, 1, 0, L"%lu2%pr2%ps[$,]");
  });
  select(t, {{0, 0}});
  EXPECT_EQ(shown(read(t, "Format", "Text")), tr("property_values", "Decimal"));
  EXPECT_EQ(shown(read(t, "Precision", "Text")), "0.000");
  select(t, {{0, 1}});
  CVnVariantCollection symbols = read(t, "Symbol", "Text").GetCollection();
  ASSERT_GT(symbols.GetCount(), 2);
  EXPECT_EQ(shown(CVnVariant(symbols)), "$");
  // Takes entry 1 or 2, whichever is not current, so the write is a real change. Entry 0 is left
  // out, and the check for more than two entries above makes index 2 valid.
  const int other = symbols.GetCurrentIndex() == 1 ? 2 : 1;
  const std::string chosen = symbols.GetAt(other).GetValue().GetString().toUtf8();
  EXPECT_EQ(write(t, "Symbol", CVnVariant(symbols.GetAt(other)), "Text"), kVnSetOk);
  // Only the text in front of the comma inside the brackets changes; the units and precision codes
  // stay as they were.
  EXPECT_EQ(readable(t)->dataFormat(0, 1, 0).toUtf8(), "%lu2%pr2%ps[" + chosen + ",]");
  // Mixed data types show the mixed entry last and list no format rows.
  select(t, {{0, 0}, {0, 1}});
  CVnVariantCollection types = read(t, "Data Type", "Text").GetCollection();
  EXPECT_EQ(types.GetCount(), 10);
  EXPECT_EQ(types.GetCurrentIndex(), 9);
  // The tag -1 marks the mixed entry, which is no data type. Sending it back answers 5100, as for
  // the other lists.
  EXPECT_EQ(types.GetAt(9).GetTag().GetInt32(), -1);
  EXPECT_EQ(write(t, "Data Type", CVnVariant(types.GetAt(9)), "Text"), kVnSetOk);
}

}  // namespace
