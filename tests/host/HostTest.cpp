// The host's commands against the stub module, called as the host application calls them.
#include <gtest/gtest.h>

#include <algorithm>

#include "DbLine.h"
#include "VnDocument.h"
#include "VnHost.h"

namespace {

using vnhost::BadInput;
using vnhost::Host;
using vnhost::PaletteObject;

// Runs palettes, edits, group actions, listings and property matching on a small drawing, then
// checks both the returned records and the objects themselves. One host, with the stub module
// loaded once, serves the whole suite, while the drawing is loaded anew for each test, so an edit
// in one test does not reach the next. SetUp must hand that drawing to the host before a command
// runs. Tests name objects by handle, and the helpers turn handles into ids, open lines and
// flatten rows to text for comparing.
const char* const kDrawing = R"({
  "header": {"ucs": {"origin": [10, 0, 0], "xAxis": [0, 1, 0], "yAxis": [-1, 0, 0]}},
  "records": [{"class": "OdDbLayerTableRecord", "handle": "21", "name": "Walls"}],
  "objects": [
    {"class": "OdDbLine", "handle": "2A", "layer": "Walls", "hyperlink": "walls.html", "thickness": 2.5,
     "startPoint": [11, 2, 3], "endPoint": [14, 6, 3]},
    {"class": "OdDbCamera", "handle": "2B"},
    {"class": "OdDbLine", "handle": "2C", "thickness": 0.25, "color": 4},
    {"class": "OdDbLine", "handle": "2D", "annotative": true},
    {"class": "OdDbLine", "handle": "2E", "isErased": true},
    {"class": "OdDbLine", "handle": "2F", "annotative": true, "thickness": 2.5}
  ]
})";

class HostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_host = new Host();
    s_host->loadModule(VN_STUB_MODULE);
  }
  static void TearDownTestSuite() {
    delete s_host;
    s_host = nullptr;
  }
  void SetUp() override { host().setDrawing(&drawing); }

  Host& host() { return *s_host; }
  OdDbObjectId id(const char* handle) { return vnhost::findObject(drawing, handle); }
  // Keeps the order and any repeats of the handles; tests rely on both, for instance when they
  // select the same object twice.
  OdDbObjectIdArray ids(std::initializer_list<const char*> handles) {
    OdDbObjectIdArray out;
    for (const char* h : handles) out.append(id(h));
    return out;
  }
  // The returned pointer keeps the line open while it lives. Callers use it within one expression,
  // so that later checks for kNotOpen see a closed object.
  OdDbLinePtr line(const char* handle) { return OdDbLine::cast(id(handle).openObject().get()); }
  // Joins category and name because a name alone may repeat: a line has both Geometry/Thickness
  // and Misc/Thickness.
  static std::vector<std::string> names(const PaletteObject& o) {
    std::vector<std::string> out;
    for (const auto& r : o.rows) out.push_back(r.category.toUtf8() + "/" + r.name.toUtf8());
    return out;
  }
  // Finds the first row of that name in any category, so use it for names that occur once. The
  // reference points into o, which must outlive it; a temporary palette lasts just to the end of
  // the full expression.
  static const vnhost::PaletteRow& row(const PaletteObject& o, const char* name) {
    for (const auto& r : o.rows)
      if (r.name.toUtf8() == name) return r;
    throw std::runtime_error(std::string("no row ") + name);
  }

  static Host* s_host;
  // Initialized per fixture object, and gtest makes a new one for each test.
  vnhost::Drawing drawing = vnhost::loadDrawingJson(kDrawing);
  // The rows that lines and the camera share, in palette order. Tests compare whole vectors, so
  // the order matters here.
  const std::vector<std::string> kEntityRows{"General/Color", "General/Layer", "General/Hyperlink", "General/Document",
                                             "General/Scales"};
};
Host* HostTest::s_host = nullptr;

TEST_F(HostTest, OneObjectShowsEveryLevel) {
  std::vector<PaletteObject> p = host().palette(ids({"2A"}));
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].sdkClass, CVnString(L"OdDbLine"));
  EXPECT_EQ(p[0].displayClass, CVnString(L"Line"));
  std::vector<std::string> expected = kEntityRows;
  for (const char* r :
       {"Geometry/Thickness", "Geometry/Length", "Misc/Thickness", "Misc/Weight", "MATCHPROP/MATCHPROP_Line"})
    expected.push_back(r);
  EXPECT_EQ(names(p[0]), expected);
  // From (11, 2, 3) to (14, 6, 3) the differences are 3, 4 and 0, which gives a length of 5.
  EXPECT_EQ(row(p[0], "Length").value, CVnVariant(5.0, true));
  EXPECT_TRUE(row(p[0], "Length").readOnly);
  EXPECT_FALSE(row(p[0], "Color").readOnly);
  EXPECT_TRUE(row(p[0], "Scales").hasGroupAction);
  EXPECT_EQ(row(p[0], "MATCHPROP_Line").visibility, 4);
  // The drawing names the layer "Walls", but the row holds the object id of that record, handle
  // 21.
  EXPECT_EQ(row(p[0], "Layer").value, CVnVariant(id("21")));
  EXPECT_EQ(row(p[0], "Layer").type, CVnVariant::kObjectId);
  EXPECT_EQ(row(p[0], "Layer").icon, CVnString(L":/Stub/Stub_Row.png"));
  EXPECT_FALSE(p[0].sdkError.raised);
  // The host closes what it opened.
  EXPECT_EQ(id("2A").objectUnopened()->openMode(), OdDb::kNotOpen);
}

TEST_F(HostTest, ASelectionAsksDownToTheCommonExtensionClass) {
  // A line and a camera have just the five entity rows in common, so neither shows its own rows.
  // Two lines keep the line rows too, 5 + 5 = 10 each.
  std::vector<PaletteObject> mixed = host().palette(ids({"2A", "2B"}));
  ASSERT_EQ(mixed.size(), 2u);
  EXPECT_EQ(names(mixed[0]), kEntityRows);
  EXPECT_EQ(names(mixed[1]), kEntityRows);
  std::vector<PaletteObject> lines = host().palette(ids({"2A", "2C"}));
  EXPECT_EQ(names(lines[0]).size(), kEntityRows.size() + 5);
  EXPECT_EQ(names(lines[1]).size(), kEntityRows.size() + 5);
}

TEST_F(HostTest, TheOverrideServesTheRequestAndAGetterErrorIsReported) {
  PaletteObject camera = host().palette(ids({"2B"}))[0];
  EXPECT_EQ(camera.displayClass, CVnString(L"Camera (override)"));
  EXPECT_EQ(row(camera, "Lens").value, CVnVariant(50.0, true));
  // The row whose getter throws stays in the list with an empty value, and the error is recorded
  // once on the object.
  EXPECT_TRUE(row(camera, "Broken").value.IsEmpty());
  EXPECT_EQ(row(camera, "Lens").category, CVnString(L"Camera")) << "rows after the error still come";
  ASSERT_TRUE(camera.sdkError.raised);
  EXPECT_EQ(camera.sdkError.code, eNotImplemented);
  EXPECT_NE(camera.sdkError.text.find("broken getter"), std::string::npos);
  EXPECT_EQ(host().displayClassName(id("2B")), CVnString(L"Camera (override)"));
}

TEST_F(HostTest, TheExtraVariantReachesTheGetters) {
  // The stub appends the extra variant to the hyperlink, so 7 turns "walls.html" into
  // "walls.html#7". That makes it visible that the value got through, here by palette and below by
  // findRow.
  EXPECT_EQ(row(host().palette(ids({"2A"}), CVnVariant(7))[0], "Hyperlink").value,
            CVnVariant(CVnString(L"walls.html#7")));
  EXPECT_EQ(host().findRow(id("2A"), L"Hyperlink", nullptr, CVnVariant(3)).value,
            CVnVariant(CVnString(L"walls.html#3")));
}

TEST_F(HostTest, DynamicRowsAreListedOnce) {
  PaletteObject p = host().palette(ids({"2D"}))[0];
  int annotative = 0;
  // Adds 1 for a row that has this name and is also marked dynamic; a row listed twice would give
  // 2.
  for (const auto& r : p.rows) annotative += r.name == CVnString(L"Annotative") && r.dynamic;
  EXPECT_EQ(annotative, 1);
}

// The palette of a whole selection: the rows every object has, one value each, and whether the values differ.
TEST_F(HostTest, ASelectionsPaletteShowsTheCommonRowsOnce) {
  // The varying names are a subset of rows in the same order, since both are collected in one pass
  // over the palette.
  struct Case {
    std::vector<const char*> handles;
    std::vector<std::string> rows, varying;
  };
  const std::vector<std::string> lineRows{
      "General/Color",      "General/Layer",   "General/Hyperlink", "General/Document", "General/Scales",
      "Geometry/Thickness", "Geometry/Length", "Misc/Thickness",    "Misc/Weight",      "MATCHPROP/MATCHPROP_Line"};
  std::vector<std::string> annotativeRows = lineRows;
  // The dynamic row comes after the five General rows and before Geometry/Thickness, hence index
  // 5.
  annotativeRows.insert(annotativeRows.begin() + 5, "General/Annotative");
  const Case cases[] = {
      {{"2A"}, lineRows, {}},
      {{"2A", "2A"}, lineRows, {}},
      {{"2A", "2C"},
       lineRows,
       {"General/Color", "General/Layer", "General/Hyperlink", "Geometry/Thickness", "Geometry/Length",
        "Misc/Thickness", "Misc/Weight", "MATCHPROP/MATCHPROP_Line"}},
      // The dynamic row is a description of each object's own, matched by category and name.
      {{"2D", "2F"},
       annotativeRows,
       {"Geometry/Thickness", "Misc/Thickness", "Misc/Weight", "MATCHPROP/MATCHPROP_Line"}},
      {{"2D", "2A"},
       lineRows,
       {"General/Layer", "General/Hyperlink", "Geometry/Thickness", "Geometry/Length", "Misc/Thickness", "Misc/Weight",
        "MATCHPROP/MATCHPROP_Line"}},
      // The later object's static rows come after its dynamic one, not at the first object's places.
      {{"2A", "2D", "2A"},
       lineRows,
       {"General/Layer", "General/Hyperlink", "Geometry/Thickness", "Geometry/Length", "Misc/Thickness", "Misc/Weight",
        "MATCHPROP/MATCHPROP_Line"}},
      {{"2A", "2B", "2C"}, kEntityRows, {"General/Color", "General/Layer", "General/Hyperlink"}},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const char* h : c.handles) trace += std::string(h) + " ";
    SCOPED_TRACE(trace);
    OdDbObjectIdArray selection;
    for (const char* h : c.handles) selection.append(id(h));
    vnhost::SelectionPalette p = host().selectionPalette(selection);
    std::vector<std::string> rows, varying;
    for (const auto& r : p.rows) {
      rows.push_back(r.category.toUtf8() + "/" + r.name.toUtf8());
      if (r.varies) varying.push_back(rows.back());
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(varying, c.varying);
    EXPECT_FALSE(p.sdkError.raised);
    // The first object's values, read-only states and descriptions, as its own palette shows them.
    const PaletteObject own = host().palette(ids({c.handles[0]}))[0];
    for (const auto& r : p.rows) {
      // Matches on category and name together; by name alone, Misc/Thickness would be compared
      // with the Geometry row.
      auto mine = std::find_if(own.rows.begin(), own.rows.end(), [&](const vnhost::PaletteRow& m) {
        return m.category == r.category && m.name == r.name;
      });
      // Has to stop the test here, because the lines below dereference the iterator.
      ASSERT_NE(mine, own.rows.end());
      EXPECT_EQ(r.value, mine->value) << r.name.toUtf8();
      EXPECT_EQ(r.readOnly, mine->readOnly) << r.name.toUtf8();
      EXPECT_EQ(r.icon, mine->icon) << r.name.toUtf8();
    }
  }
  // Every object of a selection is closed again once its palette is made.
  for (const char* h : {"2A", "2B", "2C", "2D", "2F"})
    EXPECT_EQ(id(h).objectUnopened()->openMode(), OdDb::kNotOpen) << h;
}

// Each object's list is compared whole: one element more, or one renamed, in the first object's list or a later
// one's, makes the row vary, though the current element is the same.
TEST_F(HostTest, ASelectionsListRowVariesWhenOneElementDiffers) {
  vnhost::Drawing lists = vnhost::loadDrawingJson(R"({"objects": [
    {"class": "OdDbLine", "handle": "30"}, {"class": "OdDbLine", "handle": "31"},
    {"class": "OdDbLine", "handle": "32", "linetypeScale": 2}, {"class": "OdDbLine", "handle": "33", "linetypeScale": 3}
  ]})");
  // Replaces the fixture's drawing for this test, so ids must come from lists and not from id(),
  // which searches the other drawing. The next SetUp sets the host's drawing again.
  host().setDrawing(&lists);
  // In the case of 30, 31 and 33 the first two agree and the third differs, so stopping after the
  // second object would miss it.
  const std::pair<std::vector<const char*>, bool> cases[] = {
      {{"30", "31"}, false},      {{"30", "31", "30"}, false}, {{"30", "32"}, true},  {{"32", "30"}, true},
      {{"30", "31", "33"}, true}, {{"33", "30"}, true},        {{"32", "32"}, false},
  };
  for (const auto& [handles, varies] : cases) {
    OdDbObjectIdArray selection;
    std::string trace;
    for (const char* h : handles) {
      selection.append(vnhost::findObject(lists, h));
      trace += std::string(h) + " ";
    }
    SCOPED_TRACE(trace);
    vnhost::SelectionPalette p = host().selectionPalette(selection);
    auto weight = std::find_if(p.rows.begin(), p.rows.end(),
                               [](const vnhost::PaletteRow& r) { return r.name == CVnString(L"Weight"); });
    ASSERT_NE(weight, p.rows.end());
    EXPECT_EQ(weight->varies, varies);
    // The value shown is the first object's list: 3 elements for 32, 2 for 30 and 33. The
    // std::string makes this a comparison of text, not of pointers.
    EXPECT_EQ(weight->value.GetCollection().GetCount(), handles[0] == std::string("32") ? 3 : 2);
  }
}

TEST_F(HostTest, ASelectionsPaletteReportsTheFirstErrorAndRefusesWhatCannotBeOpened) {
  // The camera given twice still has a common class with itself, so its two extra rows appear: 5 +
  // 2 = 7.
  vnhost::SelectionPalette camera = host().selectionPalette(ids({"2B", "2B"}));
  ASSERT_TRUE(camera.sdkError.raised);
  EXPECT_EQ(camera.sdkError.code, eNotImplemented);
  EXPECT_EQ(camera.rows.size(), kEntityRows.size() + 2) << "the override's rows, shown for both";
  // One erased object refuses the whole selection, though 2A could be opened. An empty selection
  // is no error and gives no rows.
  EXPECT_THROW(host().selectionPalette(ids({"2A", "2E"})), BadInput);
  EXPECT_TRUE(host().selectionPalette(OdDbObjectIdArray()).rows.empty());
}

TEST_F(HostTest, TheStreamedPaletteAndListingHandOverEachObjectInTurn) {
  std::vector<std::string> seen;
  host().palette(ids({"2C", "2A", "2D"}), CVnVariant(), [&](const PaletteObject& p) {
    seen.push_back(vnhost::handleText(p.id) + " " + std::to_string(p.rows.size()));
  });
  // Objects arrive in selection order, not by handle. 2D has 11 rows, its dynamic one on top of
  // the 10 that the other lines show.
  EXPECT_EQ(seen, (std::vector<std::string>{"2C 10", "2A 10", "2D 11"}));
  seen.clear();
  host().list(ids({"2B", "2C"}), false, [&](const vnhost::ListedObject& l) {
    seen.push_back(vnhost::handleText(l.id) + (l.sdkError.raised ? " error" : ""));
  });
  // The error belongs to 2B's own record and does not keep 2C from being listed.
  EXPECT_EQ(seen, (std::vector<std::string>{"2B error", "2C"}));
  bool called = false;
  // 2A comes first and can be opened, so a host that handed over objects while still opening them
  // would have called back before reaching 2E.
  EXPECT_THROW(host().palette(ids({"2A", "2E"}), CVnVariant(), [&](const PaletteObject&) { called = true; }), BadInput);
  EXPECT_FALSE(called) << "nothing is handed over before every object is open";
}

TEST_F(HostTest, TheActiveDocumentIsTheDrawingWhileACommandRuns) {
  // Taken before the first command so that the last check can tell whether the previous active
  // document, whatever it was, has been put back.
  CVnDocument* before = vnActiveDocument();
  EXPECT_EQ(row(host().palette(ids({"2A"}))[0], "Document").value, CVnVariant(1));
  drawing.host.paletteTileForm = true;
  // The drawing's flag changed between the two calls and the value follows it, which shows that
  // the getter asks this drawing's document.
  EXPECT_EQ(row(host().palette(ids({"2A"}))[0], "Document").value, CVnVariant(3));
  EXPECT_EQ(vnActiveDocument(), before);
}

TEST_F(HostTest, SetRecordsMessagesAndReadsTheRowBack) {
  CVnString geometry(L"Geometry");
  // The category is needed because Thickness is in two of them. The stub refuses -1, and the row
  // read back still holds the old 2.5.
  vnhost::SetOutcome refused = host().set(id("2A"), L"Thickness", &geometry, CVnVariant(-1.0, true));
  EXPECT_EQ(refused.result, kVnSetRefused);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].caption, CVnString(L"Error"));
  EXPECT_EQ(refused.messages[0].text, CVnString(L"Value must be non-negative"));
  EXPECT_EQ(refused.commandLine, std::vector<CVnString>{CVnString(L"thickness unchanged")});
  ASSERT_TRUE(refused.hasRow);
  EXPECT_EQ(refused.row.value, CVnVariant(2.5, true));

  vnhost::SetOutcome written = host().set(id("2A"), L"Thickness", &geometry, CVnVariant(4.0, true));
  EXPECT_EQ(written.result, kVnSetOk);
  EXPECT_TRUE(written.messages.empty()) << "the records start afresh for each call";
  EXPECT_EQ(written.row.category, geometry);
  EXPECT_EQ(written.row.value, CVnVariant(4.0, true));
  // Checks the line itself as well as the returned row, so a row that merely echoes the value
  // would not pass.
  EXPECT_EQ(line("2A")->thickness(), 4.0);
  EXPECT_EQ(id("2A").objectUnopened()->openMode(), OdDb::kNotOpen);
}

// As a palette offers no edit for them: a read-only row's setter is never called, with or without one.
TEST_F(HostTest, AReadOnlyRowRefusesSetWithoutCallingItsSetter) {
  for (const wchar_t* name : {L"Length", L"Document"}) {
    SCOPED_TRACE(OdString(name).toUtf8());
    // Uses try and catch instead of EXPECT_THROW because the text must be checked too: a BadInput
    // for another reason, such as an unknown row, would not do.
    try {
      host().set(id("2A"), name, nullptr, CVnVariant(9.0, true));
      FAIL() << "set a read-only row";
    } catch (const BadInput& e) {
      EXPECT_NE(std::string(e.what()).find("row is read-only"), std::string::npos) << e.what();
    }
    EXPECT_EQ(line("2A")->thickness(), 2.5);
    // The refusal must also leave the object closed, although the command ended by throwing.
    EXPECT_EQ(id("2A").objectUnopened()->openMode(), OdDb::kNotOpen);
  }
}

TEST_F(HostTest, ARepeatedNameNeedsItsCategory) {
  try {
    // Without a category the name fits both Geometry and Misc. The host refuses to choose, and its
    // message quotes a category the caller can give.
    host().set(id("2A"), L"Thickness", nullptr, CVnVariant(3));
    FAIL() << "set without a category";
  } catch (const BadInput& e) {
    EXPECT_NE(std::string(e.what()).find("\"Misc\""), std::string::npos) << e.what();
  }
  CVnString misc(L"Misc");
  // An integer variant is accepted for the thickness, and the Misc row writes the same property of
  // the line as the Geometry one.
  EXPECT_EQ(host().set(id("2A"), L"Thickness", &misc, CVnVariant(3)).result, kVnSetOk);
  EXPECT_EQ(line("2A")->thickness(), 3.0);
}

TEST_F(HostTest, UnknownRowsAndUnopenableObjectsAreBadInput) {
  CVnString none(L"Nowhere");
  EXPECT_THROW(host().set(id("2A"), L"Nope", nullptr, CVnVariant()), BadInput);
  // Color does exist, but a category that is given must match too.
  EXPECT_THROW(host().set(id("2A"), L"Color", &none, CVnVariant()), BadInput);
  EXPECT_THROW(host().palette(ids({"2E"})), BadInput) << "erased";
  EXPECT_THROW(host().list(ids({"2E"}), false), BadInput);
  // A null id is refused in the same way as an erased object.
  EXPECT_THROW(host().palette(OdDbObjectIdArray{OdDbObjectId()}), BadInput);
  EXPECT_THROW(host().action(ids({"2A"}), L"Color", nullptr), BadInput) << "a row without a group action";
}

TEST_F(HostTest, AnSdkErrorFromASetterIsReportedAndTheHostGoesOn) {
  // 2C is a line and no layer record, so the setter raises an SDK error. It is returned in the
  // outcome, not thrown, and the row read back still names layer 21.
  vnhost::SetOutcome out = host().set(id("2A"), L"Layer", nullptr, CVnVariant(id("2C")));
  ASSERT_TRUE(out.sdkError.raised);
  EXPECT_EQ(out.sdkError.code, eNotThatKindOfClass);
  EXPECT_EQ(out.row.value, CVnVariant(id("21")));
  EXPECT_EQ(host().set(id("2A"), L"Color", nullptr, CVnVariant(OdCmColor::fromIndex(2))).result, kVnSetOk);
}

TEST_F(HostTest, TagAndItemPickFromTheRowsList) {
  CVnVariant current = host().findRow(id("2C"), L"Weight", nullptr).value;
  ASSERT_EQ(current.GetType(), CVnVariant::kCollection);
  EXPECT_EQ(current.GetCollection().GetCurrentIndex(), 0);
  // An "item:" or "tag:" text has a meaning only against a list, so the row's current value is
  // passed along to pick from. Here the label Thick sets the thickness to 2.
  CVnVariant thick = vnhost::parseValue("item:Thick", drawing.db.get(), current);
  EXPECT_EQ(host().set(id("2C"), L"Weight", nullptr, thick).result, kVnSetOk);
  EXPECT_EQ(line("2C")->thickness(), 2.0);
  CVnVariant thin = vnhost::parseValue("tag:0", drawing.db.get(), current);
  EXPECT_EQ(host().set(id("2C"), L"Weight", nullptr, thin).row.value.GetCollection().GetCurrentIndex(), 0);
}

TEST_F(HostTest, AGroupActionGetsEverySelectedId) {
  // The row is one that lines and the camera share. The action runs once with the three ids, hence
  // one command line, "scales of 3", and the result 3.
  vnhost::ActionOutcome out = host().action(ids({"2A", "2C", "2B"}), L"Scales", nullptr);
  EXPECT_EQ(out.result, CVnVariant(3));
  EXPECT_EQ(out.commandLine, std::vector<CVnString>{CVnString(L"scales of 3")});
  EXPECT_FALSE(out.sdkError.raised);
}

TEST_F(HostTest, TheListingRecordsEveryLineInOrder) {
  std::vector<vnhost::ListedObject> world = host().list(ids({"2A"}), false);
  ASSERT_EQ(world.size(), 1u);
  std::vector<std::string> ops;
  // Puts the print call and its label into one text, so that a change in kind, label or order
  // shows up in a single comparison.
  for (const auto& l : world[0].lines) ops.push_back(std::string(CVnPrintLine::opName(l.op)) + " " + l.label.toUtf8());
  EXPECT_EQ(ops, (std::vector<std::string>{"PrintHeader LINE", "PrintString Layer", "PrintPoint from point",
                                           "PrintPoint start 2d", "PrintDist Length", "PrintAngle Angle",
                                           "PrintArea Area", "PrintScale Scale", "PrintWidth Width", "PrintInt Count",
                                           "PrintBool Closed", "PrintString Name", "PrintVector3D Normal"}));
  EXPECT_EQ(std::get<CVnString>(world[0].lines[0].value), CVnString(L"2A"));

  // In the working plane: X along world Y, origin at world (10, 0, 0).
  std::vector<vnhost::ListedObject> plane = host().list(ids({"2A"}), true);
  ASSERT_GT(plane[0].lines.size(), 3u);
  EXPECT_EQ(plane[0].lines[3].label, CVnString(L"from point in plane"));
  // Less the origin, (11, 2, 3) becomes (1, 2, 3). Along the X axis (0, 1, 0) that is 2, along the
  // Y axis (-1, 0, 0) it is -1, and the height stays 3.
  EXPECT_TRUE(std::get<OdGePoint3d>(plane[0].lines[3].value).isEqualTo(OdGePoint3d(2, -1, 3)));
}

TEST_F(HostTest, AListingErrorKeepsTheLinesSoFar) {
  std::vector<vnhost::ListedObject> out = host().list(ids({"2B", "2C"}), false);
  ASSERT_EQ(out.size(), 2u);
  // The two lines printed before the error are kept with it, and the next object is still listed
  // in full.
  EXPECT_EQ(out[0].lines.size(), 2u);
  ASSERT_TRUE(out[0].sdkError.raised);
  EXPECT_EQ(out[0].sdkError.code, eInvalidInput);
  EXPECT_FALSE(out[1].sdkError.raised);
  EXPECT_GT(out[1].lines.size(), 2u);
}

TEST_F(HostTest, MatchPropertiesGoesThroughTheHiddenRows) {
  std::vector<vnhost::MatchTarget> out = host().matchprop(id("2C"), ids({"2A", "2B"}));
  ASSERT_EQ(out.size(), 2u);
  ASSERT_EQ(out[0].rows.size(), 1u);
  EXPECT_EQ(out[0].rows[0].name, CVnString(L"MATCHPROP_Line"));
  EXPECT_EQ(out[0].rows[0].result, kVnSetOk);
  EXPECT_EQ(line("2A")->thickness(), 0.25);
  EXPECT_EQ(line("2A")->color(), OdCmColor::fromIndex(4));
  EXPECT_TRUE(out[1].rows.empty());
}

}  // namespace
