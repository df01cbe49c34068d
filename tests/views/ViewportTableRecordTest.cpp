// Model view tiles: the row list, the drawing's current settings and their refusals, the two layer warnings, the
// view and coordinate-system rows, and the annotation scale in the model tab and in a layout.
#include <limits>

#include "DbLinetypeTableRecord.h"
#include "ViewFixture.h"

namespace {
using namespace vnviewtest;

// Adds one model view tile to the layout drawing. The layout stays active with viewport 2 current,
// so the rows are first read from outside the model tab.
class TileTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    tile = addTile();
  }
  OdDbObjectId tile;
};

TEST_F(TileTest, RowList) {
  OdDbObjectPtr o = tile.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"ViewportTableRecord"));
  // Order counts as well as content: the comparison is on the whole list, with the dynamic row
  // after the static ones.
  const std::vector<std::string> statics = {
      "LineColor", "Layer", "LineStyle",  "LineScale",         "LineWeight",        "Hyperlink", "Transparency",
      "Style",     "Table", "Type",       "Display",           "Center X",          "Center Y",  "Center Z",
      "Height",    "Width", "CS icon on", "CS icon at origin", "CCS per View Tile", "CCS name"};
  std::vector<std::string> all = statics;
  all.push_back("Annotation Scale");
  EXPECT_EQ(requestRows(o.get()).names(), all);
  // With the flag set the static rows are left out and the dynamic row still comes, unlike the
  // record rows, which add nothing then.
  EXPECT_EQ(requestRows(o.get(), nullptr, true).names(), std::vector<std::string>{"Annotation Scale"});
  for (const char* key : {"Type", "Center X", "Height", "CCS name"}) EXPECT_TRUE(readOnly(tile, key)) << key;
  EXPECT_FALSE(readOnly(tile, "LineScale"));
}

// The current settings rows write the drawing, only values it can hold.
TEST_F(TileTest, CurrentSettings) {
  // The lambda runs at once and ends before the cases, so both the linetype and its table are
  // released by then.
  const OdDbObjectId dashed = [&] {
    auto lt = OdDbLinetypeTableRecord::createObject();
    lt->setName(L"Dashed");
    return table(db->getLinetypeTableId())->add(lt.get());
  }();
  struct Case {
    const char* key;
    CVnVariant value;
    int result;
  };
  // NaN compares false with every number, so a plain test for values of zero or less would let it
  // through. It needs a case of its own.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Accepted and refused values are paired to show that type and content both count. Colour 3
  // passes as a colour but not as a bare integer; a linetype id passes, but a viewport's id or the
  // linetype's name does not. Lineweights are a fixed set in hundredths of a millimetre: 35
  // belongs to it, 37 doesn't.
  const Case cases[] = {
      {"LineColor", CVnVariant(OdCmColor::fromIndex(3)), kVnSetOk},
      {"LineColor", CVnVariant(3), kVnSetRefused},
      {"LineStyle", CVnVariant(dashed), kVnSetOk},
      {"LineStyle", CVnVariant(active), kVnSetRefused},
      {"LineStyle", CVnVariant(L"Dashed"), kVnSetRefused},
      {"LineScale", CVnVariant(2.5, false), kVnSetOk},
      {"LineScale", CVnVariant(0.0, false), kVnSetRefused},
      {"LineScale", CVnVariant(nan, false), kVnSetRefused},
      {"LineWeight", CVnVariant(35), kVnSetOk},
      {"LineWeight", CVnVariant(37), kVnSetRefused},
      {"Transparency", CVnVariant(OdCmTransparency(static_cast<std::uint8_t>(128))), kVnSetOk},
      {"Transparency", CVnVariant(L"50"), kVnSetRefused},
      {"Hyperlink", CVnVariant(L""), kVnSetOk},
      {"Hyperlink", CVnVariant(L"https://example.com"), kVnSetRefused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Counting writes catches more than comparing values would: a refusal must not even store the
    // old value again.
    const std::uint64_t before = db->settingsWriteCount();
    EXPECT_EQ(write(tile, c.key, c.value), c.result);
    // Hyperlink is left out of the round trip and checked once after the loop.
    if (c.result == kVnSetOk && std::string(c.key) != "Hyperlink") {
      EXPECT_EQ(read(tile, c.key), c.value);
    }
    if (c.result == kVnSetRefused) {
      EXPECT_EQ(db->settingsWriteCount(), before);
    }
  }
  EXPECT_EQ(read(tile, "Hyperlink").GetString(), CVnString());
}

// Frozen and reference-dependent layers are refused with the first warning and no layer state saved; an off one
// becomes current after the second.
TEST_F(TileTest, LayerWarnings) {
  const char* refused =
      "Specified layer cannot be made active.<br><br>The following layers cannot be made "
      "active:<ul><li>Reference-dependent layers</li><li>Frozen layers / vnhost";
  // The bar in "X|Walls" is the form that names take when they come from a referenced drawing.
  const OdDbObjectId frozen = addLayer(db.get(), L"Frozen"), dependent = addLayer(db.get(), L"X|Walls", false, true);
  const OdDbObjectId off = addLayer(db.get(), L"Off"), frozenOff = addLayer(db.get(), L"FrozenOff");
  open<OdDbLayerTableRecord>(frozen, OdDb::kForWrite)->setIsFrozen(true);
  open<OdDbLayerTableRecord>(off, OdDb::kForWrite)->setIsOff(true);
  // Held in a named pointer for two changes, then released explicitly so the layer is no longer
  // open for writing when the cases run.
  auto fo = open<OdDbLayerTableRecord>(frozenOff, OdDb::kForWrite);
  fo->setIsFrozen(true);
  fo->setIsOff(true);
  fo.release();
  // The layer that is both frozen and off gets only the refusal, so the frozen test must come
  // before the hidden-layer warning. Only the accepted change saves the layer state.
  struct Case {
    OdDbObjectId layer;
    int result;
    std::vector<std::string> boxes;
    std::vector<std::string> calls;
  } const cases[] = {
      {frozen, kVnSetRefused, {refused}, {}},
      {dependent, kVnSetRefused, {refused}, {}},
      {frozenOff, kVnSetRefused, {refused}, {}},
      {off, kVnSetOk, {"The active layer is hidden. / vnhost"}, {"SaveCurrentLayerState"}},
  };
  for (const Case& c : cases) {
    // Taken anew for each case, because a refusal has to leave whatever layer was current at that
    // moment.
    const OdDbObjectId before = db->getCLAYER();
    std::vector<std::string> calls =
        callsDuring([&] { EXPECT_EQ(write(tile, "Layer", CVnVariant(c.layer)), c.result); });
    EXPECT_EQ(messageBoxes(), c.boxes);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(db->getCLAYER(), c.result == kVnSetOk ? c.layer : before);
  }
  // Layer "0" exists, but the setter wants an id and does not look names up.
  EXPECT_EQ(write(tile, "Layer", CVnVariant(L"0")), kVnSetRefused);
  EXPECT_EQ(read(tile, "Layer"), CVnVariant(off));
}

TEST_F(TileTest, ViewAndCoordinateSystemRows) {
  // Target plus view centre: 100 + 10 = 110 here and 200 + 5 = 205 below. The target's height of
  // 30 does not show, and Center Z reads 0.
  EXPECT_DOUBLE_EQ(read(tile, "Center X").GetDouble(), 110.0);
  EXPECT_DOUBLE_EQ(read(tile, "Center Y").GetDouble(), 205.0);
  EXPECT_DOUBLE_EQ(read(tile, "Center Z").GetDouble(), 0.0);
  EXPECT_DOUBLE_EQ(read(tile, "Height").GetDouble(), 40.0);
  EXPECT_DOUBLE_EQ(read(tile, "Width").GetDouble(), 60.0);
  // Without a named coordinate system the value has no type at all, which differs from an empty
  // text.
  EXPECT_EQ(read(tile, "CCS name").GetType(), CVnVariant::kUnspecified);
  open<OdDbViewportTableRecord>(tile, OdDb::kForWrite)->setUcs(addUcs(L"Survey"));
  EXPECT_EQ(read(tile, "CCS name").GetString(), CVnString(L"Survey"));
  // For a tile, "No" is tag 0 and tag 2 is out of range. The icon rows of a layout viewport number
  // them the other way, with "Yes" as tag 0, so tags can't be carried over between the two.
  for (const char* key : {"CS icon on", "CS icon at origin", "CCS per View Tile"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(current(read(tile, key)), "Yes");
    EXPECT_EQ(write(tile, key, element(L"?", 2)), kVnSetRefused);
    EXPECT_EQ(write(tile, key, element(L"No", 0)), kVnSetOk);
    EXPECT_EQ(current(read(tile, key)), "No");
  }
}

// The drawing's annotation scale: writable in the model tab and through an active layout viewport, not on the sheet.
TEST_F(TileTest, AnnotationScale) {
  EXPECT_EQ(current(read(tile, "Annotation Scale")), "1:1");
  // The scale is found by its text, not its tag: "gone" with the same tag 1 is refused below. A
  // bare text is refused too, even when it names a scale, because the setter takes list elements.
  EXPECT_EQ(write(tile, "Annotation Scale", element(L"1:2", 1)), kVnSetOk);
  EXPECT_EQ(db->getCANNOSCALE(), OdString(L"1:2"));
  EXPECT_EQ(write(tile, "Annotation Scale", element(L"gone", 1)), kVnSetRefused);
  EXPECT_EQ(write(tile, "Annotation Scale", CVnVariant(L"1:4")), kVnSetRefused);
  EXPECT_EQ(db->getCANNOSCALE(), OdString(L"1:2"));
  EXPECT_FALSE(readOnly(tile, "Annotation Scale"));
  // Viewport 1 is the sheet, so the row locks. Turning TILEMODE on below frees it again although
  // CVPORT is still 1, so the model tab has to be tested before the viewport number.
  db->setCVPORT(1);
  EXPECT_TRUE(readOnly(tile, "Annotation Scale"));
  db->setTILEMODE(true);
  EXPECT_FALSE(readOnly(tile, "Annotation Scale"));
}

}  // namespace
