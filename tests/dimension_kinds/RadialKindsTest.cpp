// The diametric, radial and jogged radial kinds: their dimension-line rows, the jog's coordinates in the working
// plane and its angle, and their listings.
#include <cmath>

#include "../dimensions/DimensionFixture.h"
#include "DbDiametricDimension.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"

namespace {
using namespace vndimtest;

class RadialKinds : public DimensionTest {};

TEST_F(RadialKinds, DimensionLines) {
  struct Case {
    OdDbObjectId id;
    const char* row;
    // True when the row controls the second dimension line, dimsd2, and false for the first,
    // dimsd1. The radial kinds have one row, and it belongs to the second.
    bool second;
  };
  OdDbObjectId dia = add<OdDbDiametricDimension>(), rad = add<OdDbRadialDimension>(),
               jog = add<OdDbRadialDimensionLarge>();
  // Row names are matched exactly, so the space at the end of the radial kind's "DimLine " is part
  // of its key.
  const Case cases[] = {
      {dia, "Dim line 1", false}, {dia, "Dim line 2", true}, {rad, "DimLine ", true}, {jog, "DimLine", true}};
  for (const Case& c : cases) {
    // Set again for each case because the diametric dimension appears twice. The flags mean
    // suppressed, so the first line reads "Off" and the second "On".
    edit(c.id, [](OdDbDimension* d) {
      d->setDimsd1(true);
      d->setDimsd2(false);
    });
    EXPECT_EQ(current(read(c.id, c.row)), c.second ? "On" : "Off") << c.row;
    // The tag is the suppression flag itself, 1 for off, so each case flips its own line. Writing
    // 0 to the first leaves both flags false, writing 1 to the second leaves both true, and that
    // is why both checks can compare with c.second.
    EXPECT_EQ(write(c.id, c.row, choice(c.id, c.row, c.second ? 1 : 0)), 5100) << c.row;
    EXPECT_EQ(dim(c.id)->dimsd1(), c.second) << c.row << ": only its own line";
    EXPECT_EQ(dim(c.id)->dimsd2(), c.second) << c.row;
    EXPECT_EQ(write(c.id, c.row, element(L"On", 3)), -5001) << c.row;
    EXPECT_FALSE(readOnly(c.id, c.row));
  }
  OdDbObjectPtr o = rad.openObject();
  EXPECT_EQ(requestRows(o.get()).lookup(CVnString(L"Jog angle")), nullptr);
}

TEST_F(RadialKinds, JogInTheWorkingPlaneAndItsAngle) {
  // Replaces the fixture's drawing before anything is added to it. The working plane is shifted by
  // (5, 5), so the world center (10, 20) reads as 5 and 15.
  db = newDrawing(OdGePoint3d(5, 5, 0));
  OdDbObjectId jog = add<OdDbRadialDimensionLarge>();
  {
    OdDbRadialDimensionLargePtr d = OdDbRadialDimensionLarge::cast(jog.openObject(OdDb::kForWrite).get());
    d->setOverrideCenter(OdGePoint3d(10, 20, 0));
    d->setJogPoint(OdGePoint3d(1, 2, 3));
    // The setter takes a negative angle as it is; the row shows it brought into one positive turn,
    // -45 degrees as 315.
    d->setJogAngle(-M_PI / 4);
  }
  // Opens the dimension anew on each call, so the checks see what is stored. The pointer lasts
  // only for the statement and does not keep the object open during the next write.
  auto large = [&] { return OdDbRadialDimensionLarge::cast(jog.openObject().get()); };
  EXPECT_EQ(read(jog, "Center location override X"), CVnVariant(5.0, true));
  EXPECT_EQ(read(jog, "Center location override Y"), CVnVariant(15.0, true));
  std::vector<std::string> log =
      writesDuring([&] { EXPECT_EQ(write(jog, "Center location override X", CVnVariant(5.0, true)), 5100); });
  EXPECT_TRUE(log.empty()) << "unchanged: nothing written";
  EXPECT_EQ(write(jog, "Center location override X", CVnVariant(7.0, true)), 5100);
  // Working X 7 is world 7 + 5 = 12, and the Y coordinate must not move. Likewise a jog Y of 0
  // becomes world 5, with X and the height 3 kept.
  EXPECT_EQ(large()->overrideCenter(), OdGePoint3d(12, 20, 0));
  EXPECT_EQ(write(jog, "Jog location Y", CVnVariant(0.0, true)), 5100);
  EXPECT_EQ(large()->jogPoint(), OdGePoint3d(1, 5, 3));
  EXPECT_EQ(write(jog, "Jog location X", CVnVariant(NAN, true)), -5001);

  OdDbObjectPtr o = jog.openObject();
  Rows rows = requestRows(o.get());
  // Closed here because the writes below open the same dimension for writing; the rows remain
  // usable without it.
  o.release();
  EXPECT_EQ(rows.byKey("Jog angle")->GetType().GetTypeCode(), CVnVariant::kDouble);
  EXPECT_EQ(rows.byKey("Jog angle")->GetType().GetEditor(), CVnString(CVnPropertyType::kAngleGUID));
  EXPECT_DOUBLE_EQ(read(jog, "Jog angle").GetDouble(), 7 * M_PI / 4);
  // Both limits, 5 and 90 degrees, are allowed and a tenth beyond them is not. The order counts:
  // 45 comes last because the stored angle is compared with pi/4 after the loop.
  struct Angle {
    double degrees;
    int result;
  } const angles[] = {{5, 5100}, {90, 5100}, {4.9, -5001}, {90.1, -5001}, {45, 5100}};
  for (const Angle& a : angles)
    EXPECT_EQ(write(jog, "Jog angle", CVnVariant(a.degrees * M_PI / 180, true)), a.result) << a.degrees;
  EXPECT_DOUBLE_EQ(large()->jogAngle(), M_PI / 4);
  EXPECT_EQ(write(jog, "Jog angle", CVnVariant(NAN, true)), -5001);
  EXPECT_TRUE(messages().empty()) << "refused silently";

  // Another kind, and a jogged dimension in no drawing, get no coordinate.
  OdDbObjectId rad = add<OdDbRadialDimension>();
  OdDbObjectPtr r = rad.openObject(OdDb::kForWrite);
  for (const char* row : {"Center location override X", "Jog angle"}) {
    EXPECT_TRUE(get(r.get(), rows.byKey(row)).IsEmpty()) << row;
    // 0.5 radians is about 29 degrees, within the range accepted above, and the object is open for
    // write, so the refusal comes from the kind alone.
    EXPECT_EQ(set(r.get(), rows.byKey(row), CVnVariant(0.5, true)), -5001) << row;
  }
  // Without a drawing there is no working plane to convert to or from, so the row must answer
  // empty and refuse the write.
  OdDbRadialDimensionLargePtr loose = OdDbRadialDimensionLarge::createObject();
  EXPECT_TRUE(get(loose.get(), rows.byKey("Jog location X")).IsEmpty());
  EXPECT_EQ(set(loose.get(), rows.byKey("Jog location X"), CVnVariant(1.0, true)), -5001);
}

// The fixture's working plane is shifted to (10, 20, 5) and turned a quarter about Z: its X is world Y, its Y world
// -X. Each coordinate reads and writes in that plane; the other coordinate and the height stay.
TEST_F(RadialKinds, JogInAShiftedAndRotatedWorkingPlane) {
  OdDbObjectId jog = add<OdDbRadialDimensionLarge>();
  {
    OdDbRadialDimensionLargePtr d = OdDbRadialDimensionLarge::cast(jog.openObject(OdDb::kForWrite).get());
    d->setOverrideCenter(OdGePoint3d(13, 27, 5));
    d->setJogPoint(OdGePoint3d(1, 2, 3));
  }
  auto large = [&] { return OdDbRadialDimensionLarge::cast(jog.openObject().get()); };
  // Working X is world y - 20 and working Y is 10 - world x, so the center (13, 27) reads as 7 and
  // -3, and the jog (1, 2) as -18 and 9.
  struct Case {
    const char* row;
    double before;  // in the working plane
    double written;
    OdGePoint3d world;  // the point stored after the write
    bool center;
  } const cases[] = {
      {"Center location override X", 7, 1, OdGePoint3d(13, 21, 5), true},
      {"Center location override Y", -3, 2, OdGePoint3d(8, 21, 5), true},
      {"Jog location X", -18, 0, OdGePoint3d(1, 20, 3), false},
      {"Jog location Y", 9, -1, OdGePoint3d(11, 20, 3), false},
  };
  // Cases on the same point build on each other, so their order matters: writing X = 1 moves the
  // center to (13, 21), and writing Y = 2 then takes it from there to (8, 21). The jog keeps its
  // height 3 although the plane lies at 5.
  for (const Case& c : cases) {
    EXPECT_NEAR(read(jog, c.row).GetDouble(), c.before, 1e-9) << c.row;
    EXPECT_EQ(write(jog, c.row, CVnVariant(c.written, true)), 5100) << c.row;
    OdGePoint3d stored = c.center ? large()->overrideCenter() : large()->jogPoint();
    EXPECT_LT(stored.distanceTo(c.world), 1e-9) << c.row << ": " << stored.x << " " << stored.y << " " << stored.z;
    EXPECT_NEAR(read(jog, c.row).GetDouble(), c.written, 1e-9) << c.row;
  }
}

TEST_F(RadialKinds, ListingsEndWithTheTextPlacement) {
  struct Case {
    OdDbObjectId id;
    std::vector<std::string> points;
    // Whether the kind ends its listing with DIMTMOVE and DIMUPT; the jogged radial does not.
    bool placement;
  };
  const Case cases[] = {
      {add<OdDbDiametricDimension>(), {"far defining point", "defining point"}, true},
      {add<OdDbRadialDimension>(), {"center defining point", "defining point"}, true},
      {add<OdDbRadialDimensionLarge>(), {"center defining point", "chord defining point", "jog defining point"}, false},
  };
  for (const Case& c : cases) {
    // Values set on the dimension so that the closing lines have something definite to show: 2 for
    // DIMTMOVE and false for DIMUPT.
    edit(c.id, [](OdDbDimension* d) {
      d->setDimtmove(2);
      d->setDimupt(false);
    });
    OdDbObjectPtr o = c.id.openObject();
    std::vector<CVnPrintLine> lines = listing(o.get(), false);
    std::vector<std::string> labels;
    for (const CVnPrintLine& l : lines) labels.push_back(l.label.toUtf8());
    auto type = std::find(labels.begin(), labels.end(), "type");
    ASSERT_NE(type, labels.end());
    // The points come directly after "type", in the order given in the table.
    EXPECT_EQ(std::vector<std::string>(type + 1, type + 1 + static_cast<long>(c.points.size())), c.points);
    if (c.placement) {
      ASSERT_GE(labels.size(), 2u);
      // The placement pair comes after the style and its overrides, so it is taken from the end of
      // the listing.
      EXPECT_EQ(std::vector<std::string>(labels.end() - 2, labels.end()),
                (std::vector<std::string>{"DIMTMOVE", "DIMUPT"}));
      EXPECT_EQ(std::get<int>(lines[lines.size() - 2].value), 2);
      EXPECT_FALSE(std::get<bool>(lines.back().value));
      EXPECT_NE(std::find(labels.begin(), labels.end(), "Dimension style overrides"), labels.end())
          << "the override of DIMTMOVE is listed too";
    } else {
      // Only DIMUPT is looked for: DIMTMOVE was set on this dimension too and may appear among its
      // overrides, so its presence would prove nothing.
      EXPECT_EQ(std::find(labels.begin(), labels.end(), "DIMUPT"), labels.end());
    }
  }
}

}  // namespace
