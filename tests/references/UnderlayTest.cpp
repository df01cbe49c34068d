// DGN and PDF underlays: one table of rows for both kinds, the setters' refusals and limits, the size against the
// loaded item, the names from the definitions dictionaries and the layer override; the DGN listing and its corners.
#include <cmath>

#include "ReferenceFixture.h"

namespace {
using namespace vntest;
using reftest::element;
using reftest::kNaN;
using reftest::kPi;
using reftest::rowSummaries;
// addDefinition files each definition under one of these keys of the named objects dictionary. Two
// tests later remove the DGN key to see what the name lookup does without it.
const wchar_t* const kDgnDictionary = L"ACAD_DGNDEFINITIONS";
const wchar_t* const kPdfDictionary = L"ACAD_PDFDEFINITIONS";

class Underlays : public reftest::References {
 protected:
  // Opens the underlay afresh through the common base class, so it serves both kinds and answers
  // the factors as stored after a write.
  OdGeScale3d factors(const OdDbObjectId& id) { return open<OdDbUnderlayReference>(id)->scaleFactors(); }
};

// The expected rows as rowSummaries writes them, "category | name | icon". The comparison is of
// whole vectors, so a changed order fails as well as a missing row. Of the 17 rows only the
// thirteenth depends on the kind, and the two arguments fill it in.
std::vector<std::string> underlayRows(const char* itemRow, const char* itemIcon) {
  return {"Underlay Adjust | Contrast | :/Image_Adjust/Image_Adjust_Contrast.png",
          "Underlay Adjust | Fade | :/Image_Adjust/Image_Adjust_Fade.png",
          "Underlay Adjust | Monochrome | :/Image_Adjust/Image_Adjust_Monochrome.png",
          "Underlay Adjust | Adjusted for background | :/Image_Adjust/Image_Adjust_ForBackground.png",
          "Geometry | Position X | :/Geometry/Geometry_PositionX.png",
          "Geometry | Position Y | :/Geometry/Geometry_PositionY.png",
          "Geometry | Position Z | :/Geometry/Geometry_PositionZ.png",
          "Geometry | Rotation | :/Geometry/Geometry_Rotation.png",
          "Geometry | Width | :/Geometry/Geometry_Width.png",
          "Geometry | Height | :/Geometry/Geometry_Height.png",
          "Geometry | Scale | :/Geometry/Geometry_ScaleMask.png",
          "Misc | Name | :/Misc/Misc_Name.png",
          std::string("Misc | ") + itemRow + " | " + itemIcon,
          "Misc | Path | :/Misc/Misc_Path.png",
          "Misc | Show underlay | :/Misc/Misc_ShowImage.png",
          "Misc | Show clipped | :/Misc/Misc_ShowClipped.png",
          "Misc | Layer display override | :/Misc/Misc_LayerDisplayOverride.png"};
}

TEST_F(Underlays, RowsOfBothKinds) {
  const OdDbObjectId dgnDef = addDefinition<OdDbDgnDefinition>(kDgnDictionary, L"Site", true);
  const OdDbObjectId pdfDef = addDefinition<OdDbPdfDefinition>(kPdfDictionary, L"Plans", true);
  OdDbObjectPtr dgn = addUnderlay<OdDbDgnReference>(dgnDef).openObject();
  OdDbObjectPtr pdf = addUnderlay<OdDbPdfReference>(pdfDef).openObject();
  EXPECT_EQ(rowSummaries(requestRows(dgn.get())), underlayRows("Model Name", ":/Misc/Misc_ModelName.png"));
  EXPECT_EQ(rowSummaries(requestRows(pdf.get())), underlayRows("Page Number", ":/Misc/Misc_PageNumber.png"));
  EXPECT_EQ(extensionOf(dgn.get())->GetClassName(nullptr), CVnString(L"DGN Underlay"));
  EXPECT_EQ(extensionOf(pdf.get())->GetClassName(nullptr), CVnString(L"PDF Underlay"));
  // With the last argument true even the general rows are absent, so the count is 0 and not
  // kGeneralRows.
  EXPECT_EQ(requestRows(dgn.get(), nullptr, true).count(), 0);
  // The kinds keep their own rows: the DGN extension adds none for a PDF underlay's class.
  CVnPropertiesContainer* c = nullptr;
  // Pairs the DGN extension with a PDF object and its class, a mix requestRows on a single object
  // would not give. The container comes back through c and is handed to r for counting.
  extensionOf(dgn.get())->GetPropertyNames(pdf.get(), c, pdf->isA(), nullptr, false);
  Rows r;
  r.container.reset(c);
  EXPECT_EQ(r.count(), kGeneralRows);
  // The PDF underlay with a loaded definition lists as many lines as one with none, so its
  // definition adds nothing to the length of the listing.
  EXPECT_EQ(listing(pdf.get(), false).size(),
            listing(OdDbObjectPtr(addUnderlay<OdDbPdfReference>({}).openObject()).get(), false).size());
}

TEST_F(Underlays, Refusals) {
  const OdDbObjectId def = addDefinition<OdDbDgnDefinition>(kDgnDictionary, L"Site", true);
  // The factors differ on purpose: an accepted Width, Height or Scale makes all three equal, so a
  // refused value that still got through would show in the check after the loop.
  const OdDbObjectId id = addUnderlay<OdDbDgnReference>(def, OdGeScale3d(2, 3, 1));
  const char* const width = "Invalid value for property Width / Error";
  const char* const height = "Invalid value for property Height / Error";
  const char* const scale = "Invalid argument scaleFactor in ScaleFactor property? / Error";
  // A result of 5100 is an accepted write and -5001 a refused one; box is the one message
  // expected, or null for none. Some values are refused for their type although the number would
  // fit: Fade takes the integer 0 but not the double 5.0, and Scale refuses the integer 2 without
  // a message.
  struct Case {
    const char* row;
    CVnVariant value;
    int result;
    const char* box;
  } const cases[] = {
      {"Contrast", CVnVariant(100), 5100, nullptr},
      {"Fade", CVnVariant(0), 5100, nullptr},
      {"Contrast", CVnVariant(101), -5001, nullptr},
      {"Fade", CVnVariant(-1), -5001, nullptr},
      {"Fade", CVnVariant(5.0, true), -5001, nullptr},
      {"Monochrome", element(2), -5001, nullptr},
      {"Show underlay", element(-1), -5001, nullptr},
      {"Show clipped", CVnVariant(1), -5001, nullptr},
      {"Adjusted for background", element(7), -5001, nullptr},
      {"Position Y", CVnVariant(kNaN, true), -5001, nullptr},
      {"Rotation", CVnVariant(kNaN, true), -5001, nullptr},
      {"Width", CVnVariant(0.0, true), -5001, width},
      {"Width", CVnVariant(-5.0, true), -5001, width},
      {"Width", CVnVariant(kNaN, true), -5001, width},
      // The Width test reads the value before its type: a text reads as 0.
      {"Width", CVnVariant(CVnString(L"4")), -5001, width},
      {"Height", CVnVariant(0.0, true), -5001, height},
      {"Scale", CVnVariant(9.9e-8, false), -5001, scale},
      {"Scale", CVnVariant(1.1e7, false), -5001, scale},
      {"Scale", CVnVariant(kNaN, false), -5001, scale},
      {"Scale", CVnVariant(2), -5001, nullptr},
  };
  for (const Case& c : cases) {
    // Reading the messages also empties them, so this call drops what an earlier case left and the
    // read below sees this case alone.
    messageBoxes();
    int result = 0;
    // tracedDuring returns the writes made while the lambda runs, so the setter's own result has
    // to leave through the captured variable.
    const auto writes = tracedDuring([&] { result = write(id, c.row, c.value); });
    EXPECT_EQ(result, c.result) << c.row;
    EXPECT_EQ(messageBoxes(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}) << c.row;
    // A refusal must come before anything is written; accepted values are expected to leave a
    // trace and are not compared.
    if (c.result != 5100) {
      EXPECT_EQ(writes, std::vector<std::string>{}) << c.row;
    }
  }
  // The two accepted cases set Contrast and Fade, so the factors must be just as they were
  // created.
  EXPECT_EQ(factors(id), OdGeScale3d(2, 3, 1));
  // The Width message comes before the class test.
  OdDbObjectPtr line = addImage({1, 0, 0}, {0, 1, 0}).openObject(OdDb::kForWrite);
  // The Width description is taken from the underlay and then used on line, which holds a raster
  // image. That is how the setter gets an object of the wrong class.
  CVnPropertyDescription* w = requestRows(OdDbObjectPtr(id.openObject()).get()).find(CVnString(L"Width"));
  EXPECT_EQ(set(line.get(), w, CVnVariant(0.0, true)), -5001);
  EXPECT_EQ(messageBoxes(), std::vector<std::string>{width});
  // 4.0 passes the value test, so this refusal comes from the class and is silent. The read just
  // above emptied the messages, so an empty list here really means no new one.
  EXPECT_EQ(set(line.get(), w, CVnVariant(4.0, true)), -5001);
  EXPECT_EQ(messageBoxes(), std::vector<std::string>{});
}

TEST_F(Underlays, SizeAndScale) {
  const OdDbObjectId def = addDefinition<OdDbDgnDefinition>(kDgnDictionary, L"Site", true, {0, 0}, {10, 4});
  // The item is 10 wide and 4 high. Width shows 10 * 2 = 20, and typing 40 gives 40 / 10 = 4 for
  // all three factors; Height shows 4 * 3 = 12, and typing 6 gives 6 / 4 = 1.5. A new size thus
  // drops the old proportion between the factors.
  struct Case {
    const char* row;
    OdGeScale3d before;
    double shown, typed;
    OdGeScale3d after;
  } const cases[] = {
      {"Width", {2, 3, 1}, 20, 40, {4, 4, 4}},
      {"Height", {2, 3, 1}, 12, 6, {1.5, 1.5, 1.5}},
      // A mirrored factor: the size shows its length, the new factors are all positive.
      {"Width", {-2, 2, 1}, 20, 10, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    // A new underlay for each case, since a write replaces all three factors.
    const OdDbObjectId id = addUnderlay<OdDbDgnReference>(def, c.before);
    EXPECT_EQ(read(id, c.row).GetDouble(), c.shown) << c.row;
    EXPECT_FALSE(readOnly(id, c.row));
    EXPECT_EQ(write(id, c.row, CVnVariant(c.typed, true)), 5100) << c.row;
    EXPECT_EQ(factors(id), c.after) << c.row;
  }
  // The scale's limits are taken; the getter answers the X factor as a scale.
  const OdDbObjectId id = addUnderlay<OdDbDgnReference>(def, OdGeScale3d(2, 3, 1));
  // Both limits are inclusive; Refusals tries 9.9e-8 and 1.1e7, just outside them. The order
  // counts, because the read after the loop expects the 1e7 of the last pass.
  for (double s : {1e-7, 1e7}) {
    EXPECT_EQ(write(id, "Scale", CVnVariant(s, false)), 5100);
    EXPECT_EQ(factors(id), OdGeScale3d(s, s, s));
  }
  EXPECT_EQ(read(id, "Scale").GetDouble(), 1e7);
  // The scale is a plain number, without the flag that the size rows carry.
  EXPECT_FALSE(read(id, "Scale").GetDoubleFlag());
  // While the file is not loaded, or without a definition, the size is 0 and read-only; a new one is refused.
  const OdDbObjectId unloaded =
      addUnderlay<OdDbDgnReference>(addDefinition<OdDbDgnDefinition>(kDgnDictionary, L"Off", false));
  const OdDbObjectId none = addUnderlay<OdDbDgnReference>(OdDbObjectId());
  // An item of no width leaves no factor that gives a new width.
  const OdDbObjectId flat =
      addUnderlay<OdDbDgnReference>(addDefinition<OdDbDgnDefinition>(kDgnDictionary, L"Flat", true, {3, 0}, {3, 4}));
  // flat is left out here: its item runs from (3, 0) to (3, 4), so its height is a real 4.
  for (const OdDbObjectId& u : {unloaded, none}) {
    EXPECT_EQ(read(u, "Width").GetDouble(), 0.0);
    // A size that can't be worked out is still a flagged double, not an unspecified value.
    EXPECT_TRUE(read(u, "Height").GetDoubleFlag());
    EXPECT_TRUE(readOnly(u, "Width"));
    EXPECT_TRUE(readOnly(u, "Height"));
  }
  // In all three cases the item width to divide 5 by is missing or 0, so the write must stop
  // before it touches the factors.
  for (const OdDbObjectId& u : {unloaded, none, flat}) {
    const auto writes = tracedDuring([&] { EXPECT_EQ(write(u, "Width", CVnVariant(5.0, true)), -5001); });
    EXPECT_EQ(writes, std::vector<std::string>{});
  }
  // One flat direction does not block the other: 8 / 4 = 2, and that factor goes to all three
  // axes, X included.
  EXPECT_EQ(write(flat, "Height", CVnVariant(8.0, true)), 5100);
  EXPECT_EQ(factors(flat), OdGeScale3d(2, 2, 2));
}

TEST_F(Underlays, NamesAndLayerOverride) {
  const OdDbObjectId def = addDefinition<OdDbDgnDefinition>(kDgnDictionary, L"Site model", true);
  // Left unloaded: the name and the page number below must be readable all the same.
  const OdDbObjectId pdfDef = addDefinition<OdDbPdfDefinition>(kPdfDictionary, L"Plans", false);
  const OdDbObjectId id = addUnderlay<OdDbDgnReference>(def);
  const OdDbObjectId pdf = addUnderlay<OdDbPdfReference>(pdfDef);
  // Three sources: Name is the key in the definitions dictionary, the model or page row is the
  // item name of the definition, and Path is its source file. addDefinition gives every definition
  // the same item and file, so only Name tells two of them apart.
  EXPECT_EQ(read(id, "Name").GetString(), CVnString(L"Site model"));
  EXPECT_EQ(read(id, "Model Name").GetString(), CVnString(L"Item"));
  EXPECT_EQ(read(id, "Path").GetString(), CVnString(L"C:/refs/file"));
  EXPECT_EQ(read(pdf, "Name").GetString(), CVnString(L"Plans"));
  EXPECT_EQ(read(pdf, "Page Number").GetString(), CVnString(L"Item"));
  EXPECT_TRUE(readOnly(id, "Layer display override"));
  const OdDbObjectId none = addUnderlay<OdDbDgnReference>(OdDbObjectId());
  // Without a definition these rows answer an unspecified value, not an empty text.
  for (const char* row : {"Name", "Model Name", "Path", "Layer display override"})
    EXPECT_EQ(read(none, row).GetType(), CVnVariant::kUnspecified) << row;

  // In states 0 is a layer switched off and 1 a layer left on. One layer off is enough for
  // "Applied", as in {1, 0, 1}; no layers at all counts as "None".
  struct Case {
    std::vector<int> states;
    const char* shown;
  } const cases[] = {{{}, "None"}, {{1, 1}, "None"}, {{1, 0, 1}, "Applied"}, {{0}, "Applied"}};
  for (const Case& c : cases) {
    std::vector<OdUnderlayLayer> layers;
    for (int s : c.states) {
      OdUnderlayLayer l;
      l.setState(s == 0 ? OdUnderlayLayer::kOff : OdUnderlayLayer::kOn);
      layers.push_back(l);
    }
    // The write pointer is a temporary that goes at the end of this statement, before read opens
    // the same object.
    OdSmartPtr<OdDbUnderlayReference>(id.openObject(OdDb::kForWrite))->setUnderlayLayers(layers);
    EXPECT_EQ(read(id, "Layer display override").GetString(), CVnString(QString::fromUtf8(c.shown))) << c.states.size();
  }
  // A drawing without the DGN dictionary shows no Name; a PDF underlay reads its own dictionary.
  auto* nod = static_cast<OdDbDictionary*>(db->getNamedObjectsDictionaryId().objectUnopened());
  // The underlay's definition id is not reassigned here; only the dictionary searched for its key
  // goes.
  nod->remove(kDgnDictionary);
  EXPECT_EQ(read(id, "Name").GetType(), CVnVariant::kUnspecified);
  EXPECT_EQ(read(pdf, "Name").GetString(), CVnString(L"Plans"));
}

// Position (10, 20, 0), factors (2, 2, 1), item extents (0, 0) to (5, 3).
TEST_F(Underlays, DgnListingAndCorners) {
  const OdDbObjectId def = addDefinition<OdDbDgnDefinition>(kDgnDictionary, L"Site", true, {0, 0}, {5, 3});
  // Each item corner is scaled, rotated and then moved, starting at the item's minimum and going
  // counterclockwise. The corner (5, 3) scales to (10, 6) and moves to (20, 26). With the quarter
  // turn (10, 6) becomes (-6, 10), which moves to (4, 30).
  struct Case {
    double rotation;
    std::vector<OdGePoint3d> corners;
  } const cases[] = {
      {0, {{10, 20, 0}, {20, 20, 0}, {20, 26, 0}, {10, 26, 0}}},
      {kPi / 2, {{10, 20, 0}, {10, 30, 0}, {4, 30, 0}, {4, 20, 0}}},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id =
        addUnderlay<OdDbDgnReference>(def, OdGeScale3d(2, 2, 1), OdGePoint3d(10, 20, 0), c.rotation);
    OdDbObjectPtr o = id.openObject();
    const auto lines = listing(o.get(), false);
    std::vector<std::string> labels;
    std::vector<OdGePoint3d> corners;
    for (const CVnPrintLine& l : lines) {
      labels.push_back(std::string(CVnPrintLine::opName(l.op)) + " " + l.label.toUtf8());
      // Only labels that begin with these words carry a point. The heading "Underlay Definition
      // Corner Points:" merely contains them, and std::get would throw on a value of another type.
      if (l.label.toUtf8().rfind("Corner Point", 0) == 0) corners.push_back(std::get<OdGePoint3d>(l.value));
    }
    // The body is the last 16 lines, and the header before them is left out. The range needs a
    // listing of at least 16 lines.
    const std::vector<std::string> body(labels.end() - 16, labels.end());
    EXPECT_EQ(body, (std::vector<std::string>{
                        "PrintString Underlay Name", "PrintPoint Position", "PrintScale X scale", "PrintScale Y scale",
                        "PrintScale Z scale", "PrintAngle Rotation angle", "PrintInt Fade", "PrintInt Contrast",
                        "PrintBool Monochrome", "PrintBool Underlay Visibility", "PrintBool Underlay Clipping",
                        "PrintString Underlay Definition Corner Points:\n", "PrintPoint Corner Point 1",
                        "PrintPoint Corner Point 2", "PrintPoint Corner Point 3", "PrintPoint Corner Point 4"}));
    // Fatal on a wrong count, because the loop below indexes four corners.
    ASSERT_EQ(corners.size(), 4u);
    // The rotated corners come from a rounded kPi / 2, so they are compared within a tolerance.
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(corners[i].isEqualTo(c.corners[i], OdGeTol(1e-9))) << i;
  }
  // Not loaded: the lines without the corner section; invisible: the visibility line is false.
  OdSmartPtr<OdDbDgnReference> off = open<OdDbDgnReference>(
      addUnderlay<OdDbDgnReference>(addDefinition<OdDbDgnDefinition>(kDgnDictionary, L"Off", false)));
  // open gives the object for reading, so it is raised to write for the one setter and lowered
  // again before the listing.
  off->upgradeOpen();
  off->setVisibility(1);
  off->downgradeOpen();
  const auto lines = listing(off.get(), false);
  // Starts true, so a listing that lacks the visibility line fails as well.
  bool visibility = true;
  for (const CVnPrintLine& l : lines) {
    EXPECT_EQ(l.label.toUtf8().find("Corner"), std::string::npos);
    if (l.label == CVnString(L"Underlay Visibility")) visibility = std::get<bool>(l.value);
  }
  EXPECT_FALSE(visibility);
  // Without a definition only the header; without the dictionary no name line.
  OdDbObjectPtr bare = addUnderlay<OdDbDgnReference>(OdDbObjectId()).openObject();
  // The listing of a raster image serves as the measure of a header alone.
  EXPECT_EQ(listing(bare.get(), false).size(),
            listing(OdDbObjectPtr(addImage({1, 0, 0}, {0, 1, 0}).openObject()).get(), false).size());
  auto* nod = static_cast<OdDbDictionary*>(db->getNamedObjectsDictionaryId().objectUnopened());
  nod->remove(kDgnDictionary);
  // off still has its definition id, so it is the missing dictionary that takes the name line
  // away.
  for (const CVnPrintLine& l : listing(off.get(), false)) EXPECT_NE(l.label, CVnString(L"Underlay Name"));
}

}  // namespace
