// The table rows outside cell editing: the list, the shared linetype-scale lock, the style list and its choice,
// the direction flip, sizes, match properties, the listing; and the table-style rows.
#include <cmath>
#include <limits>

#include "DbDictionary.h"
#include "DbTableStyle.h"
#include "TableFixture.h"

namespace {
using namespace vntabletest;

// Drives table and table-style property rows the way a palette would: a row list is requested for
// an open object, a row is found by name or key, its value is read or written, and the object is
// opened again to see what the write left. The suites run once without a catalogue and once with
// the test catalogue, so translated texts are looked up for the comparison. Where a write is
// refused, the checks often also look at the object or the trace of writes, which must stay
// unchanged.
class TableRows : public TableTest {
 public:
  // The style is added to the drawing with the style dictionary as its owner, and the id from that
  // step is what setAt enters under the name. The caller gets what setAt returns.
  OdDbObjectId addStyle(const wchar_t* name, OdDb::FlowDirection flow) {
    OdDbTableStylePtr s = OdDbTableStyle::createObject();
    s->setName(name);
    s->setFlowDirection(flow);
    OdDbObjectId dict = db->getTableStyleDictionaryId();
    return OdDbDictionaryPtr(dict.openObject(OdDb::kForWrite))->setAt(name, db->addOdDbObject(s.get(), dict));
  }
  // The read-only test of the shared linetype-scale row, asked for the object.
  static bool scaleLocked(const OdDbObjectId& lister, const OdDbObjectId& asked) {
    // The row comes from the list of one object and its test is run on the other, so
    // scaleLocked(line, table) tells whether a lock for tables is reached through a row that a
    // line listed.
    OdDbObjectPtr o = lister.openObject();
    Rows rows = requestRows(o.get());
    CVnPropertyDescription* d = rows.byKey("LineScale", "General");
    OdDbObjectPtr a = asked.openObject();
    return d->GetIsReadOnlyMethod()(a.get(), d);
  }
};
INSTANTIATE_TEST_SUITE_P(Catalogues, TableRows, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST_P(TableRows, ListsGeneralThenTableRows) {
  OdDbObjectId t = addTable();
  std::vector<std::string> names = rowNames(t);
  // Stops here on a short list, because the iterator arithmetic below would run past its end. The
  // ten rows named below leave 8 of the 18 for the general ones, which is what kGeneralRows has to
  // be.
  ASSERT_EQ(names.size(), 18u);
  EXPECT_EQ(std::vector<std::string>(names.begin() + kGeneralRows, names.end()),
            keyed("Table", {"TableStyle", "Rows", "Columns", "Direction", "Table width", "Table height"}) +
                keyed("Geometry", {"Position X", "Position Y", "Position Z"}) +
                std::vector<std::string>{"MATCHPROP/MATCHPROP_Table"});
  EXPECT_EQ(read(t, "Rows").GetInt32(), 4);
  EXPECT_EQ(read(t, "Columns").GetInt32(), 3);
  EXPECT_TRUE(readOnly(t, "Rows"));
}

// Tables keep their linetype scale; every other entity answers what it answered before, also a class whose own
// lock was installed first, and also when the table's first request listed no "General" rows.
TEST_P(TableRows, LinetypeScaleLockChainsOnTheSharedRow) {
  OdDbObjectId table = addTable(), line = addLine();
  OdDbObjectId other = addLine();
  {
    // Another class's lock, installed before the table's: read-only for the second line only.
    OdDbObjectPtr o = line.openObject();
    Rows rows = requestRows(o.get());
    CVnPropertyDescription* d = rows.byKey("LineScale", "General");
    static OdDbObjectId s_locked;
    static VnIsReadOnlyMethod s_before;
    // Assigned here and not in the declarations: a static initialiser runs once per process, so
    // the second catalogue run would keep the line id of the first run's drawing.
    s_locked = other;
    // Taken before the new method is put in; read afterwards it would be the lambda itself, which
    // would then call itself without end.
    s_before = d->GetIsReadOnlyMethod();
    // The lambda captures nothing and reads the two statics; it answers true for the second line
    // and passes other objects on to the method that was there before.
    static_cast<CVnPropertyDescriptionImpl*>(d)->PutIsReadOnlyMethod([](OdDbObject* obj, CVnPropertyDescription* desc) {
      return (obj && obj->objectId() == s_locked) || s_before(obj, desc);
    });
  }
  // A request that reaches no "General" rows installs nothing yet.
  {
    OdDbObjectPtr o = table.openObject();
    Rows none = requestRows(o.get(), CVnPropertyBase::desc());
    EXPECT_EQ(none.count(), 0);
  }
  // Asked while no table has listed its general rows in this run, so even a table counts as
  // unlocked. The next call lists the table, which puts the lock on the shared row; swapping the
  // two would make this one fail.
  EXPECT_FALSE(scaleLocked(line, table));
  EXPECT_TRUE(scaleLocked(table, table));
  EXPECT_FALSE(scaleLocked(line, line));
  EXPECT_TRUE(scaleLocked(line, other));
  // Listing tables again installs nothing twice.
  rowNames(table);
  EXPECT_TRUE(scaleLocked(line, table));
  EXPECT_FALSE(scaleLocked(line, line));
}

TEST_P(TableRows, StyleListInNameOrderAndChoiceKeepsAnOverriddenDirection) {
  // Created in the reverse of name order, so a list in creation order would not pass. Both styles
  // run bottom to top, against the top-to-bottom flow the overridden table has to keep.
  OdDbObjectId zeta = addStyle(L"Zeta", OdDb::kBtoT), alpha = addStyle(L"Alpha", OdDb::kBtoT);
  OdDbObjectId plain = addTable(), overridden = addTable(2, 2, [](OdDbTable*t) {
                                     OdArray<unsigned> codes;
                                     codes.append(3);
                                     t->setTableStyleOverrides(codes);
                                   });
  writable(plain)->setTableStyle(zeta);
  CVnVariantCollection list = read(plain, "TableStyle").GetCollection();
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetAt(0).GetValue().GetString().toUtf8(), "Alpha");
  EXPECT_EQ(list.GetAt(1).GetValue().GetString().toUtf8(), "Standard");
  EXPECT_EQ(list.GetAt(2).GetValue().GetString().toUtf8(), "Zeta");
  EXPECT_EQ(list.GetCurrentIndex(), 2);

  auto pick = [](const OdDbObjectId& id) {
    // The text x matches no style name, so the choice has to be made by the id in the tag.
    return CVnVariant(CVnVariantCollectionElement(CVnVariant(L"x"), CVnVariant(id)));
  };
  EXPECT_EQ(write(plain, "TableStyle", pick(alpha)), kVnSetOk);
  EXPECT_EQ(readable(plain)->flowDirection(), OdDb::kBtoT);
  EXPECT_EQ(write(overridden, "TableStyle", pick(alpha)), kVnSetOk);
  EXPECT_EQ(readable(overridden)->tableStyle(), alpha);
  EXPECT_EQ(readable(overridden)->flowDirection(), OdDb::kTtoB);
  // Only a table style is taken.
  EXPECT_EQ(write(plain, "TableStyle", pick(addLine())), kVnSetRefused);
  EXPECT_EQ(write(plain, "TableStyle", pick(OdDbObjectId())), kVnSetRefused);
  EXPECT_EQ(readable(plain)->tableStyle(), alpha);
}

// Reading the list creates nothing: without the dictionary it is empty.
TEST_P(TableRows, StyleListWithoutDictionaryIsEmpty) {
  OdDbObjectId t = addTable();
  OdDbDictionaryPtr(db->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite))->remove(L"ACAD_TABLESTYLE");
  EXPECT_EQ(read(t, "TableStyle").GetCollection().GetCount(), 0);
  // False asks for the id without creating the dictionary; with creation allowed, the check itself
  // could bring it back.
  EXPECT_TRUE(db->getTableStyleDictionaryId(false).isNull());
}

TEST_P(TableRows, DirectionFlipKeepsTheTableOnTheSheet) {
  // Ten rows 1 high make a height of 10. Going Up moves the insertion point from y 20 to 20 - 10 =
  // 10, and going Down moves it back to 10 + 10 = 20, so the table covers y 10 to 20 throughout.
  OdDbObjectId t = addTable(10, 1);
  struct Step {
    int tag;
    int answer;
    OdDb::FlowDirection flow;
    OdGePoint3d position;
  };
  const Step steps[] = {
      {0, kVnSetOk, OdDb::kBtoT, {10, 10, 0}},       // Up: the insertion point goes to the bottom edge
      {0, kVnSetOk, OdDb::kBtoT, {10, 10, 0}},       // the direction it has: nothing changes
      {1, kVnSetOk, OdDb::kTtoB, {10, 20, 0}},       // Down: back to the top edge
      {2, kVnSetRefused, OdDb::kTtoB, {10, 20, 0}},  // no such choice
      {-1, kVnSetRefused, OdDb::kTtoB, {10, 20, 0}},
  };
  // The steps share one table and build on each other: the second finds the direction set by the
  // first, and the refused ones find the third's result.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tag);
    EXPECT_EQ(write(t, "Direction", element("x", CVnVariant(s.tag))), s.answer);
    EXPECT_EQ(readable(t)->flowDirection(), s.flow);
    EXPECT_TRUE(readable(t)->position().isEqualTo(s.position));
  }
  EXPECT_EQ(read(t, "Direction").GetCollection().GetCurrentIndex(), 0);
  // A table too tall for its insertion point to move keeps its direction.
  OdDbObjectId tall = addTable(2, 1, [](OdDbTable* table) { table->setRowHeights({1e308, 1e308}); });
  // The two heights add up to more than a double can hold, giving infinity, so there is no finite
  // position for the other edge. The empty trace shows that the refusal comes before the first
  // write.
  EXPECT_EQ(tracedDuring([&] { EXPECT_EQ(write(tall, "Direction", element("x", CVnVariant(0))), kVnSetRefused); }),
            std::vector<std::string>{});
}

// A size is refused when it, or a column's or row's share of it, is not a finite size above 0.
TEST_P(TableRows, SizesTakeOnlyPositiveFiniteValues) {
  OdDbObjectId t = addTable(4, 3);
  const struct {
    const char* row;
    double value;
  } refused[] = {
      {"Table width", 0.0},   {"Table width", -5.0},   {"Table width", kNaN},    {"Table width", kInf},
      {"Table height", 0.0},  {"Table height", -5.0},  {"Table height", kNaN},   {"Table height", kInf},
      {"Table width", 1e308}, {"Table width", 5e-324}, {"Table height", 5e-324},
  };
  // 5e-324 is the smallest positive double: above 0 itself, but its third or quarter rounds to 0,
  // so it is the share of a column or row that gets it refused.
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.value));
    int result = 0;
    EXPECT_EQ(tracedDuring([&] { result = write(t, c.row, CVnVariant(c.value, true)); }), std::vector<std::string>{});
    EXPECT_EQ(result, kVnSetRefused);
    EXPECT_EQ(messageBoxes(), std::vector<std::string>{tr("errors", "Invalid input") + " / " + tr("errors", "Error")});
  }
  EXPECT_DOUBLE_EQ(readable(t)->width(), 6.0);
  EXPECT_EQ(write(t, "Table width", CVnVariant(1e300, true)), kVnSetOk);
  EXPECT_DOUBLE_EQ(readable(t)->columnWidth(0), 1e300 / 3);
  EXPECT_EQ(write(t, "Table width", CVnVariant(25.0, true)), kVnSetOk);
  EXPECT_DOUBLE_EQ(readable(t)->width(), 25.0);
  EXPECT_DOUBLE_EQ(readable(t)->columnWidth(1), 25.0 / 3);
  EXPECT_DOUBLE_EQ(read(t, "Table height").GetDouble(), 4.0);
}

TEST_P(TableRows, MatchPropertiesCopiesTheStyleOnly) {
  OdDbObjectId style = addStyle(L"Copied", OdDb::kBtoT);
  OdDbObjectId source = addTable(2, 2, [&](OdDbTable* t) { t->setTableStyle(style); });
  OdDbObjectId target = addTable(5, 1);
  auto match = [&](const OdDbObjectId& from) {
    OdDbObjectPtr o = target.openObject(OdDb::kForWrite);
    Rows rows = requestRows(o.get());
    return set(o.get(), rows.find(CVnString(L"MATCHPROP_Table")), CVnVariant(from));
  };
  EXPECT_EQ(match(addLine()), kVnSetRefused);
  EXPECT_EQ(match(source), kVnSetOk);
  EXPECT_EQ(readable(target)->tableStyle(), style);
  EXPECT_EQ(readable(target)->numRows(), 5u);
  // The copied style runs bottom to top, yet the target keeps its own direction, unlike the plain
  // table whose style is chosen in the TableStyle row.
  EXPECT_EQ(readable(target)->flowDirection(), OdDb::kTtoB);
}

// World coordinates in both output modes.
TEST_P(TableRows, ListingPrintsSixLinesAfterTheHeader) {
  OdDbObjectId t = addTable(3, 2);
  OdDbObjectPtr o = t.openObject();
  std::vector<CVnPrintLine> world = listing(o.get(), false), plane = listing(o.get(), true);
  ASSERT_GE(world.size(), 6u);
  ASSERT_EQ(world.size(), plane.size());
  std::vector<CVnPrintLine> body(world.end() - 6, world.end());
  const std::vector<std::string> labels = {"Position",          "Normal",         "Horizontal Dir",
                                           "Number of columns", "Number of rows", "TableStyle"};
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(body[i].label.toUtf8(), tr("info_items", labels[i].c_str()));
  EXPECT_TRUE(std::get<OdGePoint3d>(body[0].value).isEqualTo(OdGePoint3d(10, 20, 0)));
  EXPECT_TRUE(std::get<OdGePoint3d>(plane[plane.size() - 6].value).isEqualTo(OdGePoint3d(10, 20, 0)));
  EXPECT_EQ(std::get<int>(body[3].value), 2);
  EXPECT_EQ(std::get<CVnString>(body[5].value).toUtf8(), "Standard");
  EXPECT_EQ(printerOf(o.get())->GetClassName(o.get()).toUtf8(), "TABLE");
}

class TableStyleRows : public TableRows {};
INSTANTIATE_TEST_SUITE_P(Catalogues, TableStyleRows, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// One element per cell style, tagged by its index; the alignment by its place; colours showing none left out.
TEST_P(TableStyleRows, ListsEachCellStyleUntranslated) {
  OdDbObjectId id = addStyle(L"Three", OdDb::kBtoT);
  {
    OdDbTableStylePtr s(id.openObject(OdDb::kForWrite));
    std::vector<OdDbTableCellStyle> cells(3);
    const wchar_t* names[] = {L"_TITLE", L"_HEADER", L"_DATA"};
    for (int i = 0; i < 3; ++i) {
      cells[i].name = names[i];
      cells[i].color.setColorIndex(i + 1);
      // The tags below show 4 for this 5, as alignments count from 1 and list places from 0.
      cells[i].alignment = 5;
    }
    // The other two keep a default colour that shows none, so the background row lists the middle
    // style alone, with tag 1.
    cells[1].backgroundColor.setColorIndex(3);
    s->setCellStyles(cells);
  }
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  ASSERT_EQ(rows.count(), 11);
  auto tags = [&](const char* name) {
    CVnVariantCollection c = get(o.get(), rows.find(CVnString(QString::fromUtf8(name)))).GetCollection();
    std::vector<int> out;
    for (int i = 0; i < c.GetCount(); ++i) out.push_back(c.GetAt(i).GetTag().GetInt32());
    EXPECT_EQ(c.GetCurrentIndex(), 0);
    return out;
  };
  EXPECT_EQ(tags("Color"), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(tags("backgroundColor"), (std::vector<int>{1}));
  EXPECT_EQ(tags("Align"), (std::vector<int>{4, 4, 4}));
  // Six grid lines for each of three cell styles give 18 elements, and the tag repeats the style's
  // index six times.
  EXPECT_EQ(tags("gridLineWeight"), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(tags("Direction"), (std::vector<int>{0}));
  EXPECT_EQ(shown(get(o.get(), rows.find(CVnString(L"Direction")))), tr("property_values", "Up"));
  EXPECT_EQ(get(o.get(), rows.find(CVnString(L"TableStyleName"))).GetString().toUtf8(), "Three");
  for (int i = 0; i < rows.count(); ++i) {
    EXPECT_EQ(rows.at(i)->GetCategory().toUtf8(), "General");
    EXPECT_TRUE(rows.at(i)->GetIsReadOnlyMethod()(o.get(), rows.at(i)));
  }
}

}  // namespace
