// The arrowhead rows of leaders and the two listings.
#include "DbLayerTableRecord.h"
#include "LeaderFixture.h"
#include "MLeaderFixture.h"

namespace {
using namespace vnleadertest;

// An empty subclass gives these tests a suite of their own, so they are instantiated apart from
// the tests that use LeaderTest directly.
class LeaderArrows : public LeaderTest {};
INSTANTIATE_TEST_SUITE_P(Catalogues, LeaderArrows, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// The opened object is a temporary, so the write access ends with the statement and the leader can
// be opened again at once.
void setArrowBlock(const OdDbObjectId& leader, const OdDbObjectId& block) {
  OdDbLeader::cast(leader.openObject(OdDb::kForWrite).get())->setDimldrblk(block);
}
// A null id opens to nothing and the cast of that is null as well, so "(null)" stands for a leader
// without an arrow block.
std::string blockName(const OdDbObjectId& id) {
  OdDbBlockTableRecordPtr b = OdDbBlockTableRecord::cast(id.openObject().get());
  return b.isNull() ? "(null)" : b->getName().toUtf8();
}

// The leaders' reading of the table: letter case ignored, no name at the first and the last entry.
TEST_P(LeaderArrows, BlockToCurrentEntry) {
  struct Case {
    const wchar_t* block;  // null: the null id
    const char* current;
  };
  // "_dot" shows that letter case is ignored, and "_BoxBlank" that the entry's text need not
  // resemble the block name. "_ClosedFilled" reads as "Custom arrow" because the first entry has
  // no block name: only the null id reads as "Closed filled".
  const std::vector<Case> cases = {
      {L"_DOT", "Dot"},
      {L"_dot", "Dot"},
      {L"_Open90", "Right angle"},
      {L"_Small", "Dot small blank"},
      {L"_BoxBlank", "Box"},
      {L"Marker", "Custom arrow"},
      {L"_ClosedFilled", "Custom arrow"},
      {nullptr, "Closed filled"},
  };
  // One block is renamed from case to case, so the id on the leader stays the same and only the
  // name can decide the current entry.
  OdDbObjectId block = addBlock(L"Arrow");
  OdDbObjectId id = addLeader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    // The null case renames nothing; it takes the block off the leader instead.
    if (c.block) OdDbSymbolTableRecordPtr(block.openObject(OdDb::kForWrite))->setName(c.block);
    setArrowBlock(id, c.block ? block : OdDbObjectId());
    CVnVariantCollection list = read(id, "Arrow").GetCollection();
    ASSERT_EQ(list.GetCount(), 21);
    // Tags run from 0 to 20 in list order, so a tag can be used as a position; the write test
    // relies on this when it picks entries by tag.
    for (int k = 0; k < 21; ++k) EXPECT_EQ(list.GetAt(k).GetTag().GetInt32(), k);
    EXPECT_EQ(current(read(id, "Arrow")), tr("property_values", c.current));
  }
  // A layer is a table record too, but not a block, so reading the row has to fail by exception
  // and not fall back to some entry.
  setArrowBlock(id, db->getLayerZeroId());
  EXPECT_THROW(read(id, "Arrow"), OdError_NotThatKindOfClass) << "the SDK's class error reaches the host";
}

// A chosen entry writes the SDK's block of its name, made when the drawing lacks a built-in one; "Custom arrow"
// keeps the block; nothing else of the leader changes.
TEST_P(LeaderArrows, ChosenEntryToWrite) {
  // Each leader below starts with this block, so "Marker" after a write means the old block
  // survived.
  OdDbObjectId marker = addBlock(L"Marker");
  CVnString custom = vnTestTr("property_values", "Custom arrow");
  struct Case {
    const char* name;
    CVnVariant value;  // empty: the list's entry of the tag
    int tag;
    int result;
    const char* block;  // what the leader then draws from; "(kept)" when nothing is written
  };
  // The text is weighed before the tag: the "Custom arrow" text keeps the block even with tag 5,
  // and a block name on tag 20 is written. A tag of 21 is refused although "Box" is a text of the
  // table, and a bare 3 is refused although 3 is a good tag, because the value has to be a list
  // element.
  const std::vector<Case> cases = {
      {"closed filled", CVnVariant(), 0, 5100, "(null)"},
      {"a built-in block the drawing lacks", CVnVariant(), 3, 5100, "_Dot"},
      {"dot small blank", CVnVariant(), 13, 5100, "_Small"},
      {"custom arrow", CVnVariant(), 20, 5100, "(kept)"},
      {"custom arrow's text on another tag", element(custom, 5), 5, 5100, "(kept)"},
      {"a user's block by its name", element(CVnString(L"Marker"), 20), 20, 5100, "Marker"},
      {"a tag outside the table", element(CVnString(L"Box"), 21), 21, -5001, "(kept)"},
      {"an integer", CVnVariant(3), 3, -5001, "(kept)"},
  };
  OdDbBlockTablePtr blocks = OdDbBlockTable::cast(db->getBlockTableId().openObject().get());
  // Without this check the "_Dot" case could pass on a block that was already there, and would not
  // prove that the choice makes it.
  EXPECT_TRUE(blocks->getAt(L"_Dot").isNull()) << "made by the choice below";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId id = addLeader();
    setArrowBlock(id, marker);
    // An empty value stands for what a user picks: the row's own list entry with that tag.
    CVnVariant value = c.value.IsEmpty() ? choice(id, "Arrow", c.tag) : c.value;
    std::vector<std::string> log = callsDuring([&] { EXPECT_EQ(write(id, "Arrow", value), c.result); });
    bool kept = std::string(c.block) == "(kept)";
    // The call log separates "kept" from "written again": choosing "Marker" by name leaves the
    // same block name as keeping it, but must log one setDimldrblk.
    EXPECT_EQ(log, kept ? std::vector<std::string>{} : std::vector<std::string>{"setDimldrblk"});
    EXPECT_EQ(blockName(open<OdDbLeader>(id)->dimldrblk()), kept ? "Marker" : c.block);
  }
}

// Joins operation and label, for example "PrintBool Arrow", so one comparison covers the kind of
// each line, its label and the order.
std::vector<std::string> labelsOf(const std::vector<CVnPrintLine>& lines) {
  std::vector<std::string> out;
  for (const CVnPrintLine& l : lines) out.push_back(std::string(CVnPrintLine::opName(l.op)) + " " + l.label.toUtf8());
  return out;
}
// The platform's header lines: those before the annotation lines.
std::vector<std::string> headerOf(const std::vector<CVnPrintLine>& lines) {
  // The header is taken from the listing itself and only has to be non-empty. If the "Annotative"
  // line were absent, the whole listing would count as header, and the callers' comparison would
  // fail because they append that line themselves.
  std::vector<std::string> all = labelsOf(lines), out;
  for (const std::string& l : all) {
    if (l == "PrintString " + LeaderTest::tr("info_items", "Annotative")) break;
    out.push_back(l);
  }
  EXPECT_FALSE(out.empty());
  return out;
}
template <class V>
std::vector<V> valuesOf(const std::vector<CVnPrintLine>& lines, const char* label) {
  // A line with the right label but another value type is left out, so a wrong type shows up as a
  // missing value in the comparison.
  std::vector<V> out;
  for (const CVnPrintLine& l : lines)
    if (l.label.toUtf8() == label)
      if (const V* v = std::get_if<V>(&l.value)) out.push_back(*v);
  return out;
}

// Shared by the leader and the frame listing; the frame test has no use for the vertex count.
struct ListingCase {
  const char* name;
  bool annotative, style, overrides;
  int vertices;
};
const std::vector<ListingCase> kListings = {
    {"plain", false, false, false, 3},
    {"annotative, styled, overriding", true, true, true, 2},
    {"styled without overrides, no vertices", false, true, false, 0},
};

// The leader's lines in order, the style line only with a style, the overrides last in variable order; world
// values in both output modes.
TEST_P(LeaderArrows, LeaderListing) {
  OdDbObjectId style = addStyle(L"Metric");
  db->setCANNOSCALE(L"1:2");
  for (const ListingCase& c : kListings) {
    SCOPED_TRACE(c.name);
    std::vector<OdGePoint3d> points = {{1, 2, 3}, {4, 6, 3}, {9, 6, 0}};
    // Keeps the leading points: 2 drops the last one and 0 leaves a leader without vertices, which
    // must still be listed.
    points.resize(static_cast<size_t>(c.vertices));
    OdDbObjectId id = addLeader(points);
    {
      // The inner scope ends the write access before the object is opened for reading and listed.
      OdDbLeaderPtr l = open<OdDbLeader>(id, OdDb::kForWrite);
      l->setAnnotative(c.annotative);
      l->setDirection(OdGeVector3d(0, 1, 0));
      l->setHasHookLine(true);
      l->disableArrowHead();
      l->setDimensionStyle(c.style ? style : OdDbObjectId());
      if (c.overrides) {
        // Set in another order than the listing expects (DIMASZ, DIMCLRD, DIMLDRBLK), so printing
        // them in order of assignment would fail.
        l->setDimclrd(OdCmColor::fromIndex(5));
        l->setDimasz(0.3);
        l->setDimldrblk(addBlock(L"Marker"));
      }
    }
    OdDbObjectPtr o = id.openObject();
    std::vector<CVnPrintLine> lines = listing(o.get(), false);
    std::vector<std::string> expected = headerOf(lines);
    expected.push_back("PrintString " + tr("info_items", "Annotative"));
    if (c.annotative) expected.push_back("PrintString " + tr("info_items", "Annotative Scale"));
    // Each literal is cut at its first space: "PrintVector3D Horizontal direction" gives the
    // operation "PrintVector3D " with its space and the key "Horizontal direction", and only the
    // key is translated.
    for (const char* l : {"PrintBool related", "PrintVector3D Normal", "PrintVector3D Horizontal direction"})
      expected.push_back(std::string(l).substr(0, std::string(l).find(' ') + 1) +
                         tr("info_items", std::string(l).substr(std::string(l).find(' ') + 1).c_str()));
    for (int i = 0; i < c.vertices; ++i) expected.push_back("PrintPoint " + tr("info_items", "Vertex"));
    expected.push_back("PrintBool " + tr("info_items", "Hook Line"));
    expected.push_back("PrintBool " + tr("info_items", "Arrow"));
    if (c.style) expected.push_back("PrintString " + tr("info_items", "DimensionStyle"));
    if (c.overrides) {
      expected.push_back("PrintString " + tr("info_items", "Dimension style overrides"));
      expected.push_back("PrintString DIMASZ");
      expected.push_back("PrintString DIMCLRD");
      expected.push_back("PrintString DIMLDRBLK");
    }
    EXPECT_EQ(labelsOf(lines), expected);
    // The arrowhead was switched off above, so a line that printed a fixed true would be noticed.
    EXPECT_EQ(valuesOf<bool>(lines, tr("info_items", "Arrow").c_str()), std::vector<bool>{false});
    // The working plane is turned and shifted, so any conversion in one of the two modes would
    // change these values.
    for (bool inUcs : {false, true}) {
      std::vector<CVnPrintLine> l = listing(o.get(), inUcs);
      EXPECT_EQ(valuesOf<OdGePoint3d>(l, tr("info_items", "Vertex").c_str()), points) << "world values";
      EXPECT_EQ(valuesOf<OdGeVector3d>(l, tr("info_items", "Horizontal direction").c_str()),
                std::vector<OdGeVector3d>{OdGeVector3d(0, 1, 0)});
      EXPECT_EQ(valuesOf<OdGeVector3d>(l, tr("info_items", "Normal").c_str()),
                std::vector<OdGeVector3d>{OdGeVector3d::kZAxis});
    }
    if (c.style) {
      EXPECT_EQ(valuesOf<CVnString>(lines, tr("info_items", "DimensionStyle").c_str()),
                std::vector<CVnString>{CVnString(L"Metric")});
    }
  }
}

// The frame's lines: header, annotation lines, the stored insertion point, the text, the style and the overrides.
TEST_P(LeaderArrows, FrameListing) {
  OdDbObjectId style = addStyle(L"Metric");
  for (const ListingCase& c : kListings) {
    SCOPED_TRACE(c.name);
    OdDbObjectId id = addFrame();
    {
      OdDbFcfPtr f = open<OdDbFcf>(id, OdDb::kForWrite);
      f->setAnnotative(c.annotative);
      f->setDimensionStyle(c.style ? style : OdDbObjectId());
      if (c.overrides) {
        // The height is set before the colour, yet DIMCLRT is expected before DIMTXT.
        f->setDimtxt(0.4);
        f->setDimclrt(OdCmColor::fromIndex(2));
      }
    }
    OdDbObjectPtr o = id.openObject();
    // Listed in the mode that asks for working-plane output, to show that the insertion point is
    // still printed as stored.
    std::vector<CVnPrintLine> lines = listing(o.get(), true);
    std::vector<std::string> expected = headerOf(lines);
    expected.push_back("PrintString " + tr("info_items", "Annotative"));
    if (c.annotative) expected.push_back("PrintString " + tr("info_items", "Annotative Scale"));
    expected.push_back("PrintPoint " + tr("info_items", "Position"));
    expected.push_back("PrintString " + tr("info_items", "text"));
    if (c.style) expected.push_back("PrintString " + tr("info_items", "DimensionStyle"));
    if (c.overrides) {
      expected.push_back("PrintString " + tr("info_items", "Dimension style overrides"));
      expected.push_back("PrintString DIMCLRT");
      expected.push_back("PrintString DIMTXT");
    }
    EXPECT_EQ(labelsOf(lines), expected);
    EXPECT_EQ(valuesOf<OdGePoint3d>(lines, tr("info_items", "Position").c_str()),
              std::vector<OdGePoint3d>{OdGePoint3d(4, 5, 6)});
    EXPECT_EQ(valuesOf<CVnString>(lines, tr("info_items", "text").c_str()),
              std::vector<CVnString>{CVnString(L"POS|0.05|A")});
  }
  // A style that does not open prints no style line; one of another class lets the SDK's error through.
  OdDbObjectId id = addFrame();
  // Layer zero opens without trouble but is no dimension style; this is the second of the two
  // situations named above.
  open<OdDbFcf>(id, OdDb::kForWrite)->setDimensionStyle(db->getLayerZeroId());
  OdDbObjectPtr o = id.openObject();
  EXPECT_THROW(listing(o.get(), false), OdError_NotThatKindOfClass);
}

// The multileader's lines: header, annotation lines, normal, leader and content types, landing, style, then each
// leader numbered by its position with the world vertices of its lines, one line after the other.
TEST_P(LeaderArrows, MultileaderListing) {
  const OdGePoint3d a(1, 2, 3), b(4, 5, 6), c(7, 8, 9);
  // One multileader and what its listing must show; the numbers and vertices are flat lists across
  // all of its leaders.
  struct Case {
    const char* name;
    bool annotative;
    MS::LeaderType type;
    MS::ContentType content;
    std::vector<Lines> leaders;  // an empty one is made and removed again
    const char* typeName;
    const char* contentName;
    std::vector<int> numbers;  // the "Leader number" values
    std::vector<OdGePoint3d> vertices;
  };
  // In the spline case three leaders are made and the middle one is removed, which leaves indexes
  // 0 and 2. The listing numbers them 0 and 1, by position and not by index. In the two-line case
  // the vertices of both lines follow each other under a single number: a, b, c, a.
  const std::vector<Case> cases = {
      {"no leaders", false, MS::kInVisibleLeader, MS::kNoneContent, {}, "Invisible", "None", {}, {}},
      {"spline text, leaders 0 and 2",
       true,
       MS::kSplineLeader,
       MS::kMTextContent,
       {{{a, b}}, {}, {{c}}},
       "Spline",
       "Note",
       {0, 1},
       {a, b, c}},
      {"two lines on one leader",
       false,
       MS::kStraightLeader,
       MS::kBlockContent,
       {{{a, b}, {c, a}}},
       "Straight",
       "Block",
       {0},
       {a, b, c, a}},
      {"tolerance", false, MS::kStraightLeader, MS::kToleranceContent, {{{b}}}, "Straight", "Tolerance", {0}, {b}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OdDbMLeaderPtr m = makeMLeader(k.content, k.leaders);
    m->setLeaderLineType(k.type);
    m->setAnnotative(k.annotative);
    OdDbObjectId id = addEntity(db.get(), m.get());
    OdDbObjectPtr o = id.openObject();
    std::vector<CVnPrintLine> lines = listing(o.get(), true);
    std::vector<std::string> expected = headerOf(lines);
    expected.push_back("PrintString " + tr("info_items", "Annotative"));
    if (k.annotative) expected.push_back("PrintString " + tr("info_items", "Annotative Scale"));
    expected.push_back("PrintVector3D " + tr("info_items", "Normal"));
    expected.push_back("PrintString " + tr("info_items", "Leader Type"));
    expected.push_back("PrintString " + tr("info_items", "Content Type"));
    expected.push_back("PrintBool " + tr("info_items", "Landing Line"));
    expected.push_back("PrintString " + tr("info_items", "MultiLeader style"));
    for (const Lines& leader : k.leaders) {
      // A removed leader must leave no trace, neither a number nor vertex lines.
      if (leader.empty()) continue;
      expected.push_back("PrintInt " + tr("info_items", "Leader number"));
      // Adds one "Vertex" line per point: the two-line leader expects 2 + 2 = 4 of them after its
      // number line, with nothing printed between the lines.
      for (const auto& points : leader)
        expected.insert(expected.end(), points.size(), "PrintPoint " + tr("info_items", "Vertex"));
    }
    EXPECT_EQ(labelsOf(lines), expected);
    EXPECT_EQ(valuesOf<int>(lines, tr("info_items", "Leader number").c_str()), k.numbers);
    EXPECT_EQ(valuesOf<OdGePoint3d>(lines, tr("info_items", "Vertex").c_str()), k.vertices) << "world values";
    EXPECT_EQ(valuesOf<CVnString>(lines, tr("info_items", "Leader Type").c_str()),
              std::vector<CVnString>{vnTestTr("info_items", k.typeName)});
    EXPECT_EQ(valuesOf<CVnString>(lines, tr("info_items", "Content Type").c_str()),
              std::vector<CVnString>{vnTestTr("info_items", k.contentName)});
    // The cases set no style, so the name printed is that of the style the multileader was made
    // with.
    EXPECT_EQ(valuesOf<CVnString>(lines, tr("info_items", "MultiLeader style").c_str()),
              std::vector<CVnString>{CVnString(L"Standard")});
  }
}

}  // namespace
