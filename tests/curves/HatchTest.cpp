// Hatches and gradients: the rows of both kinds, the static, pattern, gradient and annotative accessors.
#include <chrono>
#include <cmath>

#include "DbLine.h"
#include "HatchFixture.h"

namespace {
using namespace vntest;

using Hatch = HatchTest;
// The tests below never ask which run they are in: expected labels go through the same translation
// as the rows, so the checks hold with and without the catalogue.
INSTANTIATE_TEST_SUITE_P(Catalogues, Hatch, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// The order counts, since these keys form the head of the row sequence compared below.
const std::vector<const char*> kStaticKeys = {"Origin X",  "Origin Y", "Associative", "Internal region detection",
                                              "Elevation", "Area"};

// Translates keys into expected row names. With the flag set, the untranslated MATCHPROP_Hatch
// goes directly before "Type", which is where the hidden row stands between the static and the
// dynamic rows.
std::vector<std::string> names(std::vector<const char*> keys, bool withMatchProp) {
  std::vector<std::string> out;
  for (const char* k : keys) {
    if (withMatchProp && std::string(k) == "Type") out.push_back("MATCHPROP_Hatch");
    out.push_back(vnTestTr("property_types", k).toUtf8());
  }
  return out;
}

TEST_P(Hatch, RowsOfEachKindAndTheFlagRule) {
  OdDbObjectId pattern = addHatch(), gradient = addGradient();
  // A first request for another class builds the static rows and adds neither them nor the dynamic ones.
  OdDbObjectPtr line = addEntity(db.get(), OdDbLine::createObject().get()).openObject();
  OdDbObjectPtr p = pattern.openObject(), g = gradient.openObject();
  CVnPropertiesContainer* c = nullptr;
  // The extension of the hatch is asked about a line. The container starts as null and is created
  // by the call, and the test then owns it.
  extensionOf(p.get())->GetPropertyNames(line.get(), c, OdDbLine::desc(), nullptr, false);
  std::unique_ptr<CVnPropertiesContainer> owned(c);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->GetCount(), kGeneralRows);

  std::vector<const char*> keys = kStaticKeys;
  for (const char* k : {"Type", "Pattern name", "Angle", "Scale", "Spacing", "Annotative", "Additive area"})
    keys.push_back(k);
  Rows rows = requestRows(p.get());
  EXPECT_EQ(rows.namesFrom(), names(keys, true));
  EXPECT_EQ(rows.dynamicNames(),
            names({"Type", "Pattern name", "Angle", "Scale", "Spacing", "Annotative", "Additive area"}, false));
  // The hidden row carries the object id of the hatch as its value instead of a displayable
  // property.
  CVnPropertyDescription* hidden = rows.find(CVnString(L"MATCHPROP_Hatch"));
  EXPECT_EQ(hidden->GetCategory(), CVnString(L"MATCHPROP"));
  EXPECT_EQ(hidden->GetVisibility(), 4);
  EXPECT_EQ(get(p.get(), hidden).GetObjectId(), pattern);
  EXPECT_EQ(rows.byKey("Annotative")->GetCategory(), tr("property_groups", "Pattern"));
  EXPECT_EQ(rows.byKey("Annotative")->GetType().GetTypeCode(), CVnVariant::kCollection);
  CVnPropertyDescription* area = rows.byKey("Additive area");
  EXPECT_EQ(area->GetCategory(), tr("property_groups", "Geometry"));
  EXPECT_EQ(area->GetDescription(), tr("CVnHatchPE", "Get additive area"));
  EXPECT_TRUE(area->GetGroupActionMethod());

  // A true flag keeps the static rows out; the dynamic rows of the kind still come.
  Rows again = requestRows(g.get(), nullptr, true);
  // Counted from row 0, because with the flag true no general rows come before the dynamic ones.
  EXPECT_EQ(again.namesFrom(0),
            names({"Color 1", "Color 2", "Gradient Angle", "Centered", "Annotative", "Additive area"}, false));
  EXPECT_EQ(extensionOf(p.get())->GetClassName(p.get()), tr("entity_types", "Hatch"));
  EXPECT_EQ(extensionOf(g.get())->GetClassName(g.get()), tr("entity_types", "Gradient"));
}

TEST_P(Hatch, OriginInTheWorkingPlane) {
  OdDbObjectId id = addHatch();
  hatch(id)->setOriginPoint(OdGePoint2d(3, 4));
  // The elevation equals the height of the plane's origin, and the check after the write shows
  // that moving the origin point leaves it alone.
  hatch(id)->setElevation(5);
  // The plane is turned a quarter about Z and moved to (10, 20, 5): world (3, 4) is (-16, 7) in it.
  EXPECT_NEAR(read(id, "Origin X").GetDouble(), -16, 1e-12);
  EXPECT_NEAR(read(id, "Origin Y").GetDouble(), 7, 1e-12);
  // Writing back the value just read succeeds without touching the object.
  EXPECT_TRUE(writesDuring([&] { EXPECT_EQ(write(id, "Origin X", read(id, "Origin X")), 5100); }).empty());
  // Plane X runs along world Y from 20, so -10 gives world y = 20 - 10 = 10. World x stays 3, as
  // plane Y was not typed.
  EXPECT_EQ(write(id, "Origin X", CVnVariant(-10.0, true)), 5100);
  EXPECT_NEAR(hatch(id)->originPoint().y, 10, 1e-12);
  EXPECT_NEAR(hatch(id)->originPoint().x, 3, 1e-12);
  EXPECT_EQ(hatch(id)->elevation(), 5);
  for (double bad : {NAN, INFINITY}) EXPECT_EQ(write(id, "Origin Y", CVnVariant(bad, true)), -5001);
  // An integer is refused even though its value would be a valid ordinate; the row wants a double.
  EXPECT_EQ(write(id, "Origin Y", CVnVariant(2)), -5001);
}

TEST_P(Hatch, AssociativeNoticeFollowsTheWriteOfNo) {
  OdDbObjectId id = addHatch();
  hatch(id)->setAssociative(true);
  // One notice makes two command line records, the text and the line break.
  const std::vector<std::string> notice = {tr("errors", "Hatch boundary relation removed.").toUtf8(), "\n"};
  // Tag 1 means yes and tag 0 no. Only the write of no gives the notice.
  EXPECT_EQ(write(id, "Associative", choice(id, "Associative", 1)), 5100);
  EXPECT_TRUE(commandLine().empty());
  EXPECT_EQ(write(id, "Associative", choice(id, "Associative", 0)), 5100);
  EXPECT_FALSE(hatch(id)->associative());
  EXPECT_EQ(commandLine(), notice);
  // Again on a hatch that is no longer associative: the notice again.
  EXPECT_EQ(write(id, "Associative", choice(id, "Associative", 0)), 5100);
  // Two notices of two records each.
  EXPECT_EQ(commandLine().size(), 4u);
  GetVnSystemServices()->clearRecords();
  // Refusals write no notice: a tag outside the list, a hatch open for read only.
  EXPECT_EQ(write(id, "Associative", choice(id, "Associative", 2)), -5001);
  // The object is held open for read, so the setter itself has to fail, and the notice must not
  // come before that failure.
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  Rows rows = requestRows(o.get());
  EXPECT_EQ(set(o.get(), rows.byKey("Associative"), choice(id, "Associative", 0)), -5001);
  EXPECT_TRUE(commandLine().empty());
}

TEST_P(Hatch, IslandStyleElevationAndArea) {
  OdDbObjectId id = addHatch();
  EXPECT_EQ(read(id, "Internal region detection").GetCollection().GetCurrentIndex(), 0);
  // Tag 2 stands for kIgnore and is the last valid one. Tag 3 is refused below and must leave the
  // style as set here.
  EXPECT_EQ(write(id, "Internal region detection", choice(id, "Internal region detection", 2)), 5100);
  EXPECT_EQ(hatch(id)->hatchStyle(), OdDbHatch::kIgnore);
  EXPECT_EQ(write(id, "Internal region detection", choice(id, "Internal region detection", 3)), -5001);
  EXPECT_EQ(hatch(id)->hatchStyle(), OdDbHatch::kIgnore);
  for (double bad : {NAN, -INFINITY}) EXPECT_EQ(write(id, "Elevation", CVnVariant(bad, true)), -5001);
  EXPECT_EQ(write(id, "Elevation", CVnVariant(-3.0, true)), 5100);
  EXPECT_EQ(hatch(id)->elevation(), -3);
  // The area is a plain number in architectural units too, and read-only.
  db->setLUNITS(4);
  EXPECT_EQ(read(id, "Area").GetType(), CVnVariant::kDouble);
  // The default hatch is a 10 by 10 square, hence 100.
  EXPECT_NEAR(read(id, "Area").GetDouble(), 100, 1e-9);
  EXPECT_TRUE(readOnly(id, "Area"));
}

// 32,000 islands in one boundary: telling each loop's nesting looks only at the loops around it, so the palette
// and the listing stay well under a second instead of testing every loop against every other.
TEST_P(Hatch, ManyLoopsStayQuick) {
  auto h = OdDbHatch::createObject();
  h->setPattern(OdDbHatch::kPreDefined, L"ANSI31");
  // The outer square runs from -1 to 401. The islands reach 398.5 at most, and their steps of 2
  // and 2.5 exceed their side of 0.5, so all lie inside it and none touch.
  addPolylineLoop(h.get(), square(-1, -1, 402));
  for (int i = 0; i < 160; ++i)
    for (int j = 0; j < 200; ++j) addPolylineLoop(h.get(), square(2.0 * j, 2.5 * i, 0.5), OdDbHatch::kDefault);
  OdDbObjectId id = addEntity(db.get(), h.get());
  // Started after the hatch is built, so the time covers opening, the rows, their values and the
  // listing, but not the construction.
  const auto start = std::chrono::steady_clock::now();
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  for (int i = 0; i < rows.count(); ++i) get(o.get(), rows.at(i));
  EXPECT_FALSE(listing(o.get(), false).empty());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // 161604 less 32000 islands of 0.25 each is 153604. A loop with its nesting misjudged would
  // change this sum, so the speed cannot be bought with a wrong area.
  EXPECT_NEAR(get(o.get(), rows.byKey("Area")).GetDouble(), 402.0 * 402.0 - 32000 * 0.25, 1e-6);
  EXPECT_LT(seconds, 4.0) << "a generous bound for a loaded machine";
}

// A user-defined pattern is governed by its spacing, the other two types by name and scale. The
// read-only flags therefore swap with the type, while type and angle stay editable.
TEST_P(Hatch, PatternRowsByType) {
  OdDbObjectId id = addHatch();
  struct Case {
    OdDbHatch::HatchPatternType type;
    bool nameReadOnly, scaleReadOnly, spacingReadOnly;
  };
  for (Case c : {Case{OdDbHatch::kUserDefined, true, true, false}, Case{OdDbHatch::kPreDefined, false, false, true},
                 Case{OdDbHatch::kCustomDefined, false, false, true}}) {
    hatch(id)->setPattern(c.type, c.type == OdDbHatch::kUserDefined ? L"_U" : L"VN_TILES");
    EXPECT_EQ(readOnly(id, "Pattern name"), c.nameReadOnly) << c.type;
    EXPECT_EQ(readOnly(id, "Scale"), c.scaleReadOnly) << c.type;
    EXPECT_EQ(readOnly(id, "Spacing"), c.spacingReadOnly) << c.type;
    EXPECT_FALSE(readOnly(id, "Type"));
    EXPECT_FALSE(readOnly(id, "Angle"));
  }
  EXPECT_EQ(read(id, "Pattern name").GetType(), CVnVariant::kCollection);
  // A user-defined pattern has no names to choose from, so the row turns from a list into a plain
  // string.
  hatch(id)->setPattern(OdDbHatch::kUserDefined, L"_U");
  EXPECT_EQ(read(id, "Pattern name").GetString(), CVnString(L"_U"));

  // The pattern angle is shown within one positive turn: -90 degrees reads as 270.
  hatch(id)->setPatternAngle(-M_PI / 2);
  EXPECT_NEAR(read(id, "Angle").GetDouble(), 3 * M_PI / 2, 1e-12);
  EXPECT_EQ(write(id, "Angle", CVnVariant(NAN, true)), -5001);
  // The flag tells a length from a plain number: the scale is a bare factor, the spacing a length.
  EXPECT_FALSE(read(id, "Scale").GetDoubleFlag());
  EXPECT_TRUE(read(id, "Spacing").GetDoubleFlag());
  struct Refused {
    const char* key;
    double value;
  };
  for (Refused r :
       {Refused{"Scale", 0.0}, Refused{"Spacing", -1.0}, Refused{"Scale", INFINITY}, Refused{"Spacing", NAN}}) {
    // Cleared for each value, so that exactly one message per refusal can be required.
    GetVnSystemServices()->clearRecords();
    EXPECT_EQ(write(id, r.key, CVnVariant(r.value, true)), -5001) << r.key << " " << r.value;
    ASSERT_EQ(GetVnSystemServices()->messages().size(), 1u);
    EXPECT_EQ(GetVnSystemServices()->messages()[0].text, tr("errors", "Invalid input"));
    EXPECT_EQ(GetVnSystemServices()->messages()[0].caption, tr("errors", "Error"));
  }
  EXPECT_EQ(hatch(id)->patternScale(), 1.0);
  // 0.5 is accepted without the length flag; the refused writes above carried it, so it was their
  // values that failed.
  EXPECT_EQ(write(id, "Scale", CVnVariant(0.5, false)), 5100);
  EXPECT_EQ(hatch(id)->patternScale(), 0.5);

  // A gradient row's name on a pattern hatch: nothing to read, refused, writable.
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* type = rows.byKey("Type");
  // A copy of the "Type" row under another name keeps the same accessors, which shows that they
  // pick the property by the row's name at the time of the call.
  CVnPropertyDescriptionImpl foreign(*static_cast<CVnPropertyDescriptionImpl*>(type));
  foreign.SetName(tr("property_types", "Color 1"));
  EXPECT_TRUE(get(o.get(), &foreign).IsEmpty());
  EXPECT_EQ(set(o.get(), &foreign, CVnVariant(OdCmColor::fromIndex(3))), -5001);
  EXPECT_FALSE(foreign.GetIsReadOnlyMethod()(o.get(), &foreign));
}

TEST_P(Hatch, GradientColoursAngleAndCentring) {
  OdDbObjectId id = addGradient();
  EXPECT_EQ(read(id, "Color 1").GetColor(), OdCmColor::fromIndex(1));
  EXPECT_EQ(read(id, "Color 2").GetColor(), OdCmColor::fromIndex(5));
  // Writing the first colour keeps the one-colour mode, while writing the second ends it, because
  // a second colour of its own has no effect in that mode.
  hatch(id)->setGradientOneColorMode(true);
  EXPECT_EQ(write(id, "Color 1", CVnVariant(OdCmColor::fromIndex(3))), 5100);
  EXPECT_TRUE(hatch(id)->getGradientOneColorMode());
  EXPECT_EQ(write(id, "Color 2", CVnVariant(OdCmColor::fromRgb(1, 2, 3))), 5100);
  EXPECT_FALSE(hatch(id)->getGradientOneColorMode());
  // The write of the second colour has to carry the first one along unchanged.
  EXPECT_EQ(read(id, "Color 1").GetColor(), OdCmColor::fromIndex(3));
  EXPECT_EQ(read(id, "Color 2").GetColor(), OdCmColor::fromRgb(1, 2, 3));
  EXPECT_EQ(write(id, "Color 1", CVnVariant(1.0, true)), -5001);

  EXPECT_EQ(write(id, "Gradient Angle", CVnVariant(-M_PI / 2, true)), 5100);
  // Unlike the pattern angle, the gradient angle comes back with its sign.
  EXPECT_NEAR(read(id, "Gradient Angle").GetDouble(), -M_PI / 2, 1e-12);
  EXPECT_EQ(write(id, "Gradient Angle", CVnVariant(INFINITY, true)), -5001);

  struct Case {
    double shift;
    int tag;
    double after;
    int current;
  };
  // Shift 0 is centred and reads as index 0; any other shift here reads as index 1. Tags run the
  // other way: tag 1 sets the shift to 0, and tag 0 makes it 1 only if it was 0, so 0.3 survives.
  // Tag 5 is refused and changes nothing.
  for (Case c : {Case{0.0, 0, 1.0, 0}, Case{0.3, 0, 0.3, 1}, Case{0.3, 1, 0.0, 1}, Case{1.0, 5, 1.0, 1}}) {
    hatch(id)->setGradientShift(c.shift);
    EXPECT_EQ(read(id, "Centered").GetCollection().GetCurrentIndex(), c.current) << c.shift;
    EXPECT_EQ(write(id, "Centered", choice(id, "Centered", c.tag)), c.tag == 5 ? -5001 : 5100) << c.shift;
    EXPECT_EQ(hatch(id)->gradientShift(), c.after) << c.shift << " tag " << c.tag;
  }

  // A gradient without its colours raises the SDK's index error, writing nothing.
  const OdCmColor one[] = {OdCmColor::fromIndex(2)};
  const double at[] = {0.0};
  // One colour instead of two: the first row can still be read, but the second has no entry to
  // take.
  hatch(id)->setGradientColors(1, one, at);
  EXPECT_EQ(read(id, "Color 1").GetColor(), OdCmColor::fromIndex(2));
  EXPECT_THROW(read(id, "Color 2"), OdError);
  // Even the first colour cannot be written, though it can be read. The error leaves the setter as
  // an exception, not as -5001.
  EXPECT_THROW(write(id, "Color 1", CVnVariant(OdCmColor::fromIndex(4))), OdError);
  OdCmColorArray colors;
  OdGeDoubleArray values;
  hatch(id)->getGradientColors(colors, values);
  EXPECT_EQ(colors.size(), 1u);
}

TEST_P(Hatch, AnnotativeRowsSwitchByIdAndTheScaleRowFollows) {
  OdDbObjectId id = addHatch();
  // Index and tag differ: index 1 is "not annotative" here, while tag 1 in the next write switches
  // it on.
  EXPECT_EQ(read(id, "Annotative").GetCollection().GetCurrentIndex(), 1);
  EXPECT_EQ(write(id, "Annotative", choice(id, "Annotative", 1)), 5100);
  EXPECT_TRUE(hatch(id)->isAnnotative());
  {
    // The object is held in a block of its own, so that it is closed before the writes that follow
    // the block.
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    std::vector<std::string> tail = rows.dynamicNames();
    // The scale row exists just for an annotative hatch and is placed between its two neighbours,
    // not at the end.
    EXPECT_EQ(std::vector<std::string>(tail.end() - 3, tail.end()),
              names({"Annotative", "Annotative Scale", "Additive area"}, false));
    CVnPropertyDescription* scale = rows.byKey("Annotative Scale");
    EXPECT_EQ(scale->GetCategory(), tr("property_groups", "Pattern"));
    EXPECT_EQ(scale->GetDescription(), tr("CVnHatchPE", "Edit annotation scales"));
    EXPECT_EQ(get(o.get(), scale).GetString(), CVnString(L"1:2"));
    EXPECT_FALSE(scale->GetIsReadOnlyMethod()(o.get(), scale));
    // No object: an empty string, read-only.
    EXPECT_EQ(get(nullptr, scale).GetString(), CVnString());
    EXPECT_TRUE(scale->GetIsReadOnlyMethod()(nullptr, scale));
    // The scales are edited through the group action only.
    EXPECT_EQ(set(o.get(), scale, CVnVariant(CVnString(L"1:4"))), 5100);
    CVnPropertyDescription* area = rows.byKey("Additive area");
    // The setter reports success although the row is read-only; the value read further down is
    // still 100.
    EXPECT_EQ(set(o.get(), area, CVnVariant(1.0, true)), 5100);
    EXPECT_TRUE(area->GetIsReadOnlyMethod()(o.get(), area));
    // A second 10 by 10 square shifted by (5, 5) overlaps the first in a 5 by 5 corner.
    OdDbObjectId other = addHatch(5, 5);
    std::vector<std::string> trace = writesDuring([&] {
      EXPECT_TRUE(
          scale->GetGroupActionMethod()(OdDbObjectIdArray{id, other}, scale, CVnVariant(), CVnVariant()).IsEmpty());
    });
    // The group action opens the scale editor once for the whole selection, not once per hatch.
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_NE(trace[0].find("ShowAddRemoveUI"), std::string::npos);
    // The overlap counts once: 100 + 100 - 25 = 175. The plain getter, checked next, knows one
    // object and gives 100.
    EXPECT_NEAR(
        area->GetGroupActionMethod()(OdDbObjectIdArray{id, other}, area, CVnVariant(), CVnVariant()).GetDouble(), 175,
        1e-6);
    EXPECT_NEAR(get(o.get(), area).GetDouble(), 100, 1e-9);
  }
  // Any tag but 1 switches it off; a value that is no list element is refused.
  EXPECT_EQ(write(id, "Annotative", CVnVariant(CVnVariantCollectionElement(CVnVariant(L"x"), CVnVariant(7)))), 5100);
  EXPECT_FALSE(hatch(id)->isAnnotative());
  EXPECT_EQ(write(id, "Annotative", CVnVariant(1)), -5001);
  OdDbObjectPtr o = id.openObject();
  // The rows are requested anew, since the set of rows depends on the state of the hatch at the
  // request.
  EXPECT_EQ(requestRows(o.get()).lookup(tr("property_types", "Annotative Scale")), nullptr);
}

}  // namespace
