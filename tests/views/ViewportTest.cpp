// Layout viewports: the two row forms, the view rows of current and other viewports, the read-only rules, the
// standard-scale walk, the display and coordinate-system lists, the annotation scale, match properties and the
// listing.
#include <cmath>
#include <functional>
#include <limits>

#include "DbAbstractViewportData.h"
#include "ViewFixture.h"

namespace {
using namespace vnviewtest;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const std::vector<std::string> kEntityForm = {"Center X",
                                              "Center Y",
                                              "Center Z",
                                              "Height",
                                              "Width",
                                              "On",
                                              "Clipped",
                                              "Display locked",
                                              "Standard scale",
                                              "Custom scale",
                                              "CCS per viewport",
                                              "Shade print",
                                              "Linked to sheet view",
                                              "Annotation Scale"};
const std::vector<std::string> kTileForm = {
    "Style",  "Table", "Type",       "Display",           "Center X",         "Center Y", "Center Z",
    "Height", "Width", "CS icon on", "CS icon at origin", "CCS per viewport", "CCS name", "Annotation Scale"};

// The palette's two forms follow the document's tile-form flag alone; a request with the flag set adds the dynamic
// rows but not the hidden one; a mixed selection gets the "General" rows only.
TEST_F(ViewTest, RowForms) {
  struct Case {
    const char* name;
    bool document, tileForm;
    const std::vector<std::string>* rows;
  };
  const Case cases[] = {{"entity form", true, false, &kEntityForm},
                        {"tile form", true, true, &kTileForm},
                        {"no document", false, true, &kEntityForm}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc->SetTileForm(c.tileForm);
    vnSetActiveDocument(c.document ? doc.get() : nullptr);
    OdDbObjectPtr o = active.openObject();
    EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"Viewport"));
    Rows rows = requestRows(o.get());
    std::vector<std::string> expected = {"MATCHPROP_Viewport"};
    expected.insert(expected.end(), c.rows->begin(), c.rows->end());
    EXPECT_EQ(rows.namesFrom(), expected);
    EXPECT_EQ(rows.dynamicNames(), *c.rows);
    Rows again = requestRows(o.get(), nullptr, true);
    EXPECT_EQ(again.names(), *c.rows);
    EXPECT_EQ(requestRows(o.get(), odrxClassDictionary().getAt(L"CVnEntityPE")).count(), kGeneralRows);
  }
  vnSetActiveDocument(doc.get());
}

// A current viewport shows its view as stored; another shows its entity in the working plane. Either way a
// setter moves the entity.
TEST_F(ViewTest, ViewRowsOfCurrentAndOtherViewports) {
  const OdDbObjectId other = addViewport(3);
  EXPECT_DOUBLE_EQ(read(active, "Center X").GetDouble(), 110.0);
  EXPECT_DOUBLE_EQ(read(active, "Center Y").GetDouble(), 205.0);
  EXPECT_DOUBLE_EQ(read(active, "Center Z").GetDouble(), 0.0);
  EXPECT_DOUBLE_EQ(read(active, "Height").GetDouble(), 40.0);
  EXPECT_DOUBLE_EQ(read(active, "Width").GetDouble(), 50.0);
  // The working plane is turned 90 degrees and moved to (10, 20, 5).
  EXPECT_DOUBLE_EQ(read(other, "Center X").GetDouble(), 10.0);
  EXPECT_DOUBLE_EQ(read(other, "Center Y").GetDouble(), -30.0);
  EXPECT_DOUBLE_EQ(read(other, "Center Z").GetDouble(), -5.0);
  EXPECT_DOUBLE_EQ(read(other, "Height").GetDouble(), 80.0);

  EXPECT_EQ(write(active, "Height", CVnVariant(60.0, true)), kVnSetOk);
  EXPECT_DOUBLE_EQ(open<OdDbViewport>(active)->height(), 60.0);
  EXPECT_DOUBLE_EQ(read(active, "Height").GetDouble(), 40.0);
  EXPECT_EQ(write(other, "Center Y", CVnVariant(-25.0, true)), kVnSetOk);
  EXPECT_DOUBLE_EQ(open<OdDbViewport>(other)->centerPoint().x, 35.0);
  EXPECT_TRUE(callsDuring([&] { EXPECT_EQ(write(other, "Center Y", CVnVariant(-25.0, true)), kVnSetOk); }).empty());
}

// Sizes: positive finite ones only, with the message for a number; coordinates: finite ones.
TEST_F(ViewTest, SizeAndCentreRefusals) {
  struct Case {
    const char* key;
    CVnVariant value;
    int result;
    bool message;
  };
  const Case cases[] = {
      {"Height", CVnVariant(0.0, true), kVnSetRefused, true},
      {"Height", CVnVariant(-1.0, true), kVnSetRefused, true},
      {"Width", CVnVariant(kNaN, true), kVnSetRefused, true},
      {"Width", CVnVariant(kInf, true), kVnSetRefused, true},
      {"Height", CVnVariant(L"2"), kVnSetRefused, false},
      {"Height", CVnVariant(1e-300, true), kVnSetOk, false},
      {"Center X", CVnVariant(kNaN, true), kVnSetRefused, false},
      {"Center Z", CVnVariant(kInf, true), kVnSetRefused, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::uint64_t before = db->writeCount(active);
    EXPECT_EQ(write(active, c.key, c.value), c.result);
    EXPECT_EQ(messageBoxes(),
              c.message ? std::vector<std::string>{"Invalid input / Error"} : std::vector<std::string>{});
    if (c.result == kVnSetRefused) {
      EXPECT_EQ(db->writeCount(active), before);
    }
  }
}

// The sheet's own viewport and one clipped by an entity keep their frame, clipping off or not; a locked one does not.
TEST_F(ViewTest, ViewReadOnlyRule) {
  const OdDbObjectId clipped = addViewport(3), locked = addViewport(4);
  open<OdDbViewport>(clipped, OdDb::kForWrite)->setNonRectClipEntityId(addViewport(5));
  open<OdDbViewport>(locked, OdDb::kForWrite)->setLocked();
  struct Case {
    const char* name;
    OdDbObjectId id;
    bool readOnly;
  } const cases[] = {
      {"sheet", overall, true}, {"clipped", clipped, true}, {"locked", locked, false}, {"active", active, false}};
  for (const Case& c : cases)
    for (const char* key : {"Center X", "Center Y", "Center Z", "Height", "Width"})
      EXPECT_EQ(readOnly(c.id, key), c.readOnly) << c.name << " " << key;
  EXPECT_TRUE(readOnly(locked, "Standard scale"));
  EXPECT_TRUE(readOnly(locked, "Custom scale"));
  EXPECT_FALSE(readOnly(active, "Custom scale"));
}

// The list entry a factor within 1e-6 matches; of equal factors the first, unless the annotation scale has the
// factor too: then the one named like it, or "Custom scale".
TEST_F(ViewTest, StandardScaleWalk) {
  std::vector<OdDbScaleEntry> scales = {{L"1:2", 1, 2}, {L"Half", 1, 2}, {L"1:4", 1, 4}, {L"2:1", 2, 1}};
  db->setScales(scales);
  struct Case {
    double custom;
    const char* annotation;
    const char* shown;
  } const cases[] = {{0.5, "1:4", "1:2"},         {0.5000009, "1:4", "1:2"}, {0.500002, "1:4", "Custom scale"},
                     {0.5, "Half", "Half"},       {0.5, "1:2", "1:2"},       {2.0, "", "2:1"},
                     {0.3, "1:4", "Custom scale"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.custom);
    auto v = open<OdDbViewport>(active, OdDb::kForWrite);
    v->setCustomScale(c.custom);
    v->setAnnotationScaleName(OdString::fromUtf8(c.annotation));
    v.release();
    const CVnVariant list = read(active, "Standard scale");
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Scaled to fit", "Custom scale", "1:2", "Half", "1:4", "2:1"}));
    EXPECT_EQ(current(list), c.shown);
  }
  // Choosing a listed scale writes its factor; "Scaled to fit" the scale type.
  EXPECT_EQ(write(active, "Standard scale", choice(active, "Standard scale", 4)), kVnSetOk);
  EXPECT_DOUBLE_EQ(open<OdDbViewport>(active)->customScale(), 0.25);
  EXPECT_EQ(write(active, "Standard scale", choice(active, "Standard scale", 0)), kVnSetOk);
  EXPECT_EQ(open<OdDbViewport>(active)->standardScale(), OdDbViewport::kScaleToFit);
  EXPECT_EQ(write(active, "Standard scale", element(L"?", 9)), kVnSetRefused);
  // A negative or non-finite factor shows the message; 0 is refused silently.
  for (double bad : {-2.0, kNaN, kInf}) {
    EXPECT_EQ(write(active, "Custom scale", CVnVariant(bad, false)), kVnSetRefused);
    EXPECT_EQ(messageBoxes(), std::vector<std::string>{"Invalid input / Error"});
  }
  EXPECT_EQ(write(active, "Custom scale", CVnVariant(0.0, false)), kVnSetRefused);
  EXPECT_TRUE(messageBoxes().empty());
  EXPECT_EQ(write(active, "Custom scale", CVnVariant(0.125, false)), kVnSetOk);
  EXPECT_FALSE(read(active, "Custom scale").GetDoubleFlag());
}

// Each list setter takes only its own tags, and the icon rows' "Yes" is tag 0.
TEST_F(ViewTest, ListSettersTakeTheirTags) {
  struct Case {
    const char* key;
    bool tileForm;
    int tag;
    int result;
    std::function<bool(const OdDbViewport&)> state;
  };
  const Case cases[] = {
      {"On", false, 0, kVnSetOk, [](const OdDbViewport& v) { return !v.isOn(); }},
      {"On", false, 2, kVnSetRefused, [](const OdDbViewport& v) { return !v.isOn(); }},
      {"Display locked", false, 1, kVnSetOk, [](const OdDbViewport& v) { return v.isLocked(); }},
      {"Display locked", false, -1, kVnSetRefused, [](const OdDbViewport& v) { return v.isLocked(); }},
      {"CCS per viewport", false, 0, kVnSetOk, [](const OdDbViewport& v) { return !v.isUcsSavedWithViewport(); }},
      {"CS icon on", true, 1, kVnSetOk, [](const OdDbViewport& v) { return !v.iconEnabled(); }},
      {"CS icon on", true, 2, kVnSetRefused, [](const OdDbViewport& v) { return !v.iconEnabled(); }},
      {"CS icon on", true, 0, kVnSetOk, [](const OdDbViewport& v) { return v.iconEnabled(); }},
      {"CS icon at origin", true, 1, kVnSetOk, [](const OdDbViewport& v) { return !v.iconAtOrigin(); }},
      {"Shade print", false, 3, kVnSetOk,
       [](const OdDbViewport& v) { return v.shadePlot() == OdDbViewport::kRendered; }},
      {"Shade print", false, 4, kVnSetRefused,
       [](const OdDbViewport& v) { return v.shadePlot() == OdDbViewport::kRendered; }},
      {"Clipped", false, 1, kVnSetOk, [](const OdDbViewport& v) { return !v.isNonRectClipOn(); }},
      {"Clipped", false, 5, kVnSetRefused, [](const OdDbViewport& v) { return !v.isNonRectClipOn(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.tag));
    doc->SetTileForm(c.tileForm);
    EXPECT_EQ(write(active, c.key, element(L"?", c.tag)), c.result);
    EXPECT_TRUE(c.state(*open<OdDbViewport>(active)));
  }
  doc->SetTileForm(true);
  EXPECT_EQ(current(read(active, "CS icon on")), "Yes");
  EXPECT_EQ(read(active, "CCS name").GetType(), CVnVariant::kUnspecified);
  open<OdDbViewport>(active, OdDb::kForWrite)->setUcsName(addUcs(L"Survey"));
  EXPECT_EQ(read(active, "CCS name").GetString(), CVnString(L"Survey"));
  EXPECT_TRUE(readOnly(active, "CCS name"));
  // Without the SDK's viewport extensions a viewport shows no icon settings and a current one no view size.
  odDetachViewportExtensions();
  EXPECT_EQ(read(active, "CS icon on").GetType(), CVnVariant::kUnspecified);
  EXPECT_EQ(write(active, "CS icon at origin", element(L"Yes", 0)), kVnSetRefused);
  EXPECT_EQ(read(active, "Height").GetType(), CVnVariant::kUnspecified);
  odAttachViewportExtensions();
  doc->SetTileForm(false);
  EXPECT_TRUE(readOnly(active, "Linked to sheet view"));
  EXPECT_EQ(read(active, "Linked to sheet view").GetType(), CVnVariant::kUnspecified);
}

// The active viewport shows and sets the drawing's annotation scale; another viewport its own, with its factor
// unless it is locked. A name the drawing lacks, or a value of another type, is refused.
TEST_F(ViewTest, AnnotationScale) {
  const OdDbObjectId other = addViewport(3), locked = addViewport(4);
  open<OdDbViewport>(locked, OdDb::kForWrite)->setLocked();
  EXPECT_EQ(current(read(active, "Annotation Scale")), "1:1");
  EXPECT_EQ(write(active, "Annotation Scale", element(L"1:4", 0)), kVnSetOk);
  EXPECT_EQ(db->getCANNOSCALE(), OdString(L"1:4"));
  EXPECT_EQ(open<OdDbViewport>(active)->annotationScaleName(), OdString());

  EXPECT_EQ(current(read(other, "Annotation Scale")), "(none)");
  EXPECT_EQ(write(other, "Annotation Scale", element(L"1:2", 0)), kVnSetOk);
  EXPECT_EQ(current(read(other, "Annotation Scale")), "1:2");
  EXPECT_DOUBLE_EQ(open<OdDbViewport>(other)->customScale(), 0.5);
  EXPECT_EQ(write(locked, "Annotation Scale", element(L"1:2", 0)), kVnSetOk);
  EXPECT_DOUBLE_EQ(open<OdDbViewport>(locked)->customScale(), 1.0);
  EXPECT_EQ(open<OdDbViewport>(locked)->annotationScaleName(), OdString(L"1:2"));

  for (const CVnVariant& bad : {element(L"3:7", 0), CVnVariant(L"1:2")})
    EXPECT_EQ(write(other, "Annotation Scale", bad), kVnSetRefused);

  // Read-only: the sheet always; a locked viewport while paper space is active.
  EXPECT_TRUE(readOnly(overall, "Annotation Scale"));
  EXPECT_FALSE(readOnly(locked, "Annotation Scale"));
  db->setCVPORT(1);
  EXPECT_TRUE(readOnly(locked, "Annotation Scale"));
  EXPECT_FALSE(readOnly(other, "Annotation Scale"));
}

// Match properties copies the eighteen settings, frozen layers replaced, and nothing else; a viewport matched onto
// itself keeps its frozen layers.
TEST_F(ViewTest, MatchProperties) {
  const OdDbObjectId source = addViewport(3, 0.25), target = addViewport(4);
  const OdDbObjectId walls = addLayer(db.get(), L"Walls"), doors = addLayer(db.get(), L"Doors");
  {
    auto s = open<OdDbViewport>(source, OdDb::kForWrite);
    s->setOff();
    s->setLocked();
    s->setSnapOn();
    s->setSnapIsometric();
    s->setSnapAngle(0.5);
    s->setSnapBasePoint(OdGePoint2d(1, 2));
    s->setSnapIncrement(OdGeVector2d(3, 4));
    s->setSnapIsoPair(2);
    s->setShadePlot(OdDbViewport::kHidden);
    s->setGridOn();
    s->setGridAdaptive(false);
    s->setGridBoundToLimits(true);
    s->setGridFollow(true);
    s->setGridIncrement(OdGeVector2d(5, 6));
    s->setGridMajor(7);
    s->setUcsIconInvisible();
    s->freezeLayersInViewport({walls});
    s->setCenterPoint(OdGePoint3d(1, 1, 1));
    open<OdDbViewport>(target, OdDb::kForWrite)->freezeLayersInViewport({doors});
  }
  EXPECT_EQ(write(target, "MATCHPROP_Viewport", read(source, "MATCHPROP_Viewport")), kVnSetOk);
  auto t = open<OdDbViewport>(target);
  EXPECT_FALSE(t->isOn());
  EXPECT_TRUE(t->isLocked());
  EXPECT_DOUBLE_EQ(t->customScale(), 0.25);
  EXPECT_TRUE(t->isSnapOn());
  EXPECT_TRUE(t->isSnapIsometric());
  EXPECT_DOUBLE_EQ(t->snapAngle(), 0.5);
  EXPECT_EQ(t->snapBasePoint(), OdGePoint2d(1, 2));
  EXPECT_EQ(t->snapIncrement(), OdGeVector2d(3, 4));
  EXPECT_EQ(t->snapIsoPair(), 2);
  EXPECT_EQ(t->shadePlot(), OdDbViewport::kHidden);
  EXPECT_TRUE(t->isGridOn());
  EXPECT_FALSE(t->isGridAdaptive());
  EXPECT_TRUE(t->isGridBoundToLimits());
  EXPECT_TRUE(t->isGridFollow());
  EXPECT_EQ(t->gridIncrement(), OdGeVector2d(5, 6));
  EXPECT_EQ(t->gridMajor(), 7);
  EXPECT_FALSE(t->isUcsIconVisible());
  EXPECT_EQ(t->frozenLayers(), OdDbObjectIdArray{walls});
  EXPECT_EQ(t->centerPoint(), OdGePoint3d(40, 30, 0));
  t.release();

  // A standard scale type is copied as the type.
  open<OdDbViewport>(source, OdDb::kForWrite)->setStandardScale(OdDbViewport::kScaleToFit);
  EXPECT_EQ(write(target, "MATCHPROP_Viewport", CVnVariant(source)), kVnSetOk);
  EXPECT_EQ(open<OdDbViewport>(target)->standardScale(), OdDbViewport::kScaleToFit);

  EXPECT_EQ(write(source, "MATCHPROP_Viewport", CVnVariant(source)), kVnSetOk);
  EXPECT_EQ(open<OdDbViewport>(source)->frozenLayers(), OdDbObjectIdArray{walls});

  const std::uint64_t before = db->writeCount(target);
  for (const CVnVariant& bad : {CVnVariant(OdDbObjectId()), CVnVariant(walls), CVnVariant(L"x"), CVnVariant(3)})
    EXPECT_EQ(write(target, "MATCHPROP_Viewport", bad), kVnSetRefused);
  open<OdDbViewport>(source, OdDb::kForWrite)->erase(true);
  EXPECT_EQ(write(target, "MATCHPROP_Viewport", CVnVariant(source)), kVnSetRefused);
  EXPECT_EQ(db->writeCount(target), before);
}

TEST_F(ViewTest, ListingShowsTheAnnotationScale) {
  for (const wchar_t* scale : {L"1:2", L""}) {
    open<OdDbViewport>(active, OdDb::kForWrite)->setAnnotationScaleName(scale);
    const std::vector<CVnPrintLine> lines = listing(open<OdDbViewport>(active).get(), false);
    // The standard header, then the one line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back().label, CVnString(L"Annotative Scale"));
    EXPECT_EQ(std::get<CVnString>(lines.back().value), CVnString(scale));
  }
}

}  // namespace
