// The helix's rules: the turn count, the pitch and the radii of a helix along its axis and of a flat one, with the
// setters the SDK was called with; its lists, slope and listing.
#include <cmath>

#include "CurveListing.h"
#include "DbHelix.h"
#include "VnSystemServices.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Builds helices straight through the SDK setters and reads them back by id, so the checks see the
// stored object and not what a row displays.
class Helix : public ModuleTest {
 protected:
  // The turn height is stored as given and not derived: the default 0.5 fits height 2 with 4
  // turns, and other combinations may disagree on purpose.
  OdDbObjectId addHelix(double height, double base, double top, double turns, double turnHeight = 0.5) {
    auto h = OdDbHelix::createObject();
    h->setHeight(height);
    h->setBaseRadius(base);
    h->setTopRadius(top);
    h->setTurns(turns);
    h->setTurnHeight(turnHeight);
    return addEntity(db.get(), h.get());
  }
  OdDbHelixPtr helix(const OdDbObjectId& id) { return OdDbHelix::cast(id.openObject().get()); }
};

// The setters a write called, without the handle.
std::vector<std::string> calls() {
  std::vector<std::string> out;
  // Cuts at the first space, which leaves the setter's name. Order and repeats are kept, as the
  // tests compare both.
  for (const std::string& line : odTraceLog()) out.push_back(line.substr(0, line.find(' ')));
  return out;
}

// Turns must be above 0 and at most 500, whether typed or derived. At height exactly 0 the pitch
// is radial, the difference of the radii over the turns: radii 1 and 5 with a typed pitch of 2
// give 4 / 2 = 2 turns.
TEST_F(Helix, Rules) {
  struct Case {
    double height, base, top, turns;
    const char* row;
    double typed;
    int result;
    // The order matters. For a flat helix a new top radius keeps the pitch: (5 - 1) / 4 = 1, so 9
    // gives 8 turns, set before the radius. Radius 3000 would give 2999 turns and is refused with
    // no setter called.
    std::vector<std::string> called;
    double turnsAfter;
  } const cases[] = {
      {2, 1, 5, 4, "Revolutions", 500, 5100, {"OdDbHelix::setTurns()"}, 500},
      {2, 1, 5, 4, "Revolutions", 500.0001, -5001, {}, 4},
      {2, 1, 5, 4, "Revolutions", 0, -5001, {}, 4},
      {2, 1, 5, 4, "Revolutions", -1, -5001, {}, 4},
      {2, 1, 5, 4, "Revolutions", std::nan(""), -5001, {}, 4},
      {2, 1, 5, 4, "Pitch", 0, 5100, {"OdDbHelix::setTurnHeight()"}, 4},
      {2, 1, 5, 4, "Pitch", -0.5, -5001, {}, 4},
      {0, 1, 5, 4, "Pitch", 0, -5001, {}, 4},
      {0, 1, 5, 4, "Pitch", 2, 5100, {"OdDbHelix::setTurns()"}, 2},
      {1e-12, 1, 5, 4, "Pitch", 2, 5100, {"OdDbHelix::setTurnHeight()"}, 4},  // not exactly flat
      {0, 3, 3, 4, "Pitch", 2, -5001, {}, 4},                                 // no radial pitch: no count
      {0, 1, 5, 4, "Pitch", 0.001, -5001, {}, 4},                             // 4000 turns
      {2, 0, 0, 4, "Base radius", 0, -5001, {}, 4},
      {2, 0, 3, 4, "Base radius", 0, 5100, {"OdDbHelix::setBaseRadius()"}, 4},
      {2, 1, 3, 4, "Base radius", -1, -5001, {}, 4},
      {0, 1, 3, 4, "Base radius", 3, -5001, {}, 4},
      {0, 1, 5, 4, "Top radius", 9, 5100, {"OdDbHelix::setTurns()", "OdDbHelix::setTopRadius()"}, 8},
      {2, 1, 5, 4, "Top radius", 9, 5100, {"OdDbHelix::setTopRadius()"}, 4},
      {0, 3, 3, 4, "Top radius", 5, 5100, {"OdDbHelix::setTopRadius()"}, 4},  // no radial pitch: turns kept
      {0, 1, 5, 4, "Top radius", 3000, -5001, {}, 4},
      {2, 1, 5, 4, "Top radius", INFINITY, -5001, {}, 4},
  };
  for (const Case& c : cases) {
    // A new helix for each case, so no case inherits what an earlier write left.
    OdDbObjectId id = addHelix(c.height, c.base, c.top, c.turns);
    const std::string what =
        std::string(c.row) + " " + std::to_string(c.typed) + " at height " + std::to_string(c.height);
    GetVnSystemServices()->clearRecords();
    odTraceLog().clear();
    // Tracing starts after the helix is built; otherwise the setters of addHelix would be in the
    // log as well.
    odTraceEnable(true);
    const int result = write(id, c.row, CVnVariant(c.typed, true));
    odTraceEnable(false);
    EXPECT_EQ(result, c.result) << what;
    EXPECT_EQ(calls(), c.called) << what;
    EXPECT_DOUBLE_EQ(helix(id)->turns(), c.turnsAfter) << what;
    // The message is required for finite refused values; for NaN and infinity this test checks
    // just the result code.
    if (c.result == -5001 && !std::isnan(c.typed) && !std::isinf(c.typed)) {
      ASSERT_EQ(GetVnSystemServices()->messages().size(), 1u) << what;
      EXPECT_EQ(GetVnSystemServices()->messages()[0].text, CVnString(L"Invalid input."));
      EXPECT_EQ(GetVnSystemServices()->messages()[0].caption, CVnString(L"Error"));
    }
  }
}

TEST_F(Helix, PitchAndConstrainOfAFlatHelix) {
  OdDbObjectId flat = addHelix(0, 1, 5, 4);
  // The radial pitch (5 - 1) / 4 is shown, not the stored turn height of 0.5.
  EXPECT_EQ(read(flat, "Pitch").GetDouble(), 1.0);
  EXPECT_TRUE(readOnly(flat, "Constrain"));
  // Height 2 over 4 turns would be 0.5, so reading 0.75 shows that a helix with height gives its
  // stored turn height.
  OdDbObjectId tall = addHelix(2, 1, 5, 4, 0.75);
  EXPECT_EQ(read(tall, "Pitch").GetDouble(), 0.75);
  EXPECT_FALSE(readOnly(tall, "Constrain"));
  // With no turns the radial pitch would be a division by zero, so the row is empty.
  OdDbObjectId none = addHelix(0, 1, 5, 0);
  EXPECT_TRUE(read(none, "Pitch").IsEmpty());
}

TEST_F(Helix, ListsTakeOnlyTheirOwnTags) {
  OdDbObjectId id = addHelix(2, 1, 5, 4);
  CVnVariant constrain = read(id, "Constrain");
  ASSERT_EQ(constrain.GetType(), CVnVariant::kCollection);
  EXPECT_EQ(constrain.GetCollection().GetCount(), 3);
  EXPECT_EQ(constrain.GetCollection().GetCurrentIndex(), 0);
  EXPECT_EQ(write(id, "Constrain", choice(id, "Constrain", 2)), 5100);
  EXPECT_EQ(helix(id)->constrain(), OdDbHelix::kHeight);
  EXPECT_EQ(write(id, "Constrain", choice(id, "Constrain", 3)), -5001);
  EXPECT_EQ(helix(id)->constrain(), OdDbHelix::kHeight);

  EXPECT_EQ(read(id, "Direction").GetCollection().GetCurrentIndex(), 0);  // CCW
  // Tag 0 is clockwise, although index 0 of the list is CCW: after this write the twist is false
  // and the current index is 1.
  EXPECT_EQ(write(id, "Direction", choice(id, "Direction", 0)), 5100);
  EXPECT_FALSE(helix(id)->twist());
  EXPECT_EQ(read(id, "Direction").GetCollection().GetCurrentIndex(), 1);
  EXPECT_EQ(write(id, "Direction", choice(id, "Direction", 2)), -5001);
  EXPECT_FALSE(helix(id)->twist());
}

TEST_F(Helix, SlopeAndListing) {
  auto h = OdDbHelix::createObject();
  // A negative slope is shown within one positive turn, as 3/2 pi in the row and as 270 degrees in
  // the listing.
  h->setTurnSlope(-M_PI / 2);
  h->setConstrain(OdDbHelix::kTurns);
  h->setAxisPoint(OdGePoint3d(12, 23, 7));
  OdDbObjectId id = addEntity(db.get(), h.get());
  // Gives up the creating pointer before the object is opened again by its id.
  h.release();
  EXPECT_NEAR(read(id, "Helix slope").GetDouble(), 3 * M_PI / 2, 1e-15);
  // The fixture's working plane has its X axis along world Y and its origin at (10, 20, 5).
  EXPECT_DOUBLE_EQ(read(id, "Position X").GetDouble(), 3);
  // Plane Y is 10 less world x, so it was -2. Typing 0 moves world x from 12 to 10 and leaves y
  // and z alone.
  EXPECT_EQ(write(id, "Position Y", CVnVariant(0.0, true)), 5100);
  EXPECT_TRUE(helix(id)->axisPoint().isEqualTo(OdGePoint3d(10, 23, 7)));
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), true);
  EXPECT_EQ(curvetest::bodyLabels(lines),
            (std::vector<std::string>{"Position", "Constrain", "Height", "Revolutions", "Pitch", "Base radius",
                                      "Top radius", "Direction", "Helix slope", "Total length"}));
  EXPECT_EQ(std::get<CVnString>(curvetest::bodyLine(lines, 1).value), CVnString(L"Revolutions"));
  EXPECT_EQ(std::get<CVnString>(curvetest::bodyLine(lines, 7).value), CVnString(L"CCW"));
  // The slope is printed through the distance operation, with its value already turned into
  // degrees.
  EXPECT_EQ(curvetest::bodyLine(lines, 8).op, CVnPrintLine::kDist);
  EXPECT_NEAR(std::get<double>(curvetest::bodyLine(lines, 8).value), 270, 1e-12);
  // The listing was asked for the working plane, yet the line carries the world point.
  EXPECT_TRUE(std::get<OdGePoint3d>(curvetest::bodyLine(lines, 0).value).isEqualTo(OdGePoint3d(10, 23, 7)));
}

}  // namespace
