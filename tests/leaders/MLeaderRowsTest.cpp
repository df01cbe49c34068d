// The rows of multileaders: the row lists by content and annotativity, the dispatch of rows by name, the landing,
// block, text, attachment and text-frame rows, and the refusals of values they cannot hold.
#include <cmath>
#include <limits>
#include <memory>

#include "DbLine.h"
#include "DbLinetypeTableRecord.h"
#include "DbRegAppTableRecord.h"
#include "DbTextStyleTableRecord.h"
#include "MLeaderFixture.h"
#include "VnDocument.h"

namespace {
using namespace vnleadertest;

// Gives the suite its own name, so each TEST_P below runs once with the parameter false and once
// with true. Expected texts are mostly looked up through tr instead of being spelled out, which
// lets the same expectation hold under either catalogue.
class MLeader : public MLeaderTest {};
INSTANTIATE_TEST_SUITE_P(Catalogues, MLeader, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// NaN compares false with everything, so a check such as "value <= 0" lets it through; infinity
// passes a check that sets just a lower bound. The number rows are therefore tried with these two
// besides ordinary values out of range.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// "category/name" of the dynamic rows, as the installed catalogue shows them.
std::vector<std::string> dynamicRows(const Rows& rows) {
  // The order of the rows is kept, so a comparison with this list also fails when the right rows
  // come in the wrong order. Static rows are left out here and have a test of their own.
  std::vector<std::string> out;
  for (int i = 0; i < rows.count(); ++i)
    if (rows.at(i)->IsDynamic())
      out.push_back(rows.at(i)->GetCategory().toUtf8() + "/" + rows.at(i)->GetName().toUtf8());
  return out;
}
std::vector<std::string> keyed(const char* category, const std::vector<const char*>& names) {
  // Takes catalogue keys, not shown texts: category and name both pass through tr, and the result
  // has the same "category/name" form as dynamicRows, so the two lists compare directly.
  std::vector<std::string> out;
  for (const char* n : names)
    out.push_back(LeaderTest::tr("property_groups", category) + "/" + LeaderTest::tr("property_types", n));
  return out;
}
// The left operand is taken by value and extended, which lets a chain of lists be joined in
// reading order without changing the operands. Argument-dependent lookup reaches just std for
// these types; the tests find this operator because they stand in the same unnamed namespace.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The text rows are split at the two places where the attachment rows stand, because those two
// change with the direction: "Left" and "Right" for horizontal, "Top" and "Bottom" for vertical.
// With them the text category has 7 + 1 + 3 + 1 + 4 = 16 rows.
const std::vector<const char*> kTextBefore = {"Attachment type", "Background mask", "Content",    "Direction",
                                              "Height",          "Justify",         "Landing gap"};
const std::vector<const char*> kTextBetween = {"Line space factor", "Line space style", "Line space distance"};
const std::vector<const char*> kTextAfter = {"Rotation", "Text frame", "TextStyle", "Width"};

// The general rows, "Annotative Scale" while annotative, then the rows of the content in its category; the
// static style row takes the multileader-style editor.
TEST_P(MLeader, RowListsFollowContentAndAnnotativity) {
  struct Case {
    const char* name;
    MS::ContentType content;
    MS::TextAttachmentDirection direction;
    std::vector<std::string> contentRows;
  };
  const std::vector<Case> cases = {
      {"no content", MS::kNoneContent, MS::kAttachmentHorizontal, {}},
      {"block", MS::kBlockContent, MS::kAttachmentHorizontal, keyed("Block", {"Block name", "Color", "Scale"})},
      {"text, horizontal", MS::kMTextContent, MS::kAttachmentHorizontal,
       keyed("Text", kTextBefore) + keyed("Text", {"Left attachment"}) + keyed("Text", kTextBetween) +
           keyed("Text", {"Right attachment"}) + keyed("Text", kTextAfter)},
      {"text, vertical", MS::kMTextContent, MS::kAttachmentVertical,
       keyed("Text", kTextBefore) + keyed("Text", {"Top attachment"}) + keyed("Text", kTextBetween) +
           keyed("Text", {"Bottom attachment"}) + keyed("Text", kTextAfter)},
      {"tolerance", MS::kToleranceContent, MS::kAttachmentHorizontal, keyed("Tolerance", {"Attachment"})},
  };
  for (const Case& c : cases)
    for (bool annotative : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (annotative ? ", annotative" : ""));
      OdDbObjectId id = addMLeader(c.content, {}, [&](OdDbMLeader* m) { m->setTextAttachmentDirection(c.direction); });
      // The pointer from writable is a temporary that lasts until the end of this statement, so
      // the multileader is no longer open for write when the next line opens it for read.
      if (annotative) writable(id)->setAnnotative(true);
      OdDbObjectPtr o = id.openObject();
      Rows rows = requestRows(o.get());
      // Four general rows come first. For an annotative block the list is these four, then
      // "Annotative Scale", then the three block rows, eight in all; the scale row has to stand
      // before the content rows, not at the end.
      std::vector<std::string> expected = keyed("Misc", {"Overall scale"}) +
                                          keyed("Leaders", {"Horizontal landing", "Landing distance"}) +
                                          keyed("Misc", {"Annotative"});
      if (annotative) expected = expected + keyed("Misc", {"Annotative Scale"});
      EXPECT_EQ(dynamicRows(rows), expected + c.contentRows);
      // The style row is static and so missing from dynamicRows; its type and editor are checked
      // apart, by key and category.
      CVnPropertyDescription* style = rows.byKey("Multi leader Style", "Misc");
      EXPECT_EQ(style->GetType().GetTypeCode(), CVnVariant::kObjectId);
      EXPECT_EQ(style->GetType().GetEditor(), CVnString(CVnPropertyType::kMLeaderStyleGUID));
      if (annotative) {
        EXPECT_EQ(rows.byKey("Annotative Scale")->GetDescription(), vnTestTr("CVnMLeaderPE", "Edit annotation scales"));
      }
    }
}

// The static rows after "General", the hidden match-properties row last; the flag keeps them out of a later request
// but not the dynamic rows.
TEST_P(MLeader, StaticRows) {
  // The catalogue is set up afresh before the first request, since the static rows are expected
  // from a first request and are held back from a later one.
  catalogue.emplace(GetParam());
  OdDbObjectId id = addMLeader(MS::kNoneContent);
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()).toUtf8(), tr("entity_types", "MultiLeader"));
  Rows first = requestRows(o.get(), nullptr, true);
  std::vector<std::string> expected =
      trAll("property_types", {"Multi leader Style", "Arrow", "Arrow size", "Leader line color", "Leader line style",
                               "Leader line weight", "Leader Extension", "Type"});
  expected.push_back("MATCHPROP_MLeader");
  std::vector<std::string> names = first.namesFrom();
  // Eight translated names and the untranslated match-properties name make nine. What stands after
  // them is left to the comparison with the later request, which must give exactly the dynamic
  // rows of the first.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 9), expected);
  Rows later = requestRows(o.get(), nullptr, true);
  EXPECT_EQ(later.namesFrom(0), first.dynamicNames());
}

// A description the table did not add reaches its row by translated name, whatever its category; the getter reads
// nothing of an object not open for read.
TEST_P(MLeader, DispatchByName) {
  OdDbObjectId id =
      addMLeader(MS::kBlockContent, {}, [](OdDbMLeader* m) { m->setBlockColor(OdCmColor::fromIndex(3)); });
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* own = rows.byKey("Overall scale", "Misc");
  // Makes a description that carries a name and a category and nothing else, as a caller outside
  // the table might. The caller keeps the unique_ptr, because the row methods are handed the bare
  // pointer.
  auto foreign = [&](const char* key, const char* category) {
    auto d = std::make_unique<CVnPropertyDescriptionImpl>();
    d->SetName(vnTestTr("property_types", key));
    d->SetCategory(vnTestTr("property_groups", category));
    return d;
  };
  // The block colour row stands in the category "Block", yet this description says "Misc". It must
  // still be found, which shows that the category plays no part in the search.
  auto color = foreign("Color", "Misc");
  // The method comes from the "Overall scale" row but is given the colour description, and colour
  // 3 comes back: the description passed in picks the row, not the row the method was taken from.
  // The setter on the next line follows the same rule.
  EXPECT_EQ(own->GetGetMethod()(o.get(), color.get(), CVnVariant()).GetColor(), OdCmColor::fromIndex(3));
  EXPECT_EQ(own->GetSetMethod()(o.get(), color.get(), CVnVariant(OdCmColor::fromIndex(4)), CVnVariant()), 5100);
  EXPECT_EQ(OdDbMLeader::cast(o.get())->blockColor(), OdCmColor::fromIndex(4));
  // A name that no row has reads as empty, is refused on writing with -5001, and counts as not
  // read-only. In these tests 5100 goes with a value that was taken and -5001 with one that was
  // refused.
  auto unknown = foreign("Nothing", "Misc");
  EXPECT_TRUE(own->GetGetMethod()(o.get(), unknown.get(), CVnVariant()).IsEmpty());
  EXPECT_EQ(own->GetSetMethod()(o.get(), unknown.get(), CVnVariant(1.0, true), CVnVariant()), -5001);
  EXPECT_FALSE(own->GetIsReadOnlyMethod()(o.get(), unknown.get()));
  // The multileader is not annotative here. Writing the annotation scale still answers 5100, but
  // the recorded calls are empty, so the answer alone does not prove that anything was changed.
  auto scale = foreign("Annotative Scale", "Misc");
  EXPECT_EQ(callsDuring([&] {
              EXPECT_EQ(own->GetSetMethod()(o.get(), scale.get(), CVnVariant(CVnString(L"1:2")), CVnVariant()), 5100);
            }),
            std::vector<std::string>{});
  // After the release the object is closed, and objectUnopened still gives a pointer to it. The
  // getter must look at the open state, since a test for a null pointer would let this one
  // through.
  o.release();
  OdDbObject* closed = id.objectUnopened();
  EXPECT_TRUE(own->GetGetMethod()(closed, own, CVnVariant()).IsEmpty());
}

// A catalogue that shows two keys alike: a description the table added reaches its own row, one the host made
// reaches the earlier row of the table.
class AlikeCatalogue : public QTranslator {
 public:
  // Copies the two keys into strings, so translate compares their text. Comparing bare char
  // pointers would depend on where the literals happen to lie.
  AlikeCatalogue(const char* a, const char* b) : m_a(a), m_b(b) {}
  // A QTranslator without a loaded file reports itself empty. This one holds its texts in code, so
  // it has to say that it has some.
  bool isEmpty() const override { return false; }
  // Shows the two chosen property types as "Alike" and gives back the key for the rest. Returning
  // the key and not a null string ends Qt's search here, so no other installed translator adds a
  // text.
  QString translate(const char* context, const char* key, const char* = nullptr, int = -1) const override {
    if (std::string(context) == "property_types" && (m_a == key || m_b == key)) return QStringLiteral("Alike");
    return QString::fromUtf8(key);
  }

 private:
  std::string m_a, m_b;
};

// A plain TEST without the fixture, because it installs its own translator and reloads the module
// around each case. The names are swapped in the second case, but the table order is not, so both
// cases expect the same earlier value.
TEST(MLeaderAlike, TheEarlierRowWinsInEachOrder) {
  struct Case {
    const char* a;
    const char* b;
    double earlierValue;  // what the earlier row of the table reads
  };
  // The overall scale stands before the landing distance, the block scale before the text width.
  const std::vector<Case> cases = {
      {"Overall scale", "Landing distance", 2.0},
      {"Landing distance", "Overall scale", 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    // The translator is installed before the module is unloaded and loaded again, so texts the
    // module takes while loading already come from it. It is a local object and must outlive that
    // use; it is removed again at the end of the round.
    AlikeCatalogue alike(c.a, c.b);
    QCoreApplication::installTranslator(&alike);
    unloadModule();
    loadedModule();
    OdDbDatabasePtr db = newDrawing();
    auto m = OdDbMLeader::createObject();
    m->setContentType(MS::kNoneContent);
    // Scale 2.0 and landing length 0.5 differ on purpose: both rows show the same name, so the
    // number read is what tells which of them answered.
    m->setScale(2.0);
    int leader = -1;
    m->addLeader(leader);
    m->setDoglegLength(leader, 0.5);
    OdDbObjectId id = addEntity(db.get(), m.get());
    {
      // This inner scope closes the object and drops the rows before the drawing is released and
      // the module unloaded further down.
      OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
      Rows rows = requestRows(o.get());
      std::vector<CVnPropertyDescription*> same;
      for (int i = 0; i < rows.count(); ++i)
        if (rows.at(i)->GetName() == CVnString(L"Alike")) same.push_back(rows.at(i));
      // An assertion that ends the test, because the lines below index both entries. The order is
      // that of the table: same[0] is the overall scale and same[1] the landing distance.
      ASSERT_EQ(same.size(), 2u);
      EXPECT_EQ(get(o.get(), same[0]).GetDouble(), 2.0) << "its own row";
      EXPECT_EQ(get(o.get(), same[1]).GetDouble(), 0.5) << "its own row";
      CVnPropertyDescriptionImpl host;
      host.SetName(CVnString(L"Alike"));
      // The method is taken from the later row, which reads 0.5 for its own description, but the
      // description made here belongs to no row. The search by name then stops at the earlier row
      // and gives 2.0. The write takes the same path: 3.0 lands in the scale and the landing
      // length stays 0.5.
      EXPECT_EQ(same[1]->GetGetMethod()(o.get(), &host, CVnVariant()).GetDouble(), c.earlierValue);
      EXPECT_EQ(same[1]->GetSetMethod()(o.get(), &host, CVnVariant(3.0, true), CVnVariant()), 5100);
      EXPECT_EQ(OdDbMLeader::cast(o.get())->scale(), 3.0);
      EXPECT_EQ(OdDbMLeader::cast(o.get())->doglegLength(leader), 0.5);
    }
    // Undoes the set-up: drawing first, then translator, then a reload, so tests that run later
    // get a module whose names are not alike.
    db.release();
    QCoreApplication::removeTranslator(&alike);
    unloadModule();
    loadedModule();
  }
}

// The landing rows by leader type; the overall scale by annotativity.
TEST_P(MLeader, LandingAndScaleReadOnlyMatrix) {
  // All three leader types with the landing on and off. The landing can be edited for straight
  // leaders alone, and its distance only if the landing is also on. A spline shows "No" even when
  // the stored flag is on, while an invisible leader shows the flag as stored.
  struct Case {
    MS::LeaderType type;
    bool dogleg;
    const char* shown;
    bool landingReadOnly, distanceReadOnly;
  };
  const std::vector<Case> cases = {
      {MS::kStraightLeader, true, "Yes", false, false}, {MS::kStraightLeader, false, "No", false, true},
      {MS::kSplineLeader, true, "No", true, true},      {MS::kSplineLeader, false, "No", true, true},
      {MS::kInVisibleLeader, true, "Yes", true, true},  {MS::kInVisibleLeader, false, "No", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.dogleg ? " landing" : " no landing"));
    OdDbObjectId id = addMLeader(MS::kNoneContent, {}, [&](OdDbMLeader* m) {
      m->setLeaderLineType(c.type);
      m->setEnableDogleg(c.dogleg);
    });
    EXPECT_EQ(current(read(id, "Horizontal landing")), tr("property_values", c.shown));
    EXPECT_EQ(readOnly(id, "Horizontal landing"), c.landingReadOnly);
    EXPECT_EQ(readOnly(id, "Landing distance"), c.distanceReadOnly);
  }
  OdDbObjectId id = addMLeader(MS::kNoneContent, {}, [](OdDbMLeader* m) { m->setScale(2.5); });
  EXPECT_EQ(read(id, "Overall scale"), CVnVariant(2.5, true));
  EXPECT_FALSE(readOnly(id, "Overall scale"));
  // An annotative multileader shows an overall scale of 0 and locks the row, although 2.5 was
  // stored before.
  writable(id)->setAnnotative(true);
  EXPECT_EQ(read(id, "Overall scale"), CVnVariant(0.0, true));
  EXPECT_TRUE(readOnly(id, "Overall scale"));
  // Every tag but "Yes" turns the landing off.
  for (int tag : {0, 7}) {
    // The landing is switched on again for each tag; otherwise the second tag would pass on the
    // result of the first. The element's text "x" matches no entry, so the tag alone decides.
    writable(id)->setEnableDogleg(true);
    EXPECT_EQ(write(id, "Horizontal landing", element(L"x", tag)), 5100);
    EXPECT_FALSE(open<OdDbMLeader>(id)->enableDogleg());
  }
}

// The landing distance reads the last leader the multileader reports and writes every one; without leaders it
// reads 0 and writes nothing.
TEST_P(MLeader, LandingDistanceOverLeaderIndexes) {
  // The second case has leaders 0 and 2 after the middle one was removed. Code that counted from 0
  // to the number of leaders would touch 0 and 1 and miss 2, so the row has to go by the reported
  // indexes.
  const OdGePoint3d a(0, 0, 0), b(1, 1, 0);
  struct Case {
    const char* name;
    std::vector<Lines> leaders;
    std::vector<int> indexes;
  };
  const std::vector<Case> cases = {
      {"three leaders", {{{a, b}}, {{a, b}}, {{a, b}}}, {0, 1, 2}},
      {"leaders 0 and 2", {{{a, b}}, {}, {{a, b}}}, {0, 2}},
      {"no leaders", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId id = addMLeader(MS::kNoneContent, c.leaders, [&](OdDbMLeader* m) {
      // Just the last leader gets 1.25, so reading 1.25 shows that the last one was asked. This
      // edit runs after the gaps were made, so its index is already the final one.
      if (!c.indexes.empty()) m->setDoglegLength(c.indexes.back(), 1.25);
    });
    EXPECT_EQ(read(id, "Landing distance"), CVnVariant(c.indexes.empty() ? 0.0 : 1.25, true));
    std::vector<std::string> calls =
        callsDuring([&] { EXPECT_EQ(write(id, "Landing distance", CVnVariant(-2.5, true)), 5100); });
    // One call per existing leader is expected, hence a list of as many equal names. Without
    // leaders that list is empty and the write still answers 5100. A negative distance is taken;
    // NaN is refused even when there is no leader to write to.
    EXPECT_EQ(calls, std::vector<std::string>(c.indexes.size(), "setDoglegLength"));
    for (int i : c.indexes) EXPECT_EQ(open<OdDbMLeader>(id)->doglegLength(i), -2.5);
    EXPECT_EQ(write(id, "Landing distance", CVnVariant(kNaN, true)), -5001);
  }
}

// Numbers the rows refuse, with the message some of them show, and those they keep.
TEST_P(MLeader, NumbersTakenAndRefused) {
  // Refusals come in two kinds, with a message and silent, and one row can have both: an overall
  // scale of -1 shows the message, an infinite one does not. The smallest scale tried that passes
  // is 1e-10, while 5e-11 fails.
  struct Case {
    const char* key;
    MS::ContentType content;
    double value;
    int result;
    bool box;  // "Invalid input" / "Error"
  };
  const std::vector<Case> cases = {
      {"Overall scale", MS::kNoneContent, 1e-10, 5100, false},
      {"Overall scale", MS::kNoneContent, 5e-11, -5001, true},
      {"Overall scale", MS::kNoneContent, -1.0, -5001, true},
      {"Overall scale", MS::kNoneContent, kInf, -5001, false},
      {"Height", MS::kMTextContent, 0.5, 5100, false},
      {"Height", MS::kMTextContent, 0.0, -5001, true},
      {"Height", MS::kMTextContent, -1.0, -5001, true},
      {"Height", MS::kMTextContent, kNaN, -5001, true},
      {"Landing gap", MS::kMTextContent, -0.5, 5100, false},
      {"Landing gap", MS::kMTextContent, kInf, -5001, false},
      {"Width", MS::kMTextContent, 0.0, 5100, false},
      {"Width", MS::kMTextContent, -3.0, 5100, false},
      {"Width", MS::kMTextContent, kNaN, -5001, false},
      {"Line space factor", MS::kMTextContent, 4.0, 5100, false},
      {"Line space factor", MS::kMTextContent, 5.0, -5001, true},
      {"Line space factor", MS::kMTextContent, 0.1, -5001, true},
      {"Rotation", MS::kMTextContent, kNaN, -5001, false},
      {"Scale", MS::kBlockContent, -1.0, 5100, false},
      {"Scale", MS::kBlockContent, 0.0, -5001, false},
      {"Scale", MS::kBlockContent, kInf, -5001, false},
      {"Arrow size", MS::kNoneContent, 0.0, 5100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
    OdDbObjectId id = addMLeader(c.content);
    // Fetches the boxes gathered so far, so the comparison after the write sees just those the
    // write itself caused.
    messageBoxes();
    EXPECT_EQ(write(id, c.key, CVnVariant(c.value, true)), c.result);
    std::vector<std::string> boxes;
    if (c.box) boxes.push_back(tr("errors", "Invalid input") + " / " + tr("errors", "Error"));
    EXPECT_EQ(messageBoxes(), boxes);
    // A value that was taken must read back unchanged. Rotation is left out because its row may
    // show another number for the same angle, as -0.5 is shown as 2π - 0.5 in the rotation test.
    if (c.result == 5100 && std::string(c.key) != "Rotation") {
      EXPECT_EQ(read(id, c.key).GetDouble(), c.value);
    }
  }
  // Three different factors are shown as the single number 3, and a write sets all three to the
  // typed value, so an uneven block scale does not survive an edit of this row.
  OdDbObjectId id = addMLeader(MS::kBlockContent, {}, [](OdDbMLeader* m) { m->setBlockScale(OdGeScale3d(2, 3, 4)); });
  EXPECT_EQ(read(id, "Scale"), CVnVariant(3.0, true));
  EXPECT_EQ(write(id, "Scale", CVnVariant(0.5, true)), 5100);
  EXPECT_EQ(open<OdDbMLeader>(id)->blockScale(), OdGeScale3d(0.5, 0.5, 0.5));
}

// The line-space distance is height times factor times 5/3; a typed one gives a factor from 0.25 to 4.0.
TEST_P(MLeader, LineSpaceDistance) {
  // A typed distance is divided by 5/3 and by the height. For height 3 and typed 5 that is 3 / 3 =
  // 1; for height 1.5 and typed 10 it is 6 / 1.5 = 4, the upper limit itself. 6.67 gives 4.002 and
  // 0.41 gives 0.246, both just outside. Height 0 leaves nothing to divide by, so any distance
  // tried there is refused.
  struct Case {
    double height, factor;
    double shown;  // before the write
    double typed;
    int result;
  };
  const std::vector<Case> cases = {
      {2.0, 1.5, 5.0, 5.0, 5100},
      {3.0, 2.0, 10.0, 5.0, 5100},
      {1.5, 1.0, 2.5, 10.0, 5100},
      {1.0, 1.0, 1.6666666666666667, 6.67, -5001},
      {1.0, 1.0, 1.6666666666666667, 0.41, -5001},
      {1.0, 1.0, 1.6666666666666667, -1.0, -5001},
      {0.0, 1.0, 0.0, 0.0, -5001},
      {0.0, 1.0, 0.0, 2.0, -5001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.typed));
    OdDbObjectId id = addMLeader();
    // The text is changed directly and not through the rows, because the "Height" row refuses the
    // 0 that two of the cases need.
    editText(id, [&](OdDbMText* t) {
      t->setTextHeight(c.height);
      t->setLineSpacingFactor(c.factor);
    });
    EXPECT_NEAR(read(id, "Line space distance").GetDouble(), c.shown, 1e-12);
    messageBoxes();
    EXPECT_EQ(write(id, "Line space distance", CVnVariant(c.typed, true)), c.result);
    EXPECT_EQ(messageBoxes().size(), c.result == 5100 ? 0u : 1u);
    // After a refusal the old factor must still be there. The comparison allows a small difference
    // because 5/3 has no exact binary form.
    EXPECT_NEAR(text(id)->lineSpacingFactor(), c.result == 5100 ? (c.typed / 1.6666666666666667) / c.height : c.factor,
                1e-12);
  }
}

// List rows: the current entry for a stored value, and what a chosen tag writes; a tag the list lacks is refused
// where nothing valid stands for it.
TEST_P(MLeader, ListRowsBothWays) {
  using Apply = std::function<void(OdDbMLeader*)>;
  using Check = std::function<int(const OdDbMLeader*)>;
  // "shown" is checked before the write; "expected" is the stored number after it. In a refused
  // case "expected" is therefore the value from before, which shows that the refusal changed
  // nothing.
  struct Case {
    const char* key;
    MS::ContentType content;
    Apply stored;
    const char* shown;
    int tag;
    int result;
    Check after;
    int expected;
  };
  // The side is captured by value, since the returned function is called long after this parameter
  // is gone.
  auto attachment = [](MS::LeaderDirectionType d) {
    return [d](const OdDbMLeader* m) { return static_cast<int>(m->textAttachmentType(d)); };
  };
  // Wraps a change to the text so that it can serve as "stored". It works on the multileader
  // before it is added to the drawing, whereas editText opens one that is already there.
  auto onText = [](std::function<void(OdDbMText*)> f) {
    return [f](OdDbMLeader* m) {
      OdDbMTextPtr t = m->mtext();
      f(t.get());
      m->setMText(t.get());
    };
  };
  auto side = [](MS::LeaderDirectionType d, int v) {
    return [d, v](OdDbMLeader* m) { m->setTextAttachmentType(static_cast<MS::TextAttachmentType>(v), d); };
  };
  const Apply none = [](OdDbMLeader*) {};
  // Tags are positions in a list and need not equal stored numbers: "Type" tag 0 stores 1, and
  // "Left attachment" tag 4 stores 6. Unknown tags differ by row: "Type" refuses 3, "Background
  // mask" takes 7 as on, and "Justify" takes 9 and stores 2. The last case writes the right side
  // but looks at the left, which must keep its 4.
  const std::vector<Case> cases = {
      {"Type", MS::kNoneContent, [](OdDbMLeader* m) { m->setLeaderLineType(MS::kInVisibleLeader); }, "None", 0, 5100,
       [](const OdDbMLeader* m) { return static_cast<int>(m->leaderLineType()); }, 1},
      {"Type", MS::kNoneContent, none, "Straight", 1, 5100,
       [](const OdDbMLeader* m) { return static_cast<int>(m->leaderLineType()); }, 2},
      {"Type", MS::kNoneContent, none, "Straight", 3, -5001,
       [](const OdDbMLeader* m) { return static_cast<int>(m->leaderLineType()); }, 1},
      {"Leader Extension", MS::kNoneContent, none, "No", 1, 5100,
       [](const OdDbMLeader* m) { return static_cast<int>(m->extendLeaderToText()); }, 1},
      {"Leader Extension", MS::kNoneContent, none, "No", 5, -5001,
       [](const OdDbMLeader* m) { return static_cast<int>(m->extendLeaderToText()); }, 0},
      {"Attachment type", MS::kMTextContent, none, "Horizontal", 1, 5100,
       [](const OdDbMLeader* m) { return static_cast<int>(m->textAttachmentDirection()); }, 1},
      {"Attachment type", MS::kMTextContent, none, "Horizontal", 2, -5001,
       [](const OdDbMLeader* m) { return static_cast<int>(m->textAttachmentDirection()); }, 0},
      {"Background mask", MS::kMTextContent, onText([](OdDbMText* t) { t->setBackgroundFill(true); }), "Yes", 1, 5100,
       [](const OdDbMLeader* m) { return static_cast<int>(m->mtext()->backgroundFillOn()); }, 0},
      {"Background mask", MS::kMTextContent, none, "No", 0, 5100,
       [](const OdDbMLeader* m) { return static_cast<int>(m->mtext()->backgroundFillOn()); }, 1},
      {"Background mask", MS::kMTextContent, none, "No", 7, 5100,
       [](const OdDbMLeader* m) { return static_cast<int>(m->mtext()->backgroundFillOn()); }, 1},
      {"Direction", MS::kMTextContent, onText([](OdDbMText* t) { t->setFlowDirection(OdDbMText::kTtoB); }), "Vertical",
       5, 5100, [](const OdDbMLeader* m) { return static_cast<int>(m->mtext()->flowDirection()); }, 5},
      {"Direction", MS::kMTextContent, onText([](OdDbMText* t) { t->setFlowDirection(OdDbMText::kRtoL); }),
       "Horizontal", 2, -5001, [](const OdDbMLeader* m) { return static_cast<int>(m->mtext()->flowDirection()); }, 2},
      {"Line space style", MS::kMTextContent, none, "At least", 2, 5100,
       [](const OdDbMLeader* m) { return static_cast<int>(m->mtext()->lineSpacingStyle()); }, 2},
      {"Line space style", MS::kMTextContent, none, "At least", 3, -5001,
       [](const OdDbMLeader* m) { return static_cast<int>(m->mtext()->lineSpacingStyle()); }, 1},
      {"Justify", MS::kMTextContent, [](OdDbMLeader* m) { m->setTextAlignmentType(MS::kCenterAlignment); }, "Center", 1,
       5100, [](const OdDbMLeader* m) { return static_cast<int>(m->textAlignmentType()); }, 0},
      {"Justify", MS::kMTextContent, none, "Left", 9, 5100,
       [](const OdDbMLeader* m) { return static_cast<int>(m->textAlignmentType()); }, 2},
      {"Text frame", MS::kMTextContent, [](OdDbMLeader* m) { m->setEnableFrameText(true); }, "Yes", 0, 5100,
       [](const OdDbMLeader* m) { return static_cast<int>(m->enableFrameText()); }, 0},
      {"Text frame", MS::kMTextContent, [](OdDbMLeader* m) { m->setEnableFrameText(true); }, "Yes", 2, -5001,
       [](const OdDbMLeader* m) { return static_cast<int>(m->enableFrameText()); }, 1},
      // The side lists: stored value to position, and tag to stored value.
      {"Left attachment", MS::kMTextContent, side(MS::kLeftLeader, 8), "Underline all text", 4, 5100,
       attachment(MS::kLeftLeader), 6},
      {"Left attachment", MS::kMTextContent, side(MS::kLeftLeader, 7), "Bottom of top line", 3, 5100,
       attachment(MS::kLeftLeader), 7},
      {"Left attachment", MS::kMTextContent, side(MS::kLeftLeader, 9), "Top of top line", 5, 5100,
       attachment(MS::kLeftLeader), 2},
      {"Left attachment", MS::kMTextContent, side(MS::kLeftLeader, 2), "Middle of text", 12, 5100,
       attachment(MS::kLeftLeader), 1},
      {"Right attachment", MS::kMTextContent, side(MS::kRightLeader, 6), "Underline top line", 8, 5100,
       attachment(MS::kRightLeader), 5},
      {"Right attachment", MS::kMTextContent, side(MS::kRightLeader, 6), "Underline top line", 4, 5100,
       attachment(MS::kLeftLeader), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " tag " + std::to_string(c.tag));
    OdDbObjectId id = addMLeader(c.content, {}, c.stored);
    EXPECT_EQ(current(read(id, c.key)), tr("property_values", c.shown));
    EXPECT_EQ(write(id, c.key, element(L"x", c.tag)), c.result);
    EXPECT_EQ(c.after(open<OdDbMLeader>(id).get()), c.expected);
  }
  // The top and bottom lists have a table of their own because they need a vertical attachment
  // direction first. Stored 10 shows as "Overline and center" and 9 as "Center"; tag 1 stores 9
  // and tag 2 stores 10. A stored 4, which fits neither, shows as "Center", and the unknown tag 7
  // stores 9 and is not refused.
  struct EndCase {
    const char* key;
    MS::LeaderDirectionType direction;
    int stored;
    const char* shown;
    int tag;
    int written;
  };
  const std::vector<EndCase> ends = {
      {"Top attachment", MS::kTopLeader, 10, "Overline and center", 1, 9},
      {"Top attachment", MS::kTopLeader, 9, "Center", 2, 10},
      {"Top attachment", MS::kTopLeader, 4, "Center", 7, 9},
      {"Bottom attachment", MS::kBottomLeader, 9, "Center", 2, 10},
  };
  for (const EndCase& c : ends) {
    SCOPED_TRACE(std::string(c.key) + " tag " + std::to_string(c.tag));
    OdDbObjectId id = addMLeader(MS::kMTextContent, {}, [&](OdDbMLeader* m) {
      // The top and bottom rows are listed just while the direction is vertical, so it is set
      // before the attachment. The last check of the loop makes sure that writing an attachment
      // does not switch the direction back.
      m->setTextAttachmentDirection(MS::kAttachmentVertical);
      m->setTextAttachmentType(static_cast<MS::TextAttachmentType>(c.stored), c.direction);
    });
    EXPECT_EQ(current(read(id, c.key)), tr("property_values", c.shown));
    EXPECT_EQ(write(id, c.key, element(L"x", c.tag)), 5100);
    EXPECT_EQ(open<OdDbMLeader>(id)->textAttachmentType(c.direction), c.written);
    EXPECT_EQ(open<OdDbMLeader>(id)->textAttachmentDirection(), MS::kAttachmentVertical);
  }
}

// Ids are written only when they name what the row holds; the null style keeps the style and still re-derives
// annotativity.
TEST_P(MLeader, IdsTakenAndRefused) {
  OdDbObjectId line = addEntity(db.get(), OdDbLine::createObject().get());
  // A second multileader is made merely to learn which style a new one gets.
  OdDbObjectId style = open<OdDbMLeader>(addMLeader())->MLeaderStyle();
  OdDbObjectId textStyle = db->getTextStyleStandardId();
  OdDbObjectId id = addMLeader();
  EXPECT_FALSE(style.isNull()) << "new multileaders take the Standard style";
  struct Case {
    const char* key;
    CVnVariant value;
    int result;
    std::vector<std::string> calls;
  };
  // The cases run in order on one multileader, so each starts from what the earlier ones left. The
  // call lists are compared whole: a refused id must cause no call at all, and a text style must
  // be set on the text before the text is handed back. Weight 25 is one of the fixed line weights
  // and 26 is not. For a line style the id in the tag counts, not the text "x".
  const std::vector<Case> cases = {
      {"Multi leader Style", CVnVariant(style), 5100, {"setMLeaderStyle", "SetAnnotativeByStyle"}},
      {"Multi leader Style", CVnVariant(OdDbObjectId()), 5100, {"SetAnnotativeByStyle"}},
      {"Multi leader Style", CVnVariant(line), -5001, {}},
      {"Multi leader Style", CVnVariant(textStyle), -5001, {}},
      {"TextStyle", CVnVariant(textStyle), 5100, {"setTextStyle", "setMText"}},
      {"TextStyle", CVnVariant(style), -5001, {}},
      {"TextStyle", CVnVariant(OdDbObjectId()), -5001, {}},
      {"TextStyle", CVnVariant(1.0, true), -5001, {}},
      {"Leader line weight", CVnVariant(25), 5100, {"setLeaderLineWeight"}},
      {"Leader line weight", CVnVariant(26), -5001, {}},
      {"Leader line style",
       CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(L"x")), CVnVariant(line))),
       -5001,
       {}},
      {"Leader line style",
       CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(L"x")), CVnVariant(db->getLinetypeContinuousId()))),
       5100,
       {"setLeaderLineTypeId"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::vector<std::string> calls = callsDuring([&] { EXPECT_EQ(write(id, c.key, c.value), c.result); });
    EXPECT_EQ(calls, c.calls);
  }
  EXPECT_EQ(open<OdDbMLeader>(id)->leaderLineTypeId(), db->getLinetypeContinuousId());
}

// The block names of the drawing: named blocks in table order, a dynamic block once more under its dynamic name;
// the last equal entry is current; the chosen entry's text names the block; a name gone is refused.
TEST_P(MLeader, BlockNames) {
  OdDbObjectId a = addBlock(L"A");
  // A layout, an anonymous block and an external reference are added between "A" and "Door"; none
  // of the three may turn up in the list.
  open<OdDbBlockTableRecord>(addBlock(L"*Paper"), OdDb::kForWrite)->setLayout(true);
  OdDbObjectId anonymous = addBlock(L"*U1");
  open<OdDbBlockTableRecord>(anonymous, OdDb::kForWrite)->setAnonymous(true);
  open<OdDbBlockTableRecord>(addBlock(L"Xref"), OdDb::kForWrite)->setFromExternalReference(true);
  OdDbObjectId door = addBlock(L"Door");
  // The dynamic name equals the block's own name, which yields two equal entries "Door" and so
  // puts the choice of the current one to the test.
  open<OdDbBlockTableRecord>(door, OdDb::kForWrite)->setDynamicBlockName(L"Door");
  OdDbObjectId id = addMLeader(MS::kBlockContent, {}, [&](OdDbMLeader* m) { m->setBlockContentId(door); });
  CVnVariantCollection list = read(id, "Block name").GetCollection();
  std::vector<std::string> names;
  for (int i = 0; i < list.GetCount(); ++i) {
    names.push_back(list.GetAt(i).GetValue().GetString().toUtf8());
    EXPECT_EQ(list.GetAt(i).GetTag().GetInt32(), i);
  }
  // Just the last three names are compared, which leaves room for blocks that the drawing already
  // had. The tags are checked for the whole list and must equal the positions.
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()), (std::vector<std::string>{"A", "Door", "Door"}));
  EXPECT_EQ(list.GetCurrentIndex(), list.GetCount() - 1) << "the later of two equal entries";
  // Text and tag disagree on purpose. "A" with tag 5 selects block A, so the text decides; "Gone"
  // with tag 0 is refused although 0 is a position in the list, and the block chosen before stays.
  EXPECT_EQ(
      write(id, "Block name", CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(L"A")), CVnVariant(5)))),
      5100);
  EXPECT_EQ(open<OdDbMLeader>(id)->blockContentId(), a);
  EXPECT_EQ(
      write(id, "Block name", CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(L"Gone")), CVnVariant(0)))),
      -5001);
  EXPECT_EQ(open<OdDbMLeader>(id)->blockContentId(), a);
  // An anonymous content block is in no entry.
  writable(id)->setBlockContentId(anonymous);
  // The expected value comes from an empty collection, so the test asks for "no current entry"
  // without fixing the number that stands for it.
  EXPECT_EQ(read(id, "Block name").GetCollection().GetCurrentIndex(), CVnVariantCollection().GetCurrentIndex());
  EXPECT_EQ(write(id, "Color", CVnVariant(CVnString(L"red"))), -5001);
}

// The block colour is the style's until the multileader overrides it.
TEST_P(MLeader, BlockColorFollowsTheStyleUntilOverridden) {
  OdDbObjectId id = addMLeader(MS::kBlockContent);
  OdDbObjectId style = open<OdDbMLeader>(id)->MLeaderStyle();
  // The style is changed after the multileader was made, and the multileader shows the new colour
  // 5, so it holds no copy of its own yet. Once colour 2 is written to the row, that value wins
  // over the style's.
  open<OdDbMLeaderStyle>(style, OdDb::kForWrite)->setBlockColor(OdCmColor::fromIndex(5));
  EXPECT_EQ(read(id, "Color").GetColor(), OdCmColor::fromIndex(5));
  EXPECT_EQ(write(id, "Color", CVnVariant(OdCmColor::fromIndex(2))), 5100);
  EXPECT_EQ(read(id, "Color").GetColor(), OdCmColor::fromIndex(2));
}

// Text rows of a multileader without text content read nothing and write nothing.
TEST_P(MLeader, TextRowsWithoutText) {
  OdDbObjectId id = addMLeader();
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  // The content is switched after the rows were requested. A multileader with block content lists
  // no text rows, so this is how the rows come to face an object without text.
  OdDbMLeader::cast(o.get())->setContentType(MS::kBlockContent);
  for (const char* key : {"Content", "Rotation", "Width", "TextStyle", "Line space distance", "Background mask"}) {
    SCOPED_TRACE(key);
    CVnPropertyDescription* d = rows.byKey(key);
    EXPECT_TRUE(get(o.get(), d).IsEmpty());
    // The value 1.0 would suit "Rotation" or "Width", so there the refusal comes from the missing
    // text and not from the value.
    EXPECT_EQ(set(o.get(), d, CVnVariant(1.0, true)), -5001);
  }
  // "Attachment type" wants the object open for write, as every other row.
  o.release();
  OdDbObjectId text = addMLeader();
  // Opened for read, with text content present and values that would otherwise be taken: tag 1
  // passes in the list test. What is left as the reason for the refusal is the way the object was
  // opened.
  OdDbObjectPtr reading = text.openObject();
  Rows more = requestRows(reading.get());
  EXPECT_EQ(set(reading.get(), more.byKey("Attachment type"), element(L"x", 1)), -5001);
  EXPECT_EQ(set(reading.get(), more.byKey("Content"), CVnVariant(CVnString(L"new"))), -5001);
}

// The content is written back whole, also when it is the same.
TEST_P(MLeader, ContentHandedBackWhole) {
  OdDbObjectId id = addMLeader(MS::kMTextContent, {}, [](OdDbMLeader* m) {
    OdDbMTextPtr t = m->mtext();
    t->setContents(L"Same");
    t->setWidth(4.0);
    m->setMText(t.get());
  });
  EXPECT_EQ(read(id, "Content").GetString(), CVnString(L"Same"));
  // Writing the same text still makes both calls; the row does not compare first and skip the
  // write. Code that relies on the change being announced can count on this.
  EXPECT_EQ(callsDuring([&] { EXPECT_EQ(write(id, "Content", CVnVariant(CVnString(L"Same"))), 5100); }),
            (std::vector<std::string>{"setContents", "setMText"}));
  EXPECT_EQ(write(id, "Content", CVnVariant(CVnString(L"New"))), 5100);
  EXPECT_EQ(text(id)->contents(), OdString(L"New"));
  // The row takes the whole text, changes its contents and hands it back, so the width of 4 set
  // beforehand must come through the write.
  EXPECT_EQ(text(id)->width(), 4.0) << "the rest of the text stays";
}

// The rotation is shown in the working plane, unreduced; a write turns the text about its top left and keeps the
// multileader's alignment.
TEST_P(MLeader, RotationInTheWorkingPlane) {
  // Shown is stored minus the turn of the plane, written is typed plus it: turned by 0.3, a stored
  // 0.5 shows as 0.2 and a typed 1.0 is kept as 1.3. Nothing is brought into one full turn there:
  // 0.1 shows as -0.2, and 7.0 becomes 7.3. In the world plane a stored -0.5 shows as 2π - 0.5,
  // while a typed -1 is kept as it is.
  struct Case {
    const char* name;
    OdGeVector3d x, y;
    double stored, shown, typed, written;
  };
  const double a = 0.3;
  const std::vector<Case> cases = {
      {"world", OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 0.5, 0.5, 1.0, 1.0},
      {"world, negative", OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, -0.5, 2 * M_PI - 0.5, -1.0, -1.0},
      {"turned by 0.3", OdGeVector3d(std::cos(a), std::sin(a), 0), OdGeVector3d(-std::sin(a), std::cos(a), 0), 0.5, 0.2,
       1.0, 1.3},
      {"turned, below the plane", OdGeVector3d(std::cos(a), std::sin(a), 0), OdGeVector3d(-std::sin(a), std::cos(a), 0),
       0.1, -0.2, 7.0, 7.3},
      // Looking down world Z: measured from the world -X axis, an X axis along world Y is a quarter turn from it.
      {"normal (0, 0, -1)", OdGeVector3d::kYAxis, OdGeVector3d::kXAxis, 2.0, 2.0 - M_PI / 2, 0.0, M_PI / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The multileader goes into the fixture's drawing, not into this one, yet the expected angles
    // follow this one's axes: the plane comes from the active document. The origin (3, 4, 5) is
    // there to show that a shift does not affect an angle.
    OdDbDatabasePtr active = newDrawing(OdGePoint3d(3, 4, 5), c.x, c.y);
    CVnDocument document(active.get());
    vnSetActiveDocument(&document);
    OdDbObjectId id = addMLeader(MS::kMTextContent, {}, [&](OdDbMLeader* m) {
      // Alignment and attachment start away from the top left, so the checks after the write can
      // tell that the attachment moved there while the right alignment stayed.
      m->setTextAlignmentType(MS::kRightAlignment);
      OdDbMTextPtr t = m->mtext();
      t->setRotation(c.stored);
      t->setAttachment(OdDbMText::kMiddleCenter);
      m->setMText(t.get());
    });
    EXPECT_NEAR(read(id, "Rotation").GetDouble(), c.shown, 1e-12);
    EXPECT_EQ(write(id, "Rotation", CVnVariant(c.typed, true)), 5100);
    EXPECT_NEAR(text(id)->rotation(), c.written, 1e-12);
    EXPECT_EQ(text(id)->attachment(), OdDbMText::kTopLeft);
    EXPECT_EQ(open<OdDbMLeader>(id)->textAlignmentType(), MS::kRightAlignment);
    // The active document is a local object of this round, so it is unset before it goes out of
    // scope.
    vnSetActiveDocument(nullptr);
  }
}

// The tolerance attachment in the "AcDbMLeaderContent" data: read from its first 1070 group, rewritten with every
// 1070 group holding the choice, handles that name nothing dropped, the other groups and applications kept.
TEST_P(MLeader, ToleranceAttachmentData) {
  addRecord(db->getRegAppTableId(), OdDbRegAppTableRecord::createObject(), L"AcDbMLeaderContent");
  OdDbObjectId target = addEntity(db.get(), OdDbLine::createObject().get());
  const OdString app(L"AcDbMLeaderContent");
  using Group = std::pair<int, std::string>;
  // Builds a linked list that starts with the 1001 group naming the application, as extended data
  // requires. A 1070 group is parsed as a number, and a 1010 group gets a fixed point whatever its
  // text says, which is why the cases write "point" for it.
  auto chain = [&](const std::vector<Group>& groups) {
    OdResBufPtr head = OdResBuf::newRb(1001, app), last = head;
    for (const Group& g : groups) {
      OdResBufPtr rb = g.first == 1070   ? OdResBuf::newRb(1070, std::stoi(g.second))
                       : g.first == 1010 ? OdResBuf::newRb(1010, OdGePoint3d(1, 2, 3))
                                         : OdResBuf::newRb(g.first, OdString::fromUtf8(g.second.c_str()));
      last = last->setNext(rb);
    }
    return head;
  };
  // Skips the leading 1001 group and turns the rest into text, so number, point and string groups
  // compare in one list, order included. Without data the list is empty.
  auto groups = [&](const OdDbMLeader* m) {
    std::vector<Group> out;
    OdResBufPtr data = m->xData(app);
    for (OdResBufPtr rb = data.isNull() ? OdResBufPtr() : data->next(); !rb.isNull(); rb = rb->next())
      out.push_back({rb->restype(), rb->restype() == 1070   ? std::to_string(rb->getInt16())
                                    : rb->restype() == 1010 ? "point"
                                                            : rb->getString().toUtf8()});
    return out;
  };
  const std::string handle = target.getHandle().ascii().toUtf8();
  // The stored number is the tag less one: 0 shows as "Top", 1 as "Middle", 2 as "Bottom". With
  // two numbers the first one is shown, and tag 3 rewrites both to 2. The handle FFFF0 names
  // nothing and is dropped, while its neighbours keep their order. Missing data and a stored 7
  // both show "Middle"; a write without data is refused and creates none, and tag 4 is refused
  // too.
  struct Case {
    const char* name;
    std::vector<Group> stored;  // none: no data
    const char* shown;
    int tag;
    int result;
    std::vector<Group> after;
  };
  const std::vector<Case> cases = {
      {"no data", {}, "Middle", 1, -5001, {}},
      {"handle and bottom", {{1005, handle}, {1070, "2"}}, "Bottom", 1, 5100, {{1005, handle}, {1070, "0"}}},
      {"two numbers", {{1070, "1"}, {1070, "2"}}, "Middle", 3, 5100, {{1070, "2"}, {1070, "2"}}},
      {"in order, a handle that names nothing",
       {{1000, "a"}, {1005, "FFFF0"}, {1010, "point"}, {1070, "0"}, {1040, "x"}},
       "Top",
       2,
       5100,
       {{1000, "a"}, {1010, "point"}, {1070, "1"}, {1040, "x"}}},
      {"out of range", {{1070, "7"}}, "Middle", 4, -5001, {{1070, "7"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId id = addMLeader(MS::kToleranceContent, {}, [&](OdDbMLeader* m) {
      OdResBufPtr other = OdResBuf::newRb(1001, OdString(L"VNOTHER"));
      other->setNext(OdResBuf::newRb(1000, OdString(L"kept")));
      m->setXData(other);
      // Data is attached just when the case has groups; otherwise the lone 1001 group would count
      // as data and the "no data" case would test something else.
      if (!c.stored.empty()) m->setXData(chain(c.stored));
    });
    EXPECT_EQ(current(read(id, "Attachment")), tr("property_values", c.shown));
    EXPECT_EQ(write(id, "Attachment", element(L"x", c.tag)), c.result);
    EXPECT_EQ(groups(open<OdDbMLeader>(id).get()), c.after);
    EXPECT_EQ(open<OdDbMLeader>(id)->contentType(), MS::kToleranceContent);
    EXPECT_FALSE(open<OdDbMLeader>(id)->xData(L"VNOTHER").isNull()) << "another application's data stays";
  }
}

}  // namespace
