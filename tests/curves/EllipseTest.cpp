// The ellipse's angle rules, its points and axes in the working plane, and its listing for a closed ellipse and
// an elliptical arc.
#include <cmath>

#include "CurveListing.h"
#include "DbEllipse.h"
#include "VnSystemServices.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;
using curvetest::bodyLabels;

constexpr double kTwoPi = 6.283185307179586;

class Ellipse : public ModuleTest {
 protected:
  OdDbObjectId addEllipse(double start, double end, const OdGeVector3d& major = OdGeVector3d(4, 0, 0)) {
    auto e = OdDbEllipse::createObject();
    e->set(OdGePoint3d(12, 23, 7), OdGeVector3d::kZAxis, major, 0.5, start, end);
    return addEntity(db.get(), e.get());
  }
  OdDbEllipsePtr ellipse(const OdDbObjectId& id) { return OdDbEllipse::cast(id.openObject().get()); }
  double value(const OdDbObjectId& id, const char* row) { return read(id, row).GetDouble(); }
};

TEST_F(Ellipse, AngleRules) {
  struct Case {
    double start, end;
    const char* row;
    double typed;
    int result;
    double stored;  // the angle of the row after the write
    bool message;
  } const cases[] = {
      {0.5, 3, "End angle", 0, 5100, kTwoPi, false},  // 0 is the full turn
      {0, 3, "End angle", 0, 5100, kTwoPi, false},
      {0.5, 3, "Start angle", 3 + 1e-11, -5001, 0.5, true},
      {0.5, 3 + 2 * kTwoPi, "Start angle", 3, -5001, 0.5, true},  // the end angle less its whole turns
      {0.5, 3, "Start angle", 9.5, 5100, 9.5, false},             // not normalised
      {0.5, kTwoPi, "Start angle", kTwoPi, -5001, 0.5, true},
      {0.5, 3, "End angle", 0.5, -5001, 3, true},
      {0.5, 3, "End angle", -1, 5100, -1, false},
      {0.5, 3, "End angle", std::nan(""), -5001, 3, false},
  };
  for (const Case& c : cases) {
    OdDbObjectId id = addEllipse(c.start, c.end);
    GetVnSystemServices()->clearRecords();
    EXPECT_EQ(write(id, c.row, CVnVariant(c.typed, true)), c.result) << c.row << " " << c.typed;
    const OdDbEllipsePtr e = ellipse(id);
    EXPECT_EQ(std::string(c.row) == "End angle" ? e->endAngle() : e->startAngle(), c.stored) << c.row << c.typed;
    const auto& shown = GetVnSystemServices()->messages();
    ASSERT_EQ(shown.size(), c.message ? 1u : 0u) << c.row << " " << c.typed;
    if (c.message) {
      EXPECT_EQ(shown[0].text, CVnString(L"Degenerate geometry"));
      EXPECT_EQ(shown[0].caption, CVnString(L"Error"));
    }
  }
  // A negative angle is shown a turn up.
  EXPECT_NEAR(value(addEllipse(-1, 2), "Start angle"), kTwoPi - 1, 1e-15);
}

// The fixture's working plane has its X axis along world Y and its origin at (10, 20, 5).
TEST_F(Ellipse, PointsAndAxesInTheWorkingPlane) {
  OdDbObjectId id = addEllipse(0, kTwoPi / 4);
  // Start at world (16, 23, 7), end at (12, 25, 7); minor axis (0, 2, 0).
  EXPECT_NEAR(value(id, "Start X"), 3, 1e-12);
  EXPECT_NEAR(value(id, "Start Y"), -6, 1e-12);
  EXPECT_NEAR(value(id, "End X"), 5, 1e-12);
  EXPECT_NEAR(value(id, "End Y"), -2, 1e-12);
  EXPECT_NEAR(value(id, "Center Z"), 2, 1e-12);
  EXPECT_NEAR(value(id, "Major axis vector X"), 0, 1e-12);
  EXPECT_NEAR(value(id, "Major axis vector Y"), -4, 1e-12);
  EXPECT_NEAR(value(id, "Minor axis vector X"), 2, 1e-12);
  EXPECT_NEAR(value(id, "Minor axis vector Y"), 0, 1e-12);
  EXPECT_NEAR(value(id, "Minor axis vector Z"), 0, 1e-12);
  EXPECT_EQ(value(id, "Major radius"), 4);
  EXPECT_EQ(value(id, "Minor radius"), 2);
  EXPECT_TRUE(readOnly(id, "End Y"));
  EXPECT_TRUE(readOnly(id, "Major axis vector Z"));
  EXPECT_EQ(write(id, "Center Y", CVnVariant(0.0, true)), 5100);
  EXPECT_TRUE(ellipse(id)->center().isEqualTo(OdGePoint3d(10, 23, 7)));
}

// The stored angles are angles from the major axis, not parameters: each end point lies on the ellipse, on the
// ray from the centre at its angle.
TEST_F(Ellipse, EndPointsLieAtTheirAngles) {
  for (double a : {kTwoPi / 8, kTwoPi / 3, 5 * kTwoPi / 8, -kTwoPi / 6}) {
    OdDbObjectId id = addEllipse(a, a + kTwoPi / 4);
    for (const char* end : {"Start", "End"}) {
      const double angle = std::string(end) == "Start" ? a : a + kTwoPi / 4;
      // The working plane's X is world Y: a point (x, y) there is world (10 - y, 20 + x).
      const double x = value(id, (std::string(end) + " X").c_str()), y = value(id, (std::string(end) + " Y").c_str());
      const double dx = 10 - y - 12, dy = 20 + x - 23;
      EXPECT_NEAR(std::remainder(std::atan2(dy, dx) - angle, kTwoPi), 0, 1e-12) << end << " at " << a;
      EXPECT_NEAR(dx * dx / 16 + dy * dy / 4, 1, 1e-12) << end << " at " << a;
    }
  }
}

TEST_F(Ellipse, ListingOfAClosedEllipseAndOfAnArc) {
  OdDbObjectPtr closed = addEllipse(0, kTwoPi).openObject();
  std::vector<CVnPrintLine> lines = listing(closed.get(), true);
  EXPECT_EQ(bodyLabels(lines),
            (std::vector<std::string>{"Center", "Major Axis", "Minor Axis", "Radius Ratio", "Area"}));
  EXPECT_NEAR(std::get<double>(curvetest::bodyLine(lines, 4).value), kTwoPi / 2 * 4 * 2, 1e-9);
  OdDbObjectPtr arc = addEllipse(0.5, 3).openObject();
  EXPECT_EQ(bodyLabels(listing(arc.get(), false)),
            (std::vector<std::string>{"Center", "Major Axis", "Minor Axis", "Radius Ratio", "Start point", "End point",
                                      "Start Angle", "End Angle", "Radius Ratio"}));
}

}  // namespace
