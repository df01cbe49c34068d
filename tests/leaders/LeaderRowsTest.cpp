// The rows of leaders and tolerance frames: the row lists and the retyped style rows, the vertex rows, the type
// list, the refusals, the style change, the annotative switch and match properties.
#include <cmath>
#include <functional>
#include <limits>

#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "DbTextStyleTableRecord.h"
#include "LeaderFixture.h"

namespace {
using namespace vnleadertest;

// Each TEST_P of this suite runs twice, and the generator puts the catalogue state into the test
// name, so a failure tells which of the two it was.
INSTANTIATE_TEST_SUITE_P(Catalogues, LeaderTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// These are values that simple comparisons can miss: NaN is neither below nor above a limit, and
// infinity passes a test for positive numbers.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// What differs between the two classes, so that one test body can run over both; the keys are
// untranslated and go through the catalogue where they are compared.
struct ClassCase {
  const char* name;
  std::function<OdDbObjectId(LeaderTest&)> add;
  const char* classKey;
  std::vector<const char*> staticKeys;  // after "General", the match-properties row last
  const char* matchProp;
  std::vector<std::pair<const char*, const char*>> retyped;  // name and category keys given code 8
};

// The table is built on the first call and shared from then on. Callers get a reference to it and
// must not expect a fresh copy.
const std::vector<ClassCase>& classCases() {
  static const std::vector<ClassCase> kCases = {
      {"Leader",
       [](LeaderTest& t) { return t.addLeader(); },
       "Leader",
       {"Associative", "Vertex", "Vertex x", "Vertex y", "Vertex z", "DimStyle", "Type", "Arrow", "Arrow size",
        "DimLine LWeight", "DimLine LColor", "DimScale overall", "Text offset"},
       "MATCHPROP_Leader",
       {{"DimStyle", "Misc"}}},
      {"Frame",
       [](LeaderTest& t) { return t.addFrame(); },
       "Tolerance",
       {"Position X", "Position Y", "Position Z", "Dim style", "Text", "Text height", "TextStyle", "Dim scale overall",
        "DimLine LColor"},
       "MATCHPROP_Fcf",
       {{"Dim style", "Misc"}, {"TextStyle", "Text"}}},
  };
  return kCases;
}

// The first request on a fresh module builds the rows whatever the flag; a later one with the flag set adds only
// the dynamic rows; a requested class outside the extension gets the "General" rows only. The style rows are
// retyped by the first pass and stay so.
TEST_P(LeaderTest, RowListsAndRetypedStyleRows) {
  for (const ClassCase& c : classCases()) {
    SCOPED_TRACE(c.name);
    // Replacing the scope destroys the old one first and then loads anew, so the second class does
    // not find rows that the first one built.
    catalogue.emplace(GetParam());  // a fresh module: the first request below builds the rows
    OdDbObjectId id = c.add(*this);
    OdDbObjectPtr o = id.openObject();
    CVnPropertyPEImpl* pe = extensionOf(o.get());
    ASSERT_NE(pe, nullptr);
    EXPECT_EQ(pe->GetClassName(o.get()).toUtf8(), tr("entity_types", c.classKey));
    EXPECT_TRUE(pe->HasDynamicProperties());

    // The flag asks for dynamic rows only, yet the full list is expected, because nothing has been
    // built before this request.
    Rows first = requestRows(o.get(), nullptr, true);
    std::vector<std::string> expected = trAll("property_types", c.staticKeys);
    // The match-properties name is added as it stands, since the row carries it untranslated under
    // either catalogue.
    expected.push_back(c.matchProp);
    expected.push_back(tr("property_types", "Annotative"));
    EXPECT_EQ(first.namesFrom(), expected);
    // The object is not annotative yet, so there is no scale row beside the switch.
    EXPECT_EQ(first.dynamicNames(), std::vector<std::string>{tr("property_types", "Annotative")});
    for (const auto& [key, category] : c.retyped) {
      CVnPropertyDescription* d = first.byKey(key, category);
      EXPECT_EQ(d->GetType().GetTypeCode(), CVnVariant::kObjectId) << key;
      // Both kinds of row hold object ids, and the editor alone tells which table the user picks
      // from, so it is checked together with the type.
      const wchar_t* editor =
          std::string(key) == "TextStyle" ? CVnPropertyType::kTextStyleGUID : CVnPropertyType::kDimStyleGUID;
      EXPECT_EQ(d->GetType().GetEditor(), CVnString(editor)) << key;
    }
    CVnPropertyDescription* match = first.find(CVnString(QString::fromUtf8(c.matchProp)));
    EXPECT_EQ(match->GetCategory(), CVnString(L"MATCHPROP"));
    EXPECT_EQ(match->GetVisibility(), 4);

    // The same call as before now gives a single row, because the static ones already exist.
    Rows later = requestRows(o.get(), nullptr, true);
    EXPECT_EQ(later.namesFrom(0), std::vector<std::string>{tr("property_types", "Annotative")});
    // A request without the flag returns everything again; the loop below then makes sure that
    // building the list anew did not undo the retyping.
    Rows again = requestRows(o.get());
    EXPECT_EQ(again.namesFrom(), expected);
    for (const auto& [key, category] : c.retyped)
      EXPECT_EQ(again.byKey(key, category)->GetType().GetTypeCode(), CVnVariant::kObjectId) << key;

    // The dictionary entry names a class whose rows this extension does not add, so only the
    // general ones may come back.
    Rows entityOnly = requestRows(o.get(), odrxClassDictionary().getAt(L"CVnDimensionPE"));
    EXPECT_EQ(entityOnly.count(), kGeneralRows);
    auto line = OdDbLine::createObject();
    CVnPropertiesContainer* raw = nullptr;
    pe->GetPropertyNames(line.get(), raw, line->isA(), nullptr, false);
    // The container comes back through a raw pointer and the caller owns it; the unique_ptr hands
    // it to Rows so that it is freed.
    Rows lineRows{std::unique_ptr<CVnPropertiesContainer>(raw)};
    EXPECT_EQ(lineRows.count(), kGeneralRows) << "an object of another class: no rows of the class";
  }
}

// While annotative the scale row is there, read-only as the overall scale; the switch goes through the
// dimension-override update by id, also on an object open for read only.
TEST_P(LeaderTest, AnnotativeRowsAndTheirSwitch) {
  for (const ClassCase& c : classCases()) {
    SCOPED_TRACE(c.name);
    OdDbObjectId id = c.add(*this);
    // The two classes spell the key of the overall scale differently.
    const char* scaleKey = std::string(c.name) == "Leader" ? "DimScale overall" : "Dim scale overall";
    EXPECT_EQ(current(read(id, "Annotative", "Misc")), tr("property_values", "No"));
    EXPECT_FALSE(readOnly(id, scaleKey));
    {
      OdDbObjectPtr o = id.openObject(OdDb::kForRead);
      Rows rows = requestRows(o.get());
      CVnPropertyDescription* a = rows.byKey("Annotative", "Misc");
      std::vector<std::string> log;
      // The object is open for read only here, so a direct write would not be possible. The log
      // must hold the update by id and nothing else.
      log = callsDuring([&] { EXPECT_EQ(set(o.get(), a, element(vnTestTr("property_values", "Yes"), 1)), 5100); });
      EXPECT_EQ(log, std::vector<std::string>{"UpdateDimensionsOverrides"});
      EXPECT_EQ(set(o.get(), a, CVnVariant(1)), -5001) << "not a list element";
      // A null object and an object of another class are refused with the same code as a bad
      // value, and reading from the other class gives an empty variant.
      EXPECT_EQ(set(nullptr, a, element(L"Yes", 1)), -5001);
      auto line = OdDbLine::createObject();
      EXPECT_TRUE(get(line.get(), a).IsEmpty());
      EXPECT_EQ(set(line.get(), a, element(L"Yes", 1)), -5001);
    }
    // Checked after the scope has closed the first handle, on a newly opened object.
    EXPECT_TRUE(open<OdDbEntity>(id)->isAnnotative());
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    // Switching on adds the second dynamic row, so the rows have to be requested again; the
    // earlier list was built for the state before.
    EXPECT_EQ(rows.dynamicNames(), trAll("property_types", {"Annotative", "Annotative Scale"}));
    CVnPropertyDescription* scale = rows.byKey("Annotative Scale", "Misc");
    EXPECT_EQ(scale->GetType().GetEditor(), CVnString(CVnPropertyType::kLineEditToolButtonGUID));
    EXPECT_EQ(scale->GetDarkIcon(), CVnString(L":/Misc/svg_icons/Misc/Misc_annotative_scale.svg"));
    EXPECT_EQ(scale->GetDescription(),
              vnTestTr(std::string(c.name) == "Leader" ? "CVnLeaderPE" : "CVnFcfPE", "Edit annotation scales"));
    // The row shows the drawing's current annotation scale, not a value kept on the object.
    EXPECT_EQ(get(o.get(), scale).GetString(), CVnString(db->getCANNOSCALE()));
    EXPECT_FALSE(scale->GetIsReadOnlyMethod()(o.get(), scale));
    EXPECT_TRUE(readOnly(id, scaleKey));
    // Gives up the read access before the steps below, which address the object by id.
    o.release();
    std::vector<std::string> log = callsDuring([&] {
      OdDbObjectIdArray ids;
      ids.append(id);
      // The group action gets a list of ids and no open object, and one call for the list must
      // bring up the dialog once.
      scale->GetGroupActionMethod()(ids, scale, CVnVariant(), CVnVariant());
    });
    EXPECT_EQ(log, std::vector<std::string>{"ShowAddRemoveUI"});
    // Goes back through the list's own entry with tag 0, so the switch is proved in both
    // directions.
    EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 0), "Misc"), 5100);
    EXPECT_FALSE(open<OdDbEntity>(id)->isAnnotative());
  }
}

// The vertex rows read the chosen vertex in the working plane; an index outside the vertices reads 0.0 and is not
// written; any extra but a 32-bit integer picks the first vertex.
TEST_P(LeaderTest, VertexRows) {
  // The extra value says which vertex the ordinate rows act on; "inside" says whether the index it
  // leads to exists.
  struct Case {
    const char* name;
    std::vector<OdGePoint3d> vertices;
    CVnVariant extra;
    bool inside;
  };
  // The double 1.0 does not mean vertex 1: it is no 32-bit integer, so vertex 0 is read and
  // written. Index 2 on two vertices is the first one past the end.
  const std::vector<Case> cases = {
      {"second vertex", {{1, 2, 3}, {4, 6, 3}, {9, 6, 0}}, CVnVariant(1), true},
      {"extra a double", {{1, 2, 3}, {4, 6, 3}}, CVnVariant(1.0, true), true},
      {"index N", {{1, 2, 3}, {4, 6, 3}}, CVnVariant(2), false},
      {"negative index", {{1, 2, 3}}, CVnVariant(-1), false},
      {"no vertices", {}, CVnVariant(), false},
  };
  const char* const kKeys[] = {"Vertex x", "Vertex y", "Vertex z"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId id = addLeader(c.vertices);
    CVnVariant list = read(id, "Vertex");
    EXPECT_EQ(list.GetCollection().GetCount(), static_cast<int>(c.vertices.size()));
    // A fresh list points at its first vertex; with no vertices there is nothing to point at,
    // hence -1.
    EXPECT_EQ(list.GetCollection().GetCurrentIndex(), c.vertices.empty() ? -1 : 0);
    // Repeats the rule for the extra: an integer is used as it is, negative ones included, and
    // anything else gives 0.
    int index = c.extra.GetType() == CVnVariant::kInt32 ? c.extra.GetInt32() : 0;
    OdGePoint3d wp;
    if (c.inside) {
      wp = c.vertices[static_cast<size_t>(index)];
      // Vertices are stored in world coordinates while the rows show working-plane ones, so the
      // expected point is converted first.
      WorkingPlaneConverter(db.get()).ToWorkingPlane(wp);
    }
    for (int a = 0; a < 3; ++a) {
      OdDbObjectPtr o = id.openObject();
      // The rows are requested anew for each axis, on an object opened only for that reading.
      Rows rows = requestRows(o.get());
      CVnVariant v = get(o.get(), rows.byKey(kKeys[a]), c.extra);
      EXPECT_DOUBLE_EQ(v.GetDouble(), c.inside ? wp[a] : 0.0) << kKeys[a];
      EXPECT_TRUE(v.GetDoubleFlag());
    }
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    Rows rows = requestRows(o.get());
    CVnPropertyDescription* x = rows.byKey("Vertex x");
    if (!c.inside) {
      // A result code alone would not show that the leader was left alone, so the empty call log
      // is checked with it.
      EXPECT_EQ(callsDuring([&] { EXPECT_EQ(set(o.get(), x, CVnVariant(7.0, true), c.extra), -5001); }),
                std::vector<std::string>{});
      continue;
    }
    // Writing the ordinate the vertex already has counts as success but must not reach the leader,
    // so no call may be logged.
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(set(o.get(), x, CVnVariant(wp.x, true), c.extra), 5100); }),
              std::vector<std::string>{})
        << "the ordinate it already has";
    EXPECT_EQ(set(o.get(), x, CVnVariant(kNaN, true), c.extra), -5001);
    EXPECT_EQ(set(o.get(), x, CVnVariant(7.0, true), c.extra), 5100);
    // The stored vertex is brought back to the working plane before comparing. Only x may have
    // moved: since the plane is turned, a write along the world x axis would change the other
    // ordinates as well. The conversions round, hence the tolerance.
    OdGePoint3d moved = OdDbLeader::cast(o.get())->vertexAt(index);
    WorkingPlaneConverter(db.get()).ToWorkingPlane(moved);
    EXPECT_NEAR(moved.x, 7.0, 1e-9);
    EXPECT_NEAR(moved.y, wp.y, 1e-9);
    EXPECT_NEAR(moved.z, wp.z, 1e-9);
  }
}

// The type list reads the shape and the arrowhead; a choice writes the shape, then the arrowhead; a tag outside the
// list writes nothing.
TEST_P(LeaderTest, TypeListBothWays) {
  const std::vector<const char*> kTypes = {"Line with no arrow", "Spline with no arrow", "Line with arrow",
                                           "Spline with arrow"};
  // The tag is two bits: bit 0 is the spline shape and bit 1 the arrowhead. Tag 2 is therefore a
  // straight line with an arrow, and tag 1 a spline without one.
  for (int tag = 0; tag < 4; ++tag) {
    SCOPED_TRACE(kTypes[tag]);
    OdDbObjectId id = addLeader();
    {
      OdDbLeaderPtr l = open<OdDbLeader>(id, OdDb::kForWrite);
      if (tag & 1) l->setToSplineLeader();
      if (!(tag & 2)) l->disableArrowHead();
    }
    EXPECT_EQ(current(read(id, "Type")), tr("property_values", kTypes[tag]));
    // Subtracting from 3 flips both bits, for example 1 (spline, no arrow) to 2 (straight, arrow),
    // so every choice has to change shape and arrowhead together.
    int other = 3 - tag;
    std::vector<std::string> log = callsDuring([&] { EXPECT_EQ(write(id, "Type", choice(id, "Type", other)), 5100); });
    // The log is compared in order: the shape comes first, then the arrowhead.
    EXPECT_EQ(log, (std::vector<std::string>{other & 1 ? "setToSplineLeader" : "setToStraightLeader",
                                             other & 2 ? "enableArrowHead" : "disableArrowHead"}));
    EXPECT_EQ(open<OdDbLeader>(id)->isSplined(), bool(other & 1));
    EXPECT_EQ(open<OdDbLeader>(id)->hasArrowHead(), bool(other & 2));
  }
  OdDbObjectId id = addLeader();
  // These are the nearest tags outside 0 to 3. Both have bits that could be read as a shape and an
  // arrowhead, so it takes a range check to refuse them.
  for (int bad : {4, -1})
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(write(id, "Type", element(L"Bad", bad)), -5001); }),
              std::vector<std::string>{});
}

// Every refusal leaves the object as it was; the boxes are the rows' own.
TEST_P(LeaderTest, Refusals) {
  enum Owner { kLeader, kFrame };
  // One write and its outcome: 5100 is success, -5001 a refusal, and the box is the key of the
  // message the user sees.
  struct Case {
    Owner owner;
    const char* key;
    CVnVariant value;
    int result;
    const char* box;  // null: none
  };
  const char* nonNegative = "Value must be non-negative";
  const char* positive = "Value must be positive";
  // The limits differ from row to row. An overall scale of 0 is refused without a message on a
  // leader but accepted on a frame; an arrow size may be 0, a text height may not. A text offset
  // may be negative, yet NaN is refused. The line weight takes the integer 30 but neither 7 nor
  // the double 30.0.
  const std::vector<Case> cases = {
      {kLeader, "Arrow size", CVnVariant(-1.0, true), -5001, nonNegative},
      {kLeader, "Arrow size", CVnVariant(kNaN, true), -5001, nonNegative},
      {kLeader, "Arrow size", CVnVariant(kInf, true), -5001, nonNegative},
      {kLeader, "Arrow size", CVnVariant(0.0, true), 5100, nullptr},
      {kLeader, "DimScale overall", CVnVariant(0.0, false), -5001, nullptr},
      {kLeader, "DimScale overall", CVnVariant(-1.0, false), -5001, nonNegative},
      {kLeader, "DimScale overall", CVnVariant(kNaN, false), -5001, nonNegative},
      {kLeader, "DimScale overall", CVnVariant(2.5, false), 5100, nullptr},
      {kLeader, "Text offset", CVnVariant(kNaN, true), -5001, nullptr},
      {kLeader, "Text offset", CVnVariant(-0.5, true), 5100, nullptr},
      {kLeader, "DimLine LWeight", CVnVariant(7), -5001, nullptr},
      {kLeader, "DimLine LWeight", CVnVariant(30), 5100, nullptr},
      {kLeader, "DimLine LWeight", CVnVariant(30.0, true), -5001, nullptr},
      {kLeader, "DimLine LColor", CVnVariant(OdCmColor::fromIndex(3)), 5100, nullptr},
      {kFrame, "Text height", CVnVariant(0.0, true), -5001, positive},
      {kFrame, "Text height", CVnVariant(-1.0, true), -5001, positive},
      {kFrame, "Text height", CVnVariant(kInf, true), -5001, positive},
      {kFrame, "Text height", CVnVariant(0.3, true), 5100, nullptr},
      {kFrame, "Dim scale overall", CVnVariant(0.0, false), 5100, nullptr},
      {kFrame, "Dim scale overall", CVnVariant(-1.0, false), -5001, nonNegative},
      {kFrame, "Dim scale overall", CVnVariant(-kInf, false), -5001, nonNegative},
      {kFrame, "Position X", CVnVariant(kNaN, true), -5001, nullptr},
      {kFrame, "Position Z", CVnVariant(2.0, true), 5100, nullptr},
  };
  for (const Case& c : cases) {
    // The trace shows doubles by their value and other kinds through their integer, which is
    // enough to tell the cases of one key apart.
    SCOPED_TRACE(
        std::string(c.key) + " " +
        std::to_string(c.value.GetType() == CVnVariant::kDouble ? c.value.GetDouble() : double(c.value.GetInt32())));
    OdDbObjectId id = c.owner == kLeader ? addLeader() : addFrame();
    // The result is dropped on purpose: the call takes away boxes left from earlier, so the check
    // below sees only those of this write.
    messageBoxes();
    std::vector<std::string> log = callsDuring([&] { EXPECT_EQ(write(id, c.key, c.value), c.result); });
    // A refusal must log nothing, and an accepted value must log at least one call.
    EXPECT_EQ(log.empty(), c.result != 5100);
    EXPECT_EQ(messageBoxes(), c.box ? std::vector<std::string>{tr("errors", c.box) + " / " + tr("errors", "Error")}
                                    : std::vector<std::string>{});
  }
}

// Record rows take only a record of their kind; the null id keeps a dimension style and is written as the
// frame's text style.
TEST_P(LeaderTest, RecordRows) {
  // A layer, a text style and a dimension style are all table records, so each can serve as a
  // record of the wrong kind for the other rows.
  OdDbObjectId layer = db->getLayerZeroId();
  OdDbObjectId textStyle = addRecord(db->getTextStyleTableId(), OdDbTextStyleTableRecord::createObject(), L"Notes");
  OdDbObjectId style = addStyle(L"Metric");
  struct Case {
    bool frame;
    const char* key;
    OdDbObjectId value;
    int result;
    std::vector<std::string> writes;
  };
  // Success does not always mean a write: a null dimension style returns 5100 with an empty log,
  // while a null text style is passed on to setDimtxsty. A real dimension style is set first and
  // the annotative state follows it, in that order.
  const std::vector<Case> cases = {
      {false, "DimStyle", layer, -5001, {}},
      {false, "DimStyle", OdDbObjectId(), 5100, {}},
      {false, "DimStyle", style, 5100, {"setDimensionStyle", "SetAnnotative"}},
      {true, "Dim style", textStyle, -5001, {}},
      {true, "Dim style", OdDbObjectId(), 5100, {}},
      {true, "TextStyle", layer, -5001, {}},
      {true, "TextStyle", style, -5001, {}},
      {true, "TextStyle", textStyle, 5100, {"setDimtxsty"}},
      {true, "TextStyle", OdDbObjectId(), 5100, {"setDimtxsty"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    OdDbObjectId id = c.frame ? addFrame() : addLeader();
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(write(id, c.key, CVnVariant(c.value)), c.result); }), c.writes);
  }
}

// A new style gives its annotativity to the object; DIMSCALE becomes 0 under an annotative style and the current
// scale's reciprocal when the object stops being annotative, 1 when that scale is missing or cannot divide.
TEST_P(LeaderTest, StyleChange) {
  // The state of the style and of the object before the change, the drawing's current scale, and
  // what the object must hold afterwards.
  struct Case {
    bool styleAnnotative, objectAnnotative;
    const wchar_t* currentScale;
    bool annotativeAfter;
    double dimscale;
  };
  // "Half" is 1 to 2, so its reciprocal is 2 / 1 = 2.0. "Zero" cannot divide, "Negative" gives no
  // usable factor and "Missing" is not in the drawing, so all three end at 1.0. When neither side
  // is annotative, the object's own 3.0 stays.
  const std::vector<Case> cases = {
      {true, false, L"Half", true, 0.0},      {true, true, L"Half", true, 0.0},
      {false, true, L"Half", false, 2.0},     {false, true, L"Zero", false, 1.0},
      {false, true, L"Negative", false, 1.0}, {false, true, L"Missing", false, 1.0},
      {false, false, L"Half", false, 3.0},
  };
  db->setScales({{L"Half", 1, 2}, {L"Zero", 0, 1}, {L"Negative", -1, 4}});
  for (bool frame : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(frame ? "frame " : "leader ") + (c.styleAnnotative ? "annotative style, " : "style, ") +
                   (c.objectAnnotative ? "annotative object, " : "object, ") + OdString(c.currentScale).toUtf8());
      db->setCANNOSCALE(c.currentScale);
      OdDbObjectId style = addStyle(L"Next");
      // The style's annotative state has to be set before the style is assigned, because the
      // assignment is what passes it on.
      open<OdDbObject>(style, OdDb::kForWrite)->setAnnotative(c.styleAnnotative);
      OdDbObjectId id = frame ? addFrame() : addLeader();
      {
        OdDbEntityPtr e = open<OdDbEntity>(id, OdDb::kForWrite);
        e->setAnnotative(c.objectAnnotative);
        // 3.0 differs from all the values a change can produce here (0, 1 and 2), so an untouched
        // scale can be recognised.
        if (frame)
          OdDbFcf::cast(e.get())->setDimscale(3.0);
        else
          OdDbLeader::cast(e.get())->setDimscale(3.0);
      }
      EXPECT_EQ(write(id, frame ? "Dim style" : "DimStyle", CVnVariant(style)), 5100);
      OdDbEntityPtr e = open<OdDbEntity>(id);
      EXPECT_EQ(e->isAnnotative(), c.annotativeAfter);
      double scale = frame ? OdDbFcf::cast(e.get())->dimscale() : OdDbLeader::cast(e.get())->dimscale();
      EXPECT_DOUBLE_EQ(scale, c.dimscale);
      // The scale and the annotative state could be right without the style having arrived, so the
      // style itself is compared too.
      EXPECT_EQ(frame ? OdDbFcf::cast(e.get())->dimensionStyle() : OdDbLeader::cast(e.get())->dimensionStyle(), style);
      e.release();
      // Frees the name "Next" for the style that the following case adds.
      OdDbSymbolTableRecordPtr(style.openObject(OdDb::kForWrite))->setName(L"Old");
    }
  }
}

// The hidden row copies the style and its settings from an object of its own class only.
TEST_P(LeaderTest, MatchProperties) {
  OdDbObjectId style = addStyle(L"Metric");
  auto line = OdDbLine::createObject();
  OdDbObjectId lineId = addEntity(db.get(), line.get());
  // Closes the new line, which is opened again by its id when it serves as the source.
  line.release();
  for (bool frame : {false, true}) {
    SCOPED_TRACE(frame ? "frame" : "leader");
    const char* name = frame ? "MATCHPROP_Fcf" : "MATCHPROP_Leader";
    OdDbObjectId source = frame ? addFrame() : addLeader();
    // An object of the sibling class has a dimension style too, so refusing it shows that the
    // class is checked and not merely whether a style can be read.
    OdDbObjectId other = frame ? addLeader() : addFrame();
    OdDbObjectId target = frame ? addFrame() : addLeader();
    {
      OdDbEntityPtr e = open<OdDbEntity>(source, OdDb::kForWrite);
      if (frame) {
        OdDbFcf::cast(e.get())->setDimensionStyle(style);
        // An override on top of the style: copying the style alone would not bring 0.7 to the
        // target.
        OdDbFcf::cast(e.get())->setDimtxt(0.7);
      } else {
        OdDbLeader::cast(e.get())->setDimensionStyle(style);
        OdDbLeader::cast(e.get())->setDimtxt(0.7);
      }
    }
    // Opens the target and requests its rows for each attempt, so no attempt works with a handle
    // or a row list from the one before.
    auto match = [&](const OdDbObjectId& from) {
      OdDbObjectPtr o = target.openObject(OdDb::kForWrite);
      Rows rows = requestRows(o.get());
      CVnPropertyDescription* d = rows.find(CVnString(QString::fromUtf8(name)));
      // Read, the row gives the id of the object it belongs to; written, it takes the id of the
      // object to copy from.
      EXPECT_EQ(get(o.get(), d).GetObjectId(), target);
      return set(o.get(), d, CVnVariant(from));
    };
    // Both refusals come before the accepted copy, while the target still has its first settings,
    // and must log no call at all.
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(match(lineId), -5001); }), std::vector<std::string>{});
    EXPECT_EQ(callsDuring([&] { EXPECT_EQ(match(other), -5001); }), std::vector<std::string>{});
    EXPECT_EQ(match(source), 5100);
    // The target's handle inside the lambda is gone by now, so this reads what was really stored.
    OdDbEntityPtr e = open<OdDbEntity>(target);
    EXPECT_EQ(frame ? OdDbFcf::cast(e.get())->dimensionStyle() : OdDbLeader::cast(e.get())->dimensionStyle(), style);
    EXPECT_DOUBLE_EQ(frame ? OdDbFcf::cast(e.get())->dimtxt() : OdDbLeader::cast(e.get())->dimtxt(), 0.7);
  }
}

}  // namespace
