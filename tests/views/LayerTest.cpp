// Layer records: the twenty rows, the percentages of transparency, and the values in the active viewport in paper
// and in model space and without an active document.
#include "ViewFixture.h"

namespace {
using namespace vnviewtest;

// Fixture whose one layer, "Details", has its own values and different overrides for the active
// viewport, so a test can tell which of the two a row reads. Tests go through the property rows by
// object id and compare the result with the values set here.
class LayerTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    layer = addLayer(db.get(), L"Details");
    auto l = open<OdDbLayerTableRecord>(layer, OdDb::kForWrite);
    l->setDescription(L"Fixings");
    l->setIsFrozen(true);
    l->setIsLocked(true);
    l->setIsPlottable(false);
    l->setIsHidden(true);
    l->setIsOff(true);
    l->setVPDFLT(true);
    l->setColor(OdCmColor::fromIndex(5));
    l->setLineWeight(OdDb::kLnWtByLwDefault);
    l->setTransparency(OdCmTransparency(static_cast<std::uint8_t>(178)));
    OdDbLayerTableRecord::ViewportOverride o;
    o.viewport = active;
    o.hasColor = o.hasLineWeight = o.hasTransparency = true;
    o.color = OdCmColor::fromIndex(2);
    o.lineWeight = OdDb::kLnWt050;
    o.transparency = OdCmTransparency(static_cast<std::uint8_t>(1));
    // The override belongs to the active viewport and differs from the layer's own values: color 2
    // against 5, lineweight 50 against -3, alpha 1 against 178.
    l->setViewportOverrides({o});
    // Closes the layer before the viewport is opened and before the tests open the layer again by
    // id.
    l.release();
    open<OdDbViewport>(active, OdDb::kForWrite)->freezeLayersInViewport({layer});
  }
  OdDbObjectId layer;
};

// Reduces a variant to text so that one table can hold rows of different types. A list gives its
// current entry with the prefix "list:", which keeps it apart from a plain string. An object id
// gives just "id", so those rows prove that an id is there, not which one.
std::string shown(const CVnVariant& v) {
  switch (v.GetType()) {
    case CVnVariant::kCollection:
      return "list:" + current(v);
    case CVnVariant::kString:
      return v.GetString().toUtf8();
    case CVnVariant::kInt32:
      return std::to_string(v.GetInt32());
    case CVnVariant::kColor:
      return "color " + std::to_string(v.GetColor().colorIndex());
    case CVnVariant::kObjectId:
      return "id";
    default:
      return "empty";
  }
}

TEST_F(LayerTest, TwentyRows) {
  OdDbObjectPtr o = layer.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"Layer"));
  EXPECT_FALSE(extensionOf(o.get())->HasDynamicProperties());
  // The two columns differ where the viewport matters: in model space FrozenInViewport is empty,
  // and color, lineweight and transparency fall back to the layer's own 5, -3 and 30.
  struct Row {
    const char* name;
    std::string paper, model;
  } const rows[] = {
      {"Name", "Details", "Details"},
      {"Color", "color 5", "color 5"},
      {"Description", "Fixings", "Fixings"},
      {"Frozen", "list:Yes", "list:Yes"},
      {"Locked", "list:Yes", "list:Yes"},
      {"Printable", "list:No", "list:No"},
      {"Hidden", "Yes", "Yes"},
      {"PrintStyle", "Normal", "Normal"},
      {"LineStyle", "id", "id"},
      {"LineWeight", "-3", "-3"},
      {"Activate", "No", "No"},
      {"Show", "list:Yes", "list:Yes"},
      {"Transparency", "30", "30"},
      {"FrozenInNewViewport", "Yes", "Yes"},
      {"FrozenInViewport", "Yes", "empty"},
      {"ColorInViewport", "color 2", "color 5"},
      {"PrintStyleInViewport", "Normal", "Normal"},
      {"LinetypeInViewport", "id", "id"},
      {"LineweightInViewport", "50", "-3"},
      {"TransparencyInViewport", "99", "30"},
  };
  Rows listed = requestRows(o.get());
  std::vector<std::string> names;
  for (const Row& r : rows) names.push_back(r.name);
  EXPECT_EQ(listed.names(), names);
  // The layer is closed here because the reads below open it by id.
  o.release();
  for (bool model : {false, true}) {
    db->setTILEMODE(model);
    if (model) addTile();
    for (const Row& r : rows) {
      EXPECT_EQ(shown(read(layer, r.name)), model ? r.model : r.paper) << r.name << (model ? " model" : " paper");
      EXPECT_TRUE(readOnly(layer, r.name)) << r.name;
    }
  }
  // With the flag set, dynamic rows alone are asked for, and a layer has none.
  EXPECT_EQ(requestRows(layer.openObject().get(), nullptr, true).count(), 0);
}

TEST_F(LayerTest, TransparencyPercentages) {
  // The percentage is (255 - alpha) * 100 / 255 with the fraction dropped: alpha 128 gives 49.8
  // and shows 49, alpha 253 gives 0.78 and shows 0. ByLayer and ByBlock carry no alpha of their
  // own and show 0.
  struct Case {
    OdCmTransparency t;
    int percent;
  } const cases[] = {
      {OdCmTransparency(static_cast<std::uint8_t>(255)), 0},  {OdCmTransparency(static_cast<std::uint8_t>(253)), 0},
      {OdCmTransparency(static_cast<std::uint8_t>(178)), 30}, {OdCmTransparency(static_cast<std::uint8_t>(128)), 49},
      {OdCmTransparency(static_cast<std::uint8_t>(1)), 99},   {OdCmTransparency(static_cast<std::uint8_t>(0)), 100},
      {OdCmTransparency(OdCmTransparency::kByLayer), 0},      {OdCmTransparency(OdCmTransparency::kByBlock), 0}};
  for (const auto& c : cases) {
    open<OdDbLayerTableRecord>(layer, OdDb::kForWrite)->setTransparency(c.t);
    EXPECT_EQ(read(layer, "Transparency").GetInt32(), c.percent);
  }
}

// The current layer of the active document shows "Activate"; the active-viewport rows read nothing without one.
TEST_F(LayerTest, ActiveDocumentRows) {
  db->setCLAYER(layer);
  EXPECT_EQ(read(layer, "Activate").GetString(), CVnString(L"Yes"));
  EXPECT_EQ(read(db->getLayerZeroId(), "Activate").GetString(), CVnString(L"No"));
  vnSetActiveDocument(nullptr);
  for (const char* key : {"Activate", "FrozenInViewport", "ColorInViewport", "TransparencyInViewport"})
    EXPECT_EQ(read(layer, key).GetType(), CVnVariant::kUnspecified) << key;
  // The name comes from the layer record alone, so it still reads without a document.
  EXPECT_EQ(read(layer, "Name").GetString(), CVnString(L"Details"));
}

}  // namespace
