// The arc's sweep, length and area, across angle 0 and about a reversed normal; its points in the working plane;
// its listing in both output modes.
#include <cmath>
#include <functional>
#include <string>

#include "CurveListing.h"
#include "DbArc.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;
using curvetest::bodyLabels;
using curvetest::bodyLine;

constexpr double kPi = 3.141592653589793;

class Arc : public ModuleTest {
 protected:
  // Angles are measured in the arc's own plane, about its normal. The default centre is off the
  // working plane's origin on all three axes, so a forgotten shift shows in each coordinate.
  OdDbObjectId addArc(double r, double start, double end, const OdGeVector3d& normal = OdGeVector3d::kZAxis,
                      const OdGePoint3d& center = OdGePoint3d(12, 23, 7)) {
    auto a = OdDbArc::createObject();
    a->setCenter(center);
    a->setRadius(r);
    a->setNormal(normal);
    a->setStartAngle(start);
    a->setEndAngle(end);
    return addEntity(db.get(), a.get());
  }
  // The type is checked first, so a row that answers text or nothing is reported by name and not
  // just as a wrong number.
  double value(const OdDbObjectId& id, const char* row) {
    CVnVariant v = read(id, row);
    EXPECT_EQ(v.GetType(), CVnVariant::kDouble) << row;
    return v.GetDouble();
  }
};

// The sweep is end minus start, plus a full turn when that is negative: from 3π/2 to π/2 gives -π
// + 2π = π. Equal angles mean a sweep of 0, not a full circle, and a reversed normal leaves the
// sweep unchanged because the angles turn with it.
TEST_F(Arc, SweepLengthAndArea) {
  struct Case {
    double r, start, end;
    OdGeVector3d normal;
    double sweep;
  } const cases[] = {
      {2, 0, kPi / 2, OdGeVector3d::kZAxis, kPi / 2},
      {2, 3 * kPi / 2, kPi / 2, OdGeVector3d::kZAxis, kPi},  // across angle 0
      {3, 0.5, 2, OdGeVector3d(0, 0, -1), 1.5},
      {3, 5.5, 0.25, OdGeVector3d(0, 0, -1), 0.25 + 2 * kPi - 5.5},
      {1, 1, 1, OdGeVector3d::kZAxis, 0},
      {4, 0.1, 6.2, OdGeVector3d(0, 1, 0), 6.1},
      {2, kPi / 4, 7 * kPi / 4, OdGeVector3d::kZAxis, 3 * kPi / 2},
  };
  for (const Case& c : cases) {
    OdDbObjectId id = addArc(c.r, c.start, c.end, c.normal);
    const std::string what = std::to_string(c.start) + " to " + std::to_string(c.end);
    EXPECT_NEAR(value(id, "Total Angle"), c.sweep, 1e-12) << what;
    EXPECT_NEAR(value(id, "Arc Length"), c.sweep * c.r, 1e-9) << what;
    // The area lies between the arc and its chord: sector minus triangle. Past a half turn the
    // sine is negative and the triangle is added: radius 2 and sweep 3π/2 give 2 * (3π/2 + 1),
    // about 11.42.
    EXPECT_NEAR(value(id, "Area"), c.r * c.r / 2 * (c.sweep - std::sin(c.sweep)), 1e-9) << what;
  }
  // Closed values check the formulas independently: 2 * π/2 = π for the length and 2 * (π/2 - 1) =
  // π - 2 for the area.
  OdDbObjectId quarter = addArc(2, 0, kPi / 2);
  EXPECT_NEAR(value(quarter, "Arc Length"), kPi, 1e-12);
  EXPECT_NEAR(value(quarter, "Area"), kPi - 2, 1e-12);
}

TEST_F(Arc, AnglesAreStoredAsTyped) {
  OdDbObjectId id = addArc(2, 0, kPi);
  // 7.5 is more than a full turn and must come back as 7.5, not reduced to about 1.217; likewise
  // -1.0 below stays negative.
  EXPECT_EQ(write(id, "Start Angle", CVnVariant(7.5, true)), 5100);
  EXPECT_EQ(value(id, "Start Angle"), 7.5);
  EXPECT_EQ(write(id, "End Angle", CVnVariant(-1.0, true)), 5100);
  EXPECT_EQ(value(id, "End Angle"), -1.0);
  // Only finite doubles.
  for (const CVnVariant& v : {CVnVariant(std::nan(""), true), CVnVariant(2), CVnVariant(CVnString(L"1")), CVnVariant()})
    EXPECT_EQ(write(id, "Start Angle", v), -5001);
  // The refused writes, an integer among them, left the earlier value in place.
  EXPECT_EQ(value(id, "Start Angle"), 7.5);
  // Nothing to compute from without an arc.
  OdDbObjectPtr o = id.openObject();
  Rows rows = requestRows(o.get());
  // The description comes from a real arc, but its getter is called with a null object and must
  // answer an empty variant.
  EXPECT_TRUE(get(nullptr, rows.byKey("Total Angle")).IsEmpty());
}

// The fixture's working plane has its X axis along world Y and its origin at (10, 20, 5).
TEST_F(Arc, PointsAndNormalInTheWorkingPlane) {
  // The start is (4, 3, 2) from the plane's origin and so reads (3, -4, 2); the end is (2, 5, 2)
  // from it and reads (5, -2, 2).
  OdDbObjectId id = addArc(2, 0, kPi / 2, OdGeVector3d::kZAxis, OdGePoint3d(12, 23, 7));
  // Start at world (14, 23, 7), end at (12, 25, 7).
  EXPECT_NEAR(value(id, "Start X"), 3, 1e-12);
  EXPECT_NEAR(value(id, "Start Y"), -4, 1e-12);
  EXPECT_NEAR(value(id, "Start Z"), 2, 1e-12);
  EXPECT_NEAR(value(id, "End X"), 5, 1e-12);
  EXPECT_NEAR(value(id, "End Y"), -2, 1e-12);
  EXPECT_NEAR(value(id, "Center X"), 3, 1e-12);
  // The plane is turned about world Z only, so the normal keeps its components; the shift of
  // origin must not enter a direction.
  EXPECT_NEAR(value(id, "Normal Z"), 1, 1e-15);
  EXPECT_NEAR(value(id, "Normal X"), 0, 1e-15);
  // The end points follow from centre, radius and angles and cannot be typed, while the centre
  // can.
  EXPECT_TRUE(readOnly(id, "Start X"));
  EXPECT_TRUE(readOnly(id, "End Z"));
  EXPECT_FALSE(readOnly(id, "Center Z"));
  // The angles stay those of the arc's own plane.
  EXPECT_EQ(value(id, "End Angle"), kPi / 2);
}

// The point rows keep the last point they computed: every change of the arc or of the working plane shows in the
// next read, for an arc read again and for another arc of the same geometry.
TEST_F(Arc, PointsFollowEveryChange) {
  OdDbObjectId id = addArc(2, 0, kPi / 2);
  // The returned lambda copies f and id, because the step runs long after the argument given to
  // edit is gone. The arc opened for write is let go at the end of that statement, before the loop
  // opens it again.
  auto edit = [&](const std::function<void(OdDbArc*)>& f) {
    return [=] { f(OdDbArc::cast(id.openObject(OdDb::kForWrite).get()).get()); };
  };
  // The steps add up: each one changes the arc or the plane as the previous step left it, so their
  // order matters.
  struct Step {
    const char* what;
    std::function<void()> change;
  } const steps[] = {
      {"as made", [] {}},
      {"centre", edit([](OdDbArc* a) { a->setCenter(OdGePoint3d(1, -2, 3)); })},
      {"radius", edit([](OdDbArc* a) { a->setRadius(5); })},
      {"start angle", edit([](OdDbArc* a) { a->setStartAngle(1); })},
      {"end angle", edit([](OdDbArc* a) { a->setEndAngle(4); })},
      {"normal", edit([](OdDbArc* a) { a->setNormal(OdGeVector3d(0, -1, 0)); })},
      {"negative zero", edit([](OdDbArc* a) { a->setCenter(OdGePoint3d(-0.0, -2, 3)); })},
      {"working plane", [&] { db->setUCS(OdGePoint3d(-4, 1, 0), OdGeVector3d::kXAxis, OdGeVector3d(0, 0, 1)); }},
  };
  for (const Step& s : steps) {
    s.change();
    OdDbArcPtr arc = OdDbArc::cast(id.openObject().get());
    OdGePoint3d start, end;
    arc->getStartPoint(start);
    arc->getEndPoint(end);
    // Built anew in each pass, since the last step changes the drawing's working plane.
    WorkingPlaneConverter wp(db.get());
    wp.ToWorkingPlane(start);
    wp.ToWorkingPlane(end);
    // Another object with the same geometry. Reading id, twin and id again makes a kept point
    // serve a change of object in both directions.
    OdDbObjectId twin = addArc(arc->radius(), arc->startAngle(), arc->endAngle(), arc->normal(), arc->center());
    for (const OdDbObjectId& read : {id, twin, id}) {
      const char* axes[] = {"X", "Y", "Z"};
      for (int a = 0; a < 3; ++a) {
        // Compared exactly, without a tolerance: a kept point must equal a freshly computed one to
        // the last bit.
        EXPECT_EQ(value(read, (std::string("Start ") + axes[a]).c_str()), start[a]) << s.what << " " << axes[a];
        EXPECT_EQ(value(read, (std::string("End ") + axes[a]).c_str()), end[a]) << s.what << " " << axes[a];
      }
      // No full turn is added here, because in every step the end angle stays above the start
      // angle: 0 to π/2, 1 to π/2, then 1 to 4.
      double sweep = arc->endAngle() - arc->startAngle();
      EXPECT_NEAR(value(read, "Arc Length"), sweep * arc->radius(), 1e-9) << s.what;
    }
  }
}

TEST_F(Arc, ListingInBothOutputModes) {
  OdDbObjectId id = addArc(2, 0, kPi / 2);
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> world = listing(o.get(), false);
  EXPECT_EQ(bodyLabels(world), (std::vector<std::string>{"Center point", "Radius", "Start point", "End point", "Length",
                                                         "Start angle", "End angle"}));
  // Line indexes follow the labels just checked: 4 is the length, 2 * π/2 = π, and 2 is the start
  // point in world coordinates.
  EXPECT_NEAR(std::get<double>(bodyLine(world, 4).value), kPi, 1e-12);
  EXPECT_TRUE(std::get<OdGePoint3d>(bodyLine(world, 2).value).isEqualTo(OdGePoint3d(14, 23, 7)));
  std::vector<CVnPrintLine> plane = listing(o.get(), true);
  EXPECT_EQ(bodyLabels(plane),
            (std::vector<std::string>{"Center point", "Radius", "Extrusion direction relative to UCS", "Length",
                                      "Total angle"}));
  EXPECT_NEAR(std::get<double>(bodyLine(plane, 4).value), kPi / 2, 1e-12);
  // Across angle 0 the listed total must be π, not the plain difference -π.
  OdDbObjectPtr crossing = addArc(2, 3 * kPi / 2, kPi / 2).openObject();
  EXPECT_NEAR(std::get<double>(bodyLine(listing(crossing.get(), true), 4).value), kPi, 1e-12);
}

}  // namespace
