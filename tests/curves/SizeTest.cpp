// The size setters of circles, arcs and ellipses: the sign is dropped, zero and values that are not finite are
// refused, and the ellipse keeps its minor radius within its major one.
#include <cmath>
#include <functional>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Writes values into the size rows of newly made entities, then reopens each one and compares its
// geometry with what the row should have produced. The main test is a table: each case names the
// entity class, the property and the value, and gives both the return code and the sizes
// afterwards, so a refused value is also checked to leave the old size. The other tests read a
// circle's sizes back from one radius and try values of other types, a read-only object and
// negative thickness. Entities are closed before write or read opens them by id.
class Sizes : public ModuleTest {};

// NaN compares false with every number, so a test such as value <= 0 would let it through; the
// cases that use it need a check of their own.
const double kNaN = std::nan("");

// An ellipse of major radius 4 along X and minor radius 2.
OdDbObjectId addEllipse(OdDbDatabase* db) {
  auto e = OdDbEllipse::createObject();
  // Ratio 0.5 of the major radius 4 gives the minor radius 2. The centre and the angles 0.25 and
  // 2.0 are compared again after each write.
  e->set(OdGePoint3d(1, 2, 3), OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5, 0.25, 2.0);
  return addEntity(db, e.get());
}

TEST_F(Sizes, EachRowWritesTheRadiusItsRuleGives) {
  struct Case {
    const char* cls;
    const char* row;
    double value;
    // 5100 goes with the cases whose value is written, -5001 with those that leave the entity as
    // it was.
    int result;
    double major, minor;  // radius after (the circle's and arc's in major), minor radius for an ellipse
  } const cases[] = {
      {"circle", "Radius", -5, 5100, 5, 0},
      {"circle", "Diameter", -10, 5100, 5, 0},
      {"circle", "Circumference", 6.283185307179586 * 3, 5100, 3, 0},
      {"circle", "Radius", 0, -5001, 1, 0},
      {"circle", "Radius", -0.0, -5001, 1, 0},
      {"circle", "Diameter", 0, -5001, 1, 0},
      {"circle", "Circumference", 0, -5001, 1, 0},
      {"circle", "Radius", kNaN, -5001, 1, 0},
      {"circle", "Diameter", INFINITY, -5001, 1, 0},
      {"circle", "Circumference", -INFINITY, -5001, 1, 0},
      {"arc", "Radius", -3, 5100, 3, 0},
      {"arc", "Radius", 0, -5001, 1, 0},
      {"arc", "Radius", kNaN, -5001, 1, 0},
      {"ellipse", "Major radius", -4.5, 5100, 4.5, 2},
      {"ellipse", "Major radius", 2, 5100, 2, 2},     // equal to the minor radius: ratio 1
      {"ellipse", "Major radius", 1.5, -5001, 4, 2},  // below the minor radius
      {"ellipse", "Major radius", 0, -5001, 4, 2},
      {"ellipse", "Major radius", kNaN, -5001, 4, 2},
      {"ellipse", "Minor radius", 5e-324, -5001, 4, 2},  // the ratio would vanish
      {"ellipse", "Minor radius", -3, 5100, 4, 3},
      {"ellipse", "Minor radius", 4, 5100, 4, 4},
      {"ellipse", "Minor radius", 4.5, -5001, 4, 2},
      {"ellipse", "Minor radius", 0, -5001, 4, 2},
      {"ellipse", "Minor radius", kNaN, -5001, 4, 2},
      {"ellipse", "Radius ratio", -0.25, 5100, 4, 1},
      {"ellipse", "Radius ratio", 1.0, 5100, 4, 4},
      {"ellipse", "Radius ratio", 1.0001, -5001, 4, 2},
      {"ellipse", "Radius ratio", -1.5, -5001, 4, 2},
      {"ellipse", "Radius ratio", 0, -5001, 4, 2},
      {"ellipse", "Radius ratio", kNaN, -5001, 4, 2},
  };
  for (const Case& c : cases) {
    // to_string prints six decimals, so 5e-324 shows as 0.000000 in a failure message, just like
    // the case for zero.
    const std::string what = std::string(c.cls) + " " + c.row + " " + std::to_string(c.value);
    OdDbObjectId id;
    if (std::string(c.cls) == "ellipse") {
      id = addEllipse(db.get());
    } else if (std::string(c.cls) == "arc") {
      // The pointer goes out of scope with this branch, which closes the arc before write opens
      // it.
      auto a = OdDbArc::createObject();
      a->setStartAngle(0.5);
      a->setEndAngle(2.0);
      id = addEntity(db.get(), a.get());
    } else {
      id = addEntity(db.get(), OdDbCircle::createObject().get());
    }
    EXPECT_EQ(write(id, c.row, CVnVariant(c.value, true)), c.result) << what;
    OdDbObjectPtr o = id.openObject();
    if (auto e = OdDbEllipse::cast(o.get()); !e.isNull()) {
      // The radii are tied through the ratio: a major radius of 4.5 must turn the ratio into 2 /
      // 4.5 to leave the minor at 2, and the ratio -0.25 gives 4 * 0.25 = 1.
      EXPECT_NEAR(e->majorAxis().length(), c.major, 1e-12) << what;
      EXPECT_NEAR(e->minorAxis().length(), c.minor, 1e-12) << what;
      // The rest of the ellipse stays.
      EXPECT_TRUE(e->majorAxis().normal().isEqualTo(OdGeVector3d::kXAxis)) << what;
      EXPECT_EQ(e->center(), OdGePoint3d(1, 2, 3)) << what;
      EXPECT_EQ(e->normal(), OdGeVector3d::kZAxis) << what;
      EXPECT_EQ(e->startAngle(), 0.25) << what;
      EXPECT_EQ(e->endAngle(), 2.0) << what;
    } else if (auto a = OdDbArc::cast(o.get()); !a.isNull()) {
      EXPECT_DOUBLE_EQ(a->radius(), c.major) << what;
      EXPECT_EQ(a->startAngle(), 0.5) << what;
      EXPECT_EQ(a->endAngle(), 2.0) << what;
    } else {
      EXPECT_DOUBLE_EQ(OdDbCircle::cast(o.get())->radius(), c.major) << what;
    }
  }
}

TEST_F(Sizes, TheCircleShowsItsSizesFromTheRadius) {
  auto c = OdDbCircle::createObject();
  c->setRadius(2.5);
  OdDbObjectId id = addEntity(db.get(), c.get());
  c.release();
  EXPECT_EQ(read(id, "Radius").GetDouble(), 2.5);
  EXPECT_EQ(read(id, "Diameter").GetDouble(), 5.0);
  EXPECT_EQ(read(id, "Circumference").GetDouble(), 2.5 * 6.283185307179586);
  EXPECT_TRUE(read(id, "Diameter").GetDoubleFlag());
}

TEST_F(Sizes, WrongTypesAndReadOnlyObjectsAreRefused) {
  OdDbObjectId circle = addEntity(db.get(), OdDbCircle::createObject().get());
  OdDbObjectId ellipse = addEllipse(db.get());
  // The integer 3 is refused although it would convert to a valid radius; these rows take a double
  // and nothing else from this list.
  for (const CVnVariant& v : {CVnVariant(CVnString(L"3")), CVnVariant(3), CVnVariant()}) {
    EXPECT_EQ(write(circle, "Radius", v), -5001);
    EXPECT_EQ(write(circle, "Thickness", v), -5001);
    EXPECT_EQ(write(ellipse, "Major radius", v), -5001);
    EXPECT_EQ(write(ellipse, "Radius ratio", v), -5001);
  }
  OdDbObjectPtr o = circle.openObject(OdDb::kForRead);
  Rows rows = requestRows(o.get());
  // 4.0 is a valid radius, so the refusal comes from the open mode. set works on the object
  // already open here, whereas write is given an id.
  EXPECT_EQ(set(o.get(), rows.byKey("Radius"), CVnVariant(4.0, true)), -5001);
  EXPECT_EQ(OdDbCircle::cast(o.get())->radius(), 1.0);
}

TEST_F(Sizes, ThicknessTakesNegativeValues) {
  OdDbObjectId circle = addEntity(db.get(), OdDbCircle::createObject().get());
  auto a = OdDbArc::createObject();
  OdDbObjectId arc = addEntity(db.get(), a.get());
  a.release();
  EXPECT_EQ(write(circle, "Thickness", CVnVariant(-2.0, true)), 5100);
  EXPECT_EQ(write(arc, "Thickness", CVnVariant(-1.0, true)), 5100);
  EXPECT_EQ(read(circle, "Thickness").GetDouble(), -2.0);
  EXPECT_EQ(read(arc, "Thickness").GetDouble(), -1.0);
}

}  // namespace
