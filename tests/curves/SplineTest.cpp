// The spline's point selectors and the index rules of their coordinate rows, its flags, tolerance, tangents and
// area, and its listing, which CheckCounter may stop.
#include <algorithm>
#include <cmath>

#include "CurveListing.h"
#include "DbSpline.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Builds small splines with known control and fit points and checks what their rows show, what a
// write changes and what the listing prints. The helpers at and setAt open the spline, request its
// rows again and pass an index along, which is how a coordinate row learns which point it is
// about; spline gives direct access to the stored geometry to confirm a write. Rows speak in the
// fixture's working plane while the geometry stays in world coordinates, so most expected values
// come from converting between the two.
class Spline : public ModuleTest {
 protected:
  // A cubic of four control points in the plane z = 7, without fit data.
  OdDbObjectId addSpline(bool withFit = false) {
    auto s = OdDbSpline::createObject();
    // Four control points of degree 3 need 4 + 3 + 1 = 8 knots; repeating 0 and 1 four times makes
    // the curve start and end on its outer control points. The last argument, 1e-9, comes back as
    // the knot tolerance in the listing.
    s->setNurbsData(3, false, false, false, {{12, 23, 7}, {14, 25, 7}, {16, 21, 7}, {18, 24, 7}},
                    {0, 0, 0, 0, 1, 1, 1, 1}, {}, 1e-10, 1e-9);
    if (withFit) {
      s->setFitData({{12, 23, 7}, {15, 23, 7}, {18, 24, 7}}, 0.5);
      // Six different components, so a row that reads the wrong axis or the wrong end shows up.
      s->setFitTangents(OdGeVector3d(1, 2, 3), OdGeVector3d(4, 5, 6));
    }
    return addEntity(db.get(), s.get());
  }
  // The returned pointer keeps the spline open for reading, so the tests use it within one
  // statement; held longer, it would stand in the way of the next write.
  OdDbSplinePtr spline(const OdDbObjectId& id) { return OdDbSpline::cast(id.openObject().get()); }
  CVnVariant at(const OdDbObjectId& id, const char* row, const CVnVariant& index) {
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    return get(o.get(), rows.byKey(row), index);
  }
  int setAt(const OdDbObjectId& id, const char* row, double v, const CVnVariant& index) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    Rows rows = requestRows(o.get());
    return set(o.get(), rows.byKey(row), CVnVariant(v, true), index);
  }
};

TEST_F(Spline, PointListsNumberThePoints) {
  OdDbObjectId id = addSpline();
  EXPECT_EQ(read(id, "Number of control points").GetInt32(), 4);
  CVnVariant list = read(id, "Control point");
  ASSERT_EQ(list.GetType(), CVnVariant::kCollection);
  ASSERT_EQ(list.GetCollection().GetCount(), 4);
  EXPECT_EQ(list.GetCollection().GetCurrentIndex(), 0);
  // Positions count from 0 and the numbers shown from 1, so position 3 carries 4 as both value and
  // tag.
  EXPECT_EQ(list.GetCollection().GetAt(3).GetValue().GetInt32(), 4);
  EXPECT_EQ(list.GetCollection().GetAt(3).GetTag().GetInt32(), 4);
  EXPECT_EQ(read(id, "Number of fit points").GetInt32(), 0);
  EXPECT_TRUE(read(id, "Fit point").IsEmpty());
  // Picking a point is the palette's own business.
  EXPECT_EQ(write(id, "Control point", CVnVariant(2)), 5100);
  EXPECT_EQ(read(addSpline(true), "Fit point").GetCollection().GetCount(), 3);
}

// The fixture's working plane has its X axis along world Y and its origin at (10, 20, 5).
TEST_F(Spline, IndexRulesOfTheCoordinateRows) {
  OdDbObjectId id = addSpline(true);
  struct Case {
    const char* row;
    // An empty index falls back to the first point, but an integer outside the list does not: with
    // four control points, 3 is the last valid index.
    CVnVariant index;
    bool shown;
    // In the plane, X is world y - 20, Y is 10 - world x and Z is world z - 5. The control point
    // at index 2, (16, 21, 7), thus reads 1, -6, 2.
    double value;
  } const cases[] = {
      {"Control point X", CVnVariant(), true, 3},  // world y 23 - 20
      {"Control point X", CVnVariant(2), true, 1},
      {"Control point Y", CVnVariant(2), true, -6},
      {"Control point Z", CVnVariant(3), true, 2},
      {"Control point X", CVnVariant(2.0, true), true, 3},  // not an integer: the first point
      {"Control point X", CVnVariant(-1), false, 0},
      {"Control point X", CVnVariant(4), false, 0},
      {"Fit point Y", CVnVariant(1), true, -5},
      {"Fit point Y", CVnVariant(3), false, 0},
  };
  for (const Case& c : cases) {
    CVnVariant v = at(id, c.row, c.index);
    ASSERT_EQ(v.IsEmpty(), !c.shown) << c.row;
    if (c.shown) {
      EXPECT_DOUBLE_EQ(v.GetDouble(), c.value) << c.row;
    } else {
      EXPECT_EQ(setAt(id, c.row, 1.0, c.index), -5001) << c.row;
    }
  }
  OdDbObjectId bare = addSpline();
  EXPECT_TRUE(read(bare, "Fit point X").IsEmpty());
  EXPECT_EQ(write(bare, "Fit point X", CVnVariant(1.0, true)), -5001);
}

TEST_F(Spline, TypingAnOrdinateKeepsTheOtherTwo) {
  OdDbObjectId id = addSpline(true);
  // Point 1 is (14, 25, 7), which is X 5 in the plane. Typing 0 moves it to world y 20 and must
  // leave world x and z alone.
  EXPECT_EQ(setAt(id, "Control point X", 0.0, CVnVariant(1)), 5100);
  EXPECT_TRUE(spline(id)->numControlPoints() == 4);
  OdGePoint3d p;
  spline(id)->getControlPointAt(1, p);
  EXPECT_TRUE(p.isEqualTo(OdGePoint3d(14, 20, 7)));
  // The value shown writes nothing.
  odTraceLog().clear();
  odTraceEnable(true);
  // World z 7 lies 2 above the plane's origin, the value already shown. Tracing is on for this
  // call alone, so the log tells nothing about the reads around it.
  EXPECT_EQ(setAt(id, "Fit point Z", 2.0, CVnVariant(2)), 5100);
  odTraceEnable(false);
  EXPECT_TRUE(odTraceLog().empty());
  EXPECT_EQ(setAt(id, "Fit point Z", std::nan(""), CVnVariant(2)), -5001);
  EXPECT_EQ(setAt(id, "Fit point Z", 0.0, CVnVariant(2)), 5100);
  spline(id)->getFitPointAt(2, p);
  EXPECT_TRUE(p.isEqualTo(OdGePoint3d(18, 24, 5)));
}

TEST_F(Spline, FlagsToleranceTangentsAndArea) {
  OdDbObjectId id = addSpline(true);
  EXPECT_EQ(read(id, "Degree").GetInt32(), 3);
  EXPECT_EQ(read(id, "Closed").GetString(), CVnString(L"No"));
  EXPECT_EQ(read(id, "Planar").GetString(), CVnString(L"Yes"));
  // Tangents as stored, in world coordinates.
  EXPECT_EQ(read(id, "Start tangent vector X").GetDouble(), 1);
  EXPECT_EQ(read(id, "End tangent vector Z").GetDouble(), 6);
  EXPECT_EQ(read(addSpline(), "End tangent vector Y").GetDouble(), 0);
  // A negative tolerance is refused instead of losing its sign, while zero is a valid value.
  EXPECT_EQ(write(id, "Fit tolerance", CVnVariant(-0.5, true)), -5001);
  EXPECT_EQ(spline(id)->fitTolerance(), 0.5);
  EXPECT_EQ(write(id, "Fit tolerance", CVnVariant(0.0, true)), 5100);
  EXPECT_EQ(spline(id)->fitTolerance(), 0.0);
  EXPECT_EQ(write(id, "Fit tolerance", CVnVariant(std::nan(""), true)), -5001);
  EXPECT_TRUE(read(id, "Area").IsEmpty());  // open

  // A closed square of control points, periodic.
  auto s = OdDbSpline::createObject();
  s->setNurbsData(1, true, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  OdDbObjectId square = addEntity(db.get(), s.get());
  s.release();
  EXPECT_EQ(read(square, "Closed").GetString(), CVnString(L"Yes"));
  OdDbObjectPtr o = square.openObject();
  Rows rows = requestRows(o.get());
  // This argument carries the index for point rows. The area row must ignore it and return 2 * 2 =
  // 4, not 1111.
  CVnVariant area = get(o.get(), rows.byKey("Area"), CVnVariant(1111.0, true));
  ASSERT_EQ(area.GetType(), CVnVariant::kDouble);
  EXPECT_NEAR(area.GetDouble(), 4.0, 1e-12);

  auto bent = OdDbSpline::createObject();
  // Raising one corner to z 1 takes it off the plane of the other three, and the area goes empty
  // although the curve is still closed.
  bent->setNurbsData(1, true, {{0, 0, 0}, {2, 0, 0}, {2, 2, 1}, {0, 2, 0}});
  OdDbObjectId off = addEntity(db.get(), bent.get());
  bent.release();
  EXPECT_EQ(read(off, "Planar").GetString(), CVnString(L"No"));
  EXPECT_TRUE(read(off, "Area").IsEmpty());
}

TEST_F(Spline, ListingLinesInBothOutputModes) {
  OdDbObjectPtr o = addSpline(true).openObject();
  const std::vector<std::string> expected{"Length", "Order", "Properties", "Number of konts"};
  for (bool inUcs : {false, true}) {
    const std::vector<CVnPrintLine> lines = listing(o.get(), inUcs);
    std::vector<std::string> labels = curvetest::bodyLabels(lines);
    std::vector<std::string> want = expected;
    for (int i = 0; i < 8; ++i) want.push_back("Knot value");
    want.insert(want.end(), {"Knot tolerance", "Number of control points"});
    for (int i = 0; i < 4; ++i) want.push_back("Control point");
    want.insert(want.end(),
                {"Control Tolerance", "Number of Fit points", "Fit point", "Fit point", "Fit point", "Fit Tolerance"});
    EXPECT_EQ(labels, want);
    EXPECT_EQ(std::get<int>(curvetest::bodyLine(lines, 1).value), 4);
    EXPECT_EQ(std::get<CVnString>(curvetest::bodyLine(lines, 2).value),
              CVnString(L"Open, Non-Periodic, Non-Rational, Planar, Non-Linear"));
    // Points as stored, whatever the output.
    EXPECT_EQ(std::get<OdGePoint3d>(curvetest::bodyLine(lines, 14).value), OdGePoint3d(12, 23, 7));
    EXPECT_EQ(std::get<double>(curvetest::bodyLine(lines, 12).value), 1e-9);
  }
}

TEST_F(Spline, ListingOfAStraightSplineWithoutFitData) {
  auto s = OdDbSpline::createObject();
  s->setNurbsData(2, false, {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}});
  OdDbObjectId id = addEntity(db.get(), s.get());
  s.release();
  OdDbObjectPtr o = id.openObject();
  const std::vector<CVnPrintLine> lines = listing(o.get(), false);
  std::vector<std::string> labels = curvetest::bodyLabels(lines);
  EXPECT_EQ(labels.back(), "Fit Tolerance");
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "Fit point"), 0);
  // The control points advance one way along a line, so the length is the distance from (0, 0, 0)
  // to (3, 3, 3), the root of 9 + 9 + 9.
  EXPECT_NEAR(std::get<double>(curvetest::bodyLine(lines, 0).value), std::sqrt(27.0), 1e-9);
  EXPECT_EQ(std::get<CVnString>(curvetest::bodyLine(lines, 2).value),
            CVnString(L"Open, Non-Periodic, Non-Rational, Planar, Linear"));
}

TEST_F(Spline, CheckCounterStopsTheListing) {
  OdDbObjectPtr o = addSpline(true).openObject();
  CVnPrintInfoContext ctx(false, OdGeMatrix3d::kIdentity);
  // Eight knots, then the second control point.
  ctx.SetCheckCounterLimit(9);
  printerOf(o.get())->PrintObjectInfo(o.get(), ctx);
  std::vector<std::string> labels = curvetest::bodyLabels(ctx.lines());
  // Guards the unsigned size() - 2 below, which would wrap round for a shorter list.
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(labels.back(), "Control point");
  EXPECT_EQ(labels[labels.size() - 2], "Control point");
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "Control point"), 2);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "Control Tolerance"), 0);
}

}  // namespace
