// The light: its rows and their lists, what each setter writes and refuses, the drawing's targeting record, the
// read-only rules of its shadow rows, and the target rows of a targeted light.
#include <cmath>
#include <limits>

#include "DbDictionary.h"
#include "DbLight.h"
#include "DbLine.h"
#include "DbXrecord.h"
#include "VnPropertyBase.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Three rows of a light are called "Type", so reads and writes of them must also name the
// category.
constexpr const char* kGeneral = "General";
constexpr const char* kGeometry = "Geometry";
constexpr const char* kShadowDetails = "Render Shadow Details";

// Fixture for lights that are built with known values and then read and written through their
// property rows. Tests look at three things: what a row shows, which setters of the light a write
// calls, and what the light holds afterwards. Whether a light is targeted depends on a record in
// the drawing's named objects dictionary as well as on the light, so the helpers can file such a
// record, or a wrong object in its place.
class Light : public ModuleTest {
 protected:
  OdDbObjectId addLight(OdGiDrawable::DrawableType type, bool on = true, bool shadows = true,
                        OdGiShadowParameters::ShadowType shadowType = OdGiShadowParameters::kShadowMaps) {
    auto l = OdDbLight::createObject();
    l->setName(L"Lamp");
    l->setLightType(type);
    l->setOn(on);
    OdGiShadowParameters s;
    s.setShadowsOn(shadows);
    s.setShadowType(shadowType);
    s.setShadowMapSize(512);
    s.setShadowSoftness(3);
    l->setShadowParameters(s);
    // In the working plane this position reads (4, -2, 3) and the target below reads (0, -5, -5).
    // The tests rely on these numbers, so changing either point changes their expected values.
    l->setPosition(OdGePoint3d(12, 24, 8));
    l->setTargetLocation(OdGePoint3d(15, 20, 0));
    return addEntity(db.get(), l.get());
  }
  // Opens for read. The tests use the result as a temporary, so the light is closed again before
  // the next write.
  OdDbLightPtr light(const OdDbObjectId& id) { return OdDbLight::cast(id.openObject().get()); }
  // Files the drawing's targeting record with this chain; an empty chain files a record without values.
  void addPhotometricRecord(std::initializer_list<std::pair<int, int>> chain) {
    OdResBufPtr head, tail;
    for (const auto& [code, value] : chain) {
      // The group code decides the kind of value. A string code such as 1 stores "x" and ignores
      // the number of the pair.
      OdResBufPtr rb = OdResBuf::kindOf(code) == OdResBuf::kString ? OdResBuf::newRb(code, OdString(L"x"))
                                                                   : OdResBuf::newRb(code, value);
      // The first value becomes both head and tail, and later ones are linked behind the tail.
      // With no pairs the head stays null.
      tail = tail.isNull() ? (head = rb) : tail->setNext(rb);
    }
    auto x = OdDbXrecord::createObject();
    x->setFromRbChain(head.get());
    fileInNamedObjects(x.get());
  }
  // Takes any object, not just an Xrecord, so that a test can put the wrong kind under the key.
  // The dictionary becomes the owner of the object as well as holding its entry.
  void fileInNamedObjects(OdDbObject* object) {
    auto* nod = static_cast<OdDbDictionary*>(db->getNamedObjectsDictionaryId().objectUnopened());
    nod->setAt(L"ADSK_XREC_PHOTOMETRICLIGHTINFO", db->addOdDbObject(object, nod->objectId()));
  }
  // Gives the index of the entry shown, or -1 when the stored value matches none.
  static int current(const CVnVariant& list) { return list.GetCollection().GetCurrentIndex(); }
};

TEST_F(Light, EighteenRowsThenTheTargetOfATargetedLight) {
  OdDbObjectPtr spot = addLight(OdGiDrawable::kSpotLight).openObject();
  OdDbObjectPtr point = addLight(OdGiDrawable::kPointLight).openObject();
  CVnPropertyPEImpl* pe = extensionOf(spot.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->GetClassName(spot.get()), CVnString(L"Light"));
  EXPECT_EQ(pe->isA()->name(), OdString(L"CVnLightPE"));
  EXPECT_EQ(pe->isA()->myParent(), CVnPropertyBase::desc());
  EXPECT_TRUE(pe->HasDynamicProperties());
  EXPECT_NE(printerOf(spot.get()), nullptr);

  // The order is part of the check. "Type" stands at index 1 for the light, 11 for the attenuation
  // and 15 for the shadows.
  const std::vector<std::string> statics = {"Name",
                                            "Type",
                                            "On/Off Status",
                                            "Shadows",
                                            "Intensity factor",
                                            "Filter color",
                                            "Print glyph",
                                            "Position X",
                                            "Position Y",
                                            "Position Z",
                                            "Targeted",
                                            "Type",
                                            "Use limits",
                                            "Start limit offset",
                                            "End limit offset",
                                            "Type",
                                            "Map size",
                                            "Softness"};
  const std::vector<std::string> targets = {"Target X", "Target Y", "Target Z"};
  std::vector<std::string> all = statics;
  all.insert(all.end(), targets.begin(), targets.end());
  Rows rows = requestRows(spot.get());
  // No entity rows: the light's own come first.
  EXPECT_EQ(rows.names(), all);
  EXPECT_EQ(rows.dynamicNames(), targets);
  EXPECT_EQ(requestRows(point.get()).names(), statics);
  // With the flag set only the target rows come again, and only for a targeted light.
  EXPECT_EQ(requestRows(spot.get(), nullptr, true).names(), targets);
  EXPECT_EQ(requestRows(point.get(), nullptr, true).count(), 0);

  // Type codes and categories run parallel to the row names, 18 static ones and then 3 for the
  // target. The loop runs to the number of rows, so a new row needs an entry at the same index in
  // both arrays.
  const int types[] = {3, 6, 6, 6, 2, 5, 6, 2, 2, 2, 6, 3, 3, 2, 2, 6, 6, 4, 2, 2, 2};
  const char* categories[] = {
      "General",     "General",      "General",      "General",      "General",     "General",     "General",
      "Geometry",    "Geometry",     "Geometry",     "Geometry",     "Attenuation", "Attenuation", "Attenuation",
      "Attenuation", kShadowDetails, kShadowDetails, kShadowDetails, "Geometry",    "Geometry",    "Geometry"};
  for (int i = 0; i < rows.count(); ++i) {
    EXPECT_EQ(rows.at(i)->GetType().GetTypeCode(), types[i]) << i;
    EXPECT_TRUE(rows.at(i)->GetType().GetEditor().isEmpty()) << i;
    EXPECT_EQ(rows.at(i)->GetCategory(), CVnString(QString::fromLatin1(categories[i]))) << i;
    // Static rows carry icons, the target rows none.
    EXPECT_EQ(rows.at(i)->GetIcon().isEmpty(), i >= 18) << i;
  }
  EXPECT_EQ(rows.at(0)->GetIcon(), CVnString(L":/General/General_Name.png"));
  EXPECT_EQ(rows.at(0)->GetDarkIcon(), CVnString(L":/General/svg_icons/General/General_Name.svg"));
  EXPECT_EQ(rows.at(16)->GetIcon(), CVnString(L":/Render_Shadow_Details/Render_Shadow_Details_MapSize.png"));
  // Another class adds nothing, static or dynamic; nor does a dynamic request without a light.
  CVnPropertiesContainer* c = nullptr;
  // The container pointer goes in null and comes back set even though no row is added. The test
  // owns the container and deletes it at the end.
  pe->GetPropertyNames(spot.get(), c, OdDbLine::desc(), nullptr, false);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetCount(), 0);
  auto* impl = static_cast<CVnPropertiesContainerImpl*>(c);
  pe->GetPropertyNamesDynamic(nullptr, impl);
  pe->GetPropertyNamesDynamic(db->getLayerZeroId().openObject().get(), impl);
  EXPECT_EQ(c->GetCount(), 0);
  pe->GetPropertyNamesDynamic(spot.get(), impl);
  EXPECT_EQ(c->GetCount(), 3);
  delete c;
}

// The last five columns are list positions. On/Off Status, Shadows and Print glyph put the
// positive entry first, so "on" is 0 and "off" is 1. The map sizes double from 64, which puts 512
// at 3 and 4096 at 6. Shadow type 1, the shadow map, is entry 0, and type 0, ray traced, is entry
// 1.
TEST_F(Light, ListsShowTheStoredState) {
  struct Case {
    OdGiDrawable::DrawableType type;
    bool on, shadows;
    int shadowType, mapSize;
    int typeAt, onAt, shadowsAt, kindAt, sizeAt;
  } const cases[] = {
      {OdGiDrawable::kSpotLight, true, true, 1, 512, 0, 0, 0, 0, 3},
      {OdGiDrawable::kPointLight, false, false, 0, 4096, 1, 1, 1, 1, 6},
      {OdGiDrawable::kWebLight, true, false, 1, 64, 2, 0, 1, 0, 0},
      // A type the list lacks shows no entry; a map size it lacks shows the first.
      {OdGiDrawable::kDistantLight, true, true, 2, 100, -1, 0, 0, -1, 0},
  };
  for (const Case& c : cases) {
    OdDbObjectId id = addLight(c.type, c.on, c.shadows, static_cast<OdGiShadowParameters::ShadowType>(c.shadowType));
    {
      // addLight fixes the map size at 512, so the size of the case is written afterwards. The
      // inner scope closes the light before the rows are read.
      OdDbLightPtr l = OdDbLight::cast(id.openObject(OdDb::kForWrite).get());
      OdGiShadowParameters s = l->shadowParameters();
      s.setShadowMapSize(static_cast<std::uint16_t>(c.mapSize));
      // The settings were changed in a local copy, so they reach the light only through this call.
      l->setShadowParameters(s);
    }
    EXPECT_EQ(current(read(id, "Type", kGeneral)), c.typeAt) << c.type;
    EXPECT_EQ(current(read(id, "On/Off Status")), c.onAt) << c.type;
    EXPECT_EQ(current(read(id, "Shadows")), c.shadowsAt) << c.type;
    EXPECT_EQ(current(read(id, "Type", kShadowDetails)), c.kindAt) << c.type;
    EXPECT_EQ(current(read(id, "Map size")), c.sizeAt) << c.type;
  }
  OdDbObjectId id = addLight(OdGiDrawable::kSpotLight);
  const struct {
    const char* row;
    const char* category;
    std::vector<std::string> expected;
  } texts[] = {
      {"Type", kGeneral, trKeys("property_values", {"Spotlight", "Point", "Web"})},
      {"On/Off Status", kGeneral, trKeys("property_values", {"On", "Off"})},
      {"Print glyph", kGeneral, trKeys("property_values", {"Yes", "No"})},
      {"Targeted", kGeometry, trKeys("property_values", {"Yes", "No"})},
      {"Type", kShadowDetails, trKeys("property_values", {"Soft (shadow map)", "Sharp"})},
  };
  for (const auto& [row, category, expected] : texts) {
    CVnVariantCollection list = read(id, row, category).GetCollection();
    ASSERT_EQ(list.GetCount(), static_cast<int>(expected.size())) << row;
    for (int i = 0; i < list.GetCount(); ++i) {
      EXPECT_EQ(list.GetAt(i).GetValue().GetString().toUtf8(), expected[static_cast<size_t>(i)]) << row;
      // In these text lists the tag equals the position. The setters go by the tag, which is why
      // the cases of the next test choose entries by number.
      EXPECT_EQ(list.GetAt(i).GetTag(), CVnVariant(i)) << row;
    }
  }
  // The map sizes are numbers, each its own tag.
  CVnVariantCollection sizes = read(id, "Map size").GetCollection();
  ASSERT_EQ(sizes.GetCount(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(sizes.GetAt(i).GetValue(), CVnVariant(64 << i));
    EXPECT_EQ(sizes.GetAt(i).GetTag(), CVnVariant(64 << i));
  }
  EXPECT_EQ(read(id, "Softness"), CVnVariant(3));
}

// What each setter writes for a value, and what it refuses before writing anything.
TEST_F(Light, SettersWriteOrRefuse) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const CVnVariant text(CVnString(L"text"));
  // A result of 5100 means the value was accepted and -5001 that it was refused. An accepted value
  // can still have an empty trace, when the light already holds it. Target Z -5 is such a case:
  // the target's world Z is 0, which is -5 in the working plane.
  struct Case {
    const char* row;
    const char* category;
    // The tag is not the stored value: tag 2 of the light's type leads to setLightType(10) and tag
    // 1 to setLightType(2). For the map size it is the size itself. 65536 + 64 must be refused
    // before the size is narrowed to 16 bits, since it would wrap to 64, which is a listed size.
    int tag;  // the list entry chosen; -1: the value below
    CVnVariant value;
    int result;
    // Setter calls seen on the light during the write. Refused values must leave this empty, so
    // the check has to come before any change. Softness shows the limits of a range: 10 is
    // written, 0 and 11 are refused.
    std::vector<std::string> traced;
  } const cases[] = {
      {"Type", kGeneral, 2, {}, 5100, {"setLightType(10)"}},
      {"Type", kGeneral, 1, {}, 5100, {"setLightType(2)"}},
      {"Type", kGeneral, 3, {}, -5001, {}},
      {"On/Off Status", nullptr, 1, {}, 5100, {"setOn()"}},
      {"On/Off Status", nullptr, 2, {}, -5001, {}},
      {"Shadows", nullptr, 1, {}, 5100, {"setShadowParameters()"}},
      {"Shadows", nullptr, -3, {}, -5001, {}},
      {"Print glyph", nullptr, 0, {}, 5100, {"setIsPlottable()"}},
      {"Print glyph", nullptr, 7, {}, -5001, {}},
      {"Intensity factor", nullptr, -1, CVnVariant(2.5, true), 5100, {"setIntensity()"}},
      {"Intensity factor", nullptr, -1, CVnVariant(nan, true), -5001, {}},
      {"Intensity factor", nullptr, -1, CVnVariant(inf, true), -5001, {}},
      {"Intensity factor", nullptr, -1, text, -5001, {}},
      {"Filter color", nullptr, -1, CVnVariant(OdCmColor::fromIndex(3)), 5100, {"setLightColor()"}},
      {"Filter color", nullptr, -1, CVnVariant(3), -5001, {}},
      {"Position Z", nullptr, -1, CVnVariant(4.0, true), 5100, {"setPosition()"}},
      // The light's Z in the working plane is already 3: nothing to write.
      {"Position Z", nullptr, -1, CVnVariant(3.0, true), 5100, {}},
      {"Position Z", nullptr, -1, CVnVariant(nan, true), -5001, {}},
      // Targeted takes only the state the drawing gives: a spot light without the record is targeted.
      {"Targeted", nullptr, 0, {}, 5100, {}},
      {"Targeted", nullptr, 1, {}, -5001, {}},
      {"Targeted", nullptr, 2, {}, -5001, {}},
      {"Type", kShadowDetails, 1, {}, 5100, {"setShadowParameters()"}},
      {"Type", kShadowDetails, 2, {}, -5001, {}},
      {"Map size", nullptr, 1024, {}, 5100, {"setShadowParameters()"}},
      {"Map size", nullptr, 100, {}, -5001, {}},
      {"Map size", nullptr, 65536 + 64, {}, -5001, {}},
      {"Softness", nullptr, -1, CVnVariant(10), 5100, {"setShadowParameters()"}},
      {"Softness", nullptr, -1, CVnVariant(0), -5001, {}},
      {"Softness", nullptr, -1, CVnVariant(11), -5001, {}},
      {"Softness", nullptr, -1, CVnVariant(CVnString(L"5")), -5001, {}},
      {"Name", nullptr, -1, CVnVariant(CVnString(L"Desk")), 5100, {"setName()"}},
      {"Name", nullptr, -1, CVnVariant(7), -5001, {}},
      {"Target Z", nullptr, -1, CVnVariant(-5.0, true), 5100, {}},
      {"Target X", nullptr, -1, CVnVariant(1.0, true), 5100, {"setTargetLocation()"}},
  };
  for (const Case& c : cases) {
    // A new light for each case keeps an earlier write from turning a later one into "nothing to
    // write".
    OdDbObjectId id = addLight(OdGiDrawable::kSpotLight);
    {
      OdDbLightPtr l = OdDbLight::cast(id.openObject(OdDb::kForWrite).get());
      l->setPosition(OdGePoint3d(12, 24, 8));  // working plane Z 3
    }
    // The choice is built before tracing starts, so that reading the list adds nothing to the
    // trace.
    const CVnVariant value = c.tag == -1 ? c.value : choice(id, c.row, c.tag, c.category);
    int result = 0;
    EXPECT_EQ(tracedDuring([&] { result = write(id, c.row, value, c.category); }), c.traced) << c.row << " " << c.tag;
    EXPECT_EQ(result, c.result) << c.row << " " << c.tag;
  }
  // Refusals in this table are silent, even that of a number given as the name. The message box is
  // kept for strings that are not valid names.
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(Light, WrittenValuesReadBack) {
  OdDbObjectId id = addLight(OdGiDrawable::kSpotLight);
  // A negative factor is not refused like NaN or infinity: the write answers 5100 and stores 0.
  ASSERT_EQ(write(id, "Intensity factor", CVnVariant(-2.0, true)), 5100);
  EXPECT_EQ(light(id)->intensity(), 0.0) << "a negative factor is taken as none";
  ASSERT_EQ(write(id, "Type", choice(id, "Type", 2, kGeneral), kGeneral), 5100);
  EXPECT_EQ(light(id)->lightType(), OdGiDrawable::kWebLight);
  ASSERT_EQ(write(id, "Type", choice(id, "Type", 1, kShadowDetails), kShadowDetails), 5100);
  EXPECT_EQ(light(id)->shadowParameters().shadowType(), OdGiShadowParameters::kShadowsRayTraced);
  // Switched off first and then on again, because the light starts with shadows on and a single
  // write of "on" would prove nothing.
  ASSERT_EQ(write(id, "Shadows", choice(id, "Shadows", 1)), 5100);
  EXPECT_FALSE(light(id)->shadowParameters().shadowsOn());
  ASSERT_EQ(write(id, "Shadows", choice(id, "Shadows", 0)), 5100);
  EXPECT_TRUE(light(id)->shadowParameters().shadowsOn());
  ASSERT_EQ(write(id, "Print glyph", choice(id, "Print glyph", 0)), 5100);
  EXPECT_TRUE(light(id)->isPlottable());
  ASSERT_EQ(write(id, "Print glyph", choice(id, "Print glyph", 1)), 5100);
  EXPECT_FALSE(light(id)->isPlottable());
  // Each shadow setter writes the whole settings back, changing only its own.
  ASSERT_EQ(write(id, "Softness", CVnVariant(7)), 5100);
  // The light has been ray traced since the write above, a state in which the Softness row is
  // read-only. The setter took 7 all the same, so it does not apply the read-only rule itself.
  const OdGiShadowParameters s = light(id)->shadowParameters();
  EXPECT_EQ(s.shadowSoftness(), 7);
  EXPECT_EQ(s.shadowMapSize(), 512);
  EXPECT_TRUE(s.shadowsOn());
  // Position and target are shown and written in the working plane.
  EXPECT_EQ(read(id, "Position X"), CVnVariant(4.0, true));
  // The working plane has its origin at (10, 20, 5) and is turned by a quarter, so X is world Y -
  // 20 and Y is 10 - world X. The position (12, 24) therefore shows 4 and -2, and the target (15,
  // 20) shows 0 and -5.
  EXPECT_EQ(read(id, "Position Y"), CVnVariant(-2.0, true));
  EXPECT_EQ(read(id, "Target X"), CVnVariant(0.0, true));
  EXPECT_EQ(read(id, "Target Y"), CVnVariant(-5.0, true));
  ASSERT_EQ(write(id, "Target Z", CVnVariant(1.0, true)), 5100);
  // Plane Z 1 is world Z 6. The other two coordinates pass through the plane and back unchanged,
  // although the setter stores a whole point.
  EXPECT_EQ(light(id)->targetLocation(), OdGePoint3d(15, 20, 6));
}

// An invalid name is refused with its message, answering 5100 as the palette expects; the name stays.
TEST_F(Light, InvalidNamesShowTheirMessage) {
  // The text and the title of the box are recorded as one string. An empty name gets this same
  // message.
  const std::string message =
      "Invalid characters in name. The following characters are not valid in light names: <>/\\\":;?|,=` / "
      "Invalid Name";
  const wchar_t* const names[] = {L"", L"a*b", L"x<y", L"back\\slash", L"q?", L"grave`", L"semi;colon"};
  OdDbObjectId id = addLight(OdGiDrawable::kPointLight);
  // Reading the recorded messages also clears them. This call drops any left over, so that the
  // loop can expect exactly one per name.
  messageBoxes();
  for (const wchar_t* name : names) {
    int result = 0;
    // The empty trace shows that setName() is not called, even though the result is the one for
    // success.
    EXPECT_TRUE(tracedDuring([&] { result = write(id, "Name", CVnVariant(CVnString(name))); }).empty());
    EXPECT_EQ(result, 5100);
    EXPECT_EQ(messageBoxes(), std::vector<std::string>{message}) << CVnString(name).toUtf8();
    EXPECT_EQ(light(id)->name(), OdString(L"Lamp"));
  }
}

// The drawing's targeting record decides for every light; without it spot and web lights are targeted.
TEST_F(Light, TargetedFollowsTheDrawingsRecord) {
  // A record that exists replaces the rule by light type, even when it is empty or of the wrong
  // kind: then spot and web lights are not targeted either. Otherwise the first value with code 76
  // decides, so 76/0 followed by 76/1 gives no.
  enum Record { kNone, kChain, kEmptyChain, kNotAnXrecord };
  struct Case {
    Record record;
    std::initializer_list<std::pair<int, int>> chain;
    bool spot, web, point;
  } const cases[] = {
      {kNone, {}, true, true, false},
      {kChain, {{76, 1}, {1, 0}}, true, true, true},
      {kChain, {{70, 4}, {76, 1}, {90, 2}}, true, true, true},
      {kChain, {{76, 0}, {76, 1}, {1, 0}}, false, false, false},
      // The chain's last value is never read.
      {kChain, {{76, 1}}, false, false, false},
      {kChain, {{1, 0}, {76, 1}}, false, false, false},
      {kChain, {{1, 0}, {70, 1}}, false, false, false},
      {kEmptyChain, {}, false, false, false},
      {kNotAnXrecord, {}, false, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Sets the fixture up again so that a record filed for the previous case does not decide this
    // one.
    SetUp();
    // At most one of these three applies. For kNone nothing is filed and the type of the light
    // decides.
    if (c.record == kChain) addPhotometricRecord(c.chain);
    if (c.record == kEmptyChain) fileInNamedObjects(OdDbXrecord::createObject().get());
    if (c.record == kNotAnXrecord) fileInNamedObjects(OdDbDictionary::createObject().get());
    const std::pair<OdGiDrawable::DrawableType, bool> lights[] = {
        {OdGiDrawable::kSpotLight, c.spot}, {OdGiDrawable::kWebLight, c.web}, {OdGiDrawable::kPointLight, c.point}};
    for (const auto& [type, targeted] : lights) {
      OdDbObjectId id = addLight(type);
      EXPECT_EQ(current(read(id, "Targeted")), targeted ? 0 : 1) << n << " " << type;
      // The target rows must follow the same answer as the Targeted row: three when it says yes,
      // none when it says no.
      EXPECT_EQ(requestRows(id.openObject().get()).dynamicNames().size(), targeted ? 3u : 0u) << n << " " << type;
    }
    ++n;
  }
}

// Reading whether a light is targeted changes nothing of the drawing: the dictionary is opened for read only.
TEST_F(Light, TargetedLeavesTheDictionaryOpenForRead) {
  // The pair with code 1 is needed, because the last value of the chain is not read and 76 would
  // be missed without it. The light is a point light, which is targeted through the record alone,
  // so a "yes" proves that the record was used.
  addPhotometricRecord({{76, 1}, {1, 0}});
  OdDbObjectId id = addLight(OdGiDrawable::kPointLight);
  // The dictionary stays open for read across both requests, so its mode can be compared
  // afterwards.
  OdDbObjectPtr nod = db->getNamedObjectsDictionaryId().openObject(OdDb::kForRead);
  EXPECT_EQ(current(read(id, "Targeted")), 0);
  EXPECT_EQ(requestRows(id.openObject().get()).dynamicNames().size(), 3u);
  EXPECT_EQ(nod->openMode(), OdDb::kForRead);
}

TEST_F(Light, ShadowRowsAreWritableOnlyWhereTheyTellSomething) {
  using ST = OdGiShadowParameters;
  // Shadows is read-only while the light is off. The shadow type is read-only when the light or
  // its shadows are off. Map size and softness depend on the type alone: they are read-only for
  // ray tracing and stay writable with the light off. The second case, off with shadow maps, thus
  // gives true, true, false, false.
  struct Case {
    bool on, shadows;
    ST::ShadowType type;
    bool shadowsRO, kindRO, sizeRO, softnessRO;
  } const cases[] = {
      {true, true, ST::kShadowMaps, false, false, false, false},
      {false, true, ST::kShadowMaps, true, true, false, false},
      {true, false, ST::kShadowMaps, false, true, false, false},
      {true, true, ST::kShadowsRayTraced, false, false, true, true},
      {false, false, ST::kShadowsRayTraced, true, true, true, true},
      {true, true, ST::kAreaSampled, false, false, false, false},
  };
  for (const Case& c : cases) {
    OdDbObjectId id = addLight(OdGiDrawable::kSpotLight, c.on, c.shadows, c.type);
    const bool ro[] = {readOnly(id, "Shadows"), readOnly(id, "Type", kShadowDetails), readOnly(id, "Map size"),
                       readOnly(id, "Softness")};
    EXPECT_EQ(ro[0], c.shadowsRO) << c.on << c.shadows << c.type;
    EXPECT_EQ(ro[1], c.kindRO) << c.on << c.shadows << c.type;
    EXPECT_EQ(ro[2], c.sizeRO) << c.on << c.shadows << c.type;
    EXPECT_EQ(ro[3], c.softnessRO) << c.on << c.shadows << c.type;
    // The attenuation limits are read-only whatever the state of the light, and the name stays
    // writable.
    for (const char* row : {"Use limits", "Start limit offset", "End limit offset"}) EXPECT_TRUE(readOnly(id, row));
    EXPECT_FALSE(readOnly(id, "Name"));
  }
  // Not a light, or none: read-only.
  OdDbObjectPtr spot = addLight(OdGiDrawable::kSpotLight).openObject();
  Rows rows = requestRows(spot.get());
  OdDbObjectPtr layer = db->getLayerZeroId().openObject();
  for (const char* row : {"Shadows", "Map size", "Softness"}) {
    // The method is called directly here, so that it can be given a layer or null in place of the
    // light whose rows were listed.
    CVnPropertyDescription* d = rows.byKey(row);
    EXPECT_TRUE(d->GetIsReadOnlyMethod()(layer.get(), d)) << row;
    EXPECT_TRUE(d->GetIsReadOnlyMethod()(nullptr, d)) << row;
  }
}

TEST_F(Light, AttenuationIsShown) {
  // Type 5 has no text of its own, so the row must give an empty value and not the text of another
  // type.
  struct Case {
    int type;
    bool useLimits;
    const char* text;  // null: no value
  } const cases[] = {{0, false, "None"}, {1, true, "Inverse Linear"}, {2, false, "Inverse Square"}, {5, true, nullptr}};
  for (const Case& c : cases) {
    OdDbObjectId id = addLight(OdGiDrawable::kPointLight);
    {
      OdDbLightPtr l = OdDbLight::cast(id.openObject(OdDb::kForWrite).get());
      OdGiLightAttenuation a;
      a.setAttenuationType(static_cast<OdGiLightAttenuation::AttenuationType>(c.type));
      a.setUseLimits(c.useLimits);
      a.setLimits(2.5, 40.0);
      l->setLightAttenuation(a);
    }
    CVnVariant shown = read(id, "Type", "Attenuation");
    if (c.text)
      EXPECT_EQ(shown.GetString().toUtf8(), trKeys("property_values", {c.text})[0]) << c.type;
    else
      EXPECT_TRUE(shown.IsEmpty()) << c.type;
    EXPECT_EQ(read(id, "Use limits").GetString().toUtf8(), trKeys("property_values", {c.useLimits ? "Yes" : "No"})[0]);
    // The offsets are shown even when the limits are not in use, as in the first and third cases.
    EXPECT_EQ(read(id, "Start limit offset"), CVnVariant(2.5, true));
    EXPECT_EQ(read(id, "End limit offset"), CVnVariant(40.0, true));
  }
}

}  // namespace
