// The drawing file's layouts, viewports, model view tiles and layer overrides: the current layout and viewport in
// the header, references that resolve late, what saves loads back, and the bad input of their keys.
#include <gtest/gtest.h>

#include "DbLayerTableRecord.h"
#include "DbLayout.h"
#include "DbSymbolTable.h"
#include "DbViewport.h"
#include "VnHost.h"
#include "VnHostJson.h"

namespace {

using vnhost::BadInput;
using vnhost::Json;

// Builds the drawing both tests load; only the layer's viewport overrides vary. The layout names
// viewports 30 and 31 from the records, ahead of the objects that define them, and the layer's
// overrides and the frozen layer list point at each other's owners, so the load cannot settle
// every reference in reading order.
Json drawing(const Json& layerOverrides) {
  Json j = Json::parse(R"({
    "header": {"tilemode": 0, "cvport": 2, "ctab": "Sheet"},
    "records": [
      {"class": "OdDbLayerTableRecord", "handle": "20", "name": "Notes", "isHidden": true, "VPDFLT": true},
      {"class": "OdDbLayout", "handle": "21", "name": "Sheet", "overallVportId": "30", "activeViewportId": "31",
       "currentStyleSheet": "mono.ctb", "showPlotStyles": true},
      {"class": "OdDbViewportTableRecord", "handle": "22", "name": "*Active", "centerPoint": [1, 2]}],
    "objects": [
      {"class": "OdDbViewport", "handle": "30", "number": 1},
      {"class": "OdDbViewport", "handle": "31", "number": 2, "frozenLayerList": ["Notes"], "shadePlot": 3,
       "snapIncrement": [0.5, 0.25]}],
    "host": {"plotStyleTables": ["mono.ctb"]}})");
  // Index 0 is the "Notes" layer: reordering the records would hang the overrides on another one.
  j["records"][0]["viewportOverrides"] = layerOverrides;
  return j;
}

TEST(ViewJson, LayoutsViewportsAndOverridesLoadAndSaveBack) {
  // The outer key is a viewport's handle, here the sheet's active one. The plot style is left out
  // on purpose, for the check below that it is not overridden.
  const Json file = drawing(Json{{"31", {{"color", 2}, {"lineWeight", 50}}}});
  vnhost::Drawing d = vnhost::loadDrawingJson(file.dump());
  OdDbDatabase* db = d.db.get();
  EXPECT_EQ(db->getCVPORT(), 2);
  OdDbLayoutPtr sheet = OdDbLayout::cast(db->currentLayoutId().openObject().get());
  ASSERT_FALSE(sheet.isNull());
  EXPECT_EQ(sheet->getLayoutName(), OdString(L"Sheet"));
  EXPECT_EQ(db->activeViewportId(), sheet->activeViewportId());
  OdDbViewportPtr active = OdDbViewport::cast(sheet->activeViewportId().openObject().get());
  EXPECT_EQ(active->number(), 2);
  EXPECT_EQ(active->shadePlot(), OdDbViewport::kRendered);
  const OdDbObjectId notesId = OdSmartPtr<OdDbSymbolTable>(db->getLayerTableId().openObject())->getAt(L"Notes");
  EXPECT_TRUE(active->isLayerFrozenInViewport(notesId));
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(notesId.openObject().get());
  bool overridden = false;
  EXPECT_EQ(layer->color(active->objectId(), &overridden).colorIndex(), 2);
  EXPECT_TRUE(overridden);
  // The flag is still true from the colour call, so this passes only if the call itself clears it.
  layer->plotStyleName(active->objectId(), &overridden);
  EXPECT_FALSE(overridden);
  EXPECT_EQ(d.host.plotStyleTables, std::vector<OdString>{L"mono.ctb"});

  // The model tab's "*Active" tile is the active viewport while the model tab is current.
  db->setTILEMODE(true);
  // Handles in the file are hexadecimal text: "22" is 0x22, which is 34.
  EXPECT_EQ(db->activeViewportId().getHandle(), OdDbHandle(0x22));
  // Back to the sheet before saving, as the header checks below expect "Sheet" and viewport 2.
  db->setTILEMODE(false);

  const Json saved = Json::parse(vnhost::saveDrawingJson(d));
  EXPECT_EQ(saved["header"]["ctab"], "Sheet");
  EXPECT_EQ(saved["header"]["cvport"], 2);
  EXPECT_EQ(saved["host"]["plotStyleTables"], Json::array({"mono.ctb"}));
  // The second save is compared with the first, not with the input, so keys that a save adds to
  // the input do no harm.
  const Json again = Json::parse(vnhost::saveDrawingJson(vnhost::loadDrawingJson(saved.dump())));
  EXPECT_EQ(again, saved);
}

TEST(ViewJson, BadInputIsNamed) {
  struct Case {
    Json overrides;
    // The path the error text must contain: the key, then the viewport's handle, then the
    // property, as far as the bad part can be placed. Handle 22 exists but is a model tile, not an
    // OdDbViewport.
    const char* message;
  } const cases[] = {
      {Json{{"22", {{"color", 2}}}}, "viewportOverrides.22"},
      {Json{{"31", {{"colour", 2}}}}, "viewportOverrides.31.colour"},
      {Json{{"31", {{"lineWeight", 7}}}}, "viewportOverrides.31.lineWeight"},
      {Json::array(), "viewportOverrides"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      vnhost::loadDrawingJson(drawing(c.overrides).dump());
      // Reached only when the load throws nothing; it does not end the test, so the remaining
      // cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const BadInput& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Each document is a header alone, so no layout is called "Nowhere" and no viewport has number
  // 40000, which is also above the signed 16-bit limit of 32767.
  for (const char* header : {R"({"header": {"ctab": "Nowhere"}})", R"({"header": {"cvport": 40000}})"})
    EXPECT_THROW(vnhost::loadDrawingJson(header), BadInput) << header;
}

}  // namespace
