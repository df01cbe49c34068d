// The working plane: the database's user coordinate system and the converter built on it.
#include <cmath>
#include <limits>

#include "PlatformTestUtil.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

// Checks a converter between world and plane coordinates against frames worked out by hand, then
// checks how a database takes new axes. The parameterised tests build a drawing per plane, read
// its stored axes back and compare the converter with plain dot products. The later tests cover a
// null database, refused axes and the unit axes made from uneven ones. This absolute tolerance
// applies per component; doubles near 1e5, the largest probe, lie about 1.5e-11 apart, which
// leaves room for rounding.
constexpr double kTol = 1e-9;

void expectNear(const OdGePoint3d& a, const OdGePoint3d& b) {
  EXPECT_NEAR(a.x, b.x, kTol);
  EXPECT_NEAR(a.y, b.y, kTol);
  EXPECT_NEAR(a.z, b.z, kTol);
}
void expectNear(const OdGeVector3d& a, const OdGeVector3d& b) {
  EXPECT_NEAR(a.x, b.x, kTol);
  EXPECT_NEAR(a.y, b.y, kTol);
  EXPECT_NEAR(a.z, b.z, kTol);
}

// The axes are the input handed to the drawing and need be neither unit length nor perpendicular,
// so tests must not compare against them directly.
struct Plane {
  const char* name;
  OdGePoint3d origin;
  OdGeVector3d x, y;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Plane;
// a failing parameter is then reported by its name.
void PrintTo(const Plane& p, std::ostream* os) {
  *os << p.name;
}

const Plane kPlanes[] = {
    {"quarter turn about Z, shifted", {10, 20, 5}, {0, 1, 0}, {-1, 0, 0}},
    {"tilted, skewed Y", {-3.5, 7, 120}, {1, 1, 0}, {0, 1, 2}},
    {"upside down", {0.25, -4, -9}, {1, 0, 0}, {0, -1, 0}},
    {"long axes", {1e4, -2e4, 3e3}, {0, 0, 250}, {40, 30, 0}},
};

class WorkingPlaneConverterTest : public ::testing::TestWithParam<Plane> {
 protected:
  void SetUp() override {
    const Plane& p = GetParam();
    db = vntest::newDrawing(p.origin, p.x, p.y);
    // The axes are read back because the input may differ from what is stored: "long axes" gives
    // an X of length 250, and the skewed pair has a dot product of 1. The dot products in
    // expectedLocal need unit, perpendicular axes.
    x = db->getUCSXDIR();
    y = db->getUCSYDIR();
    z = x.crossProduct(y);
  }
  // The plane coordinates of a world point, worked out from the axes directly.
  OdGePoint3d expectedLocal(const OdGePoint3d& world) const {
    // Worked on the first plane, with origin (10, 20, 5) and X (0, 1, 0): the probe (10, 21, 5)
    // leaves the offset (0, 1, 0), which gives (1, 0, 0).
    OdGeVector3d d = world - db->getUCSORG();
    return OdGePoint3d(d.dotProduct(x), d.dotProduct(y), d.dotProduct(z));
  }

  OdDbDatabasePtr db;
  OdGeVector3d x, y, z;
};

const OdGePoint3d kProbes[] = {{0, 0, 0}, {1, 2, 3}, {-100.5, 42, 0.001}, {1e5, -1e5, 7}, {10, 21, 5}};

TEST_P(WorkingPlaneConverterTest, PointsRoundTripAndMatchTheAxes) {
  WorkingPlaneConverter wp(db.get());
  for (const auto& world : kProbes) {
    OdGePoint3d p = world;
    // The converter changes its argument in place, so the loop works on copies and keeps the probe
    // for comparison.
    wp.ToWorkingPlane(p);
    expectNear(p, expectedLocal(world));
    wp.FromWorkingPlane(p);
    expectNear(p, world);

    // The same probe read as plane coordinates.
    OdGePoint3d q = world;
    wp.FromWorkingPlane(q);
    wp.ToWorkingPlane(q);
    expectNear(q, world);
  }
}

TEST_P(WorkingPlaneConverterTest, TheFrameMapsOntoTheUnitFrame) {
  WorkingPlaneConverter wp(db.get());
  OdGePoint3d origin = db->getUCSORG();
  wp.ToWorkingPlane(origin);
  expectNear(origin, OdGePoint3d(0, 0, 0));

  // A point loses the origin offset when converted, so the tip of X lands on (1, 0, 0). The
  // directions below go through the vector overload and must not be shifted.
  OdGePoint3d tip = db->getUCSORG() + x;
  wp.ToWorkingPlane(tip);
  expectNear(tip, OdGePoint3d(1, 0, 0));

  struct Case {
    OdGeVector3d world, local;
  } dirs[] = {{x, {1, 0, 0}}, {y, {0, 1, 0}}, {z, {0, 0, 1}}, {x * 3 - y * 2, {3, -2, 0}}};
  for (const auto& d : dirs) {
    OdGeVector3d v = d.world;
    wp.ToWorkingPlane(v);
    expectNear(v, d.local);
    wp.FromWorkingPlane(v);
    expectNear(v, d.world);
  }
}

TEST_P(WorkingPlaneConverterTest, WorldToWorkingPlaneIsTheConvertersMatrix) {
  WorkingPlaneConverter wp(db.get());
  EXPECT_TRUE(vnWorldToWorkingPlane(db.get()).isEqualTo(wp.worldToPlane(), OdGeTol(kTol)));
  // The product being the identity shows that the two matrices undo each other, translation
  // included.
  EXPECT_TRUE((wp.planeToWorld() * wp.worldToPlane()).isEqualTo(OdGeMatrix3d::kIdentity, OdGeTol(kTol)));
}

INSTANTIATE_TEST_SUITE_P(Planes, WorkingPlaneConverterTest, ::testing::ValuesIn(kPlanes));

TEST(WorkingPlaneTest, WithoutADatabaseTheConverterIsTheIdentity) {
  WorkingPlaneConverter wp(nullptr);
  EXPECT_TRUE(wp.worldToPlane().isEqualTo(OdGeMatrix3d::kIdentity));
  EXPECT_TRUE(wp.planeToWorld().isEqualTo(OdGeMatrix3d::kIdentity));
  EXPECT_TRUE(vnWorldToWorkingPlane(nullptr).isEqualTo(OdGeMatrix3d::kIdentity));
}

TEST(WorkingPlaneTest, SetUcsRefusesDegenerateAxesAndKeepsThePlane) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const OdGePoint3d o(1, 2, 3);
  // Together these cover lengths of zero or 1e-12, axes on one line, such as (2, 4, 6) being twice
  // (1, 2, 3), and values that are not finite.
  struct Case {
    const char* what;
    OdGePoint3d origin;
    OdGeVector3d x, y;
  } cases[] = {
      {"zero X", o, {0, 0, 0}, {0, 1, 0}},
      {"zero Y", o, {1, 0, 0}, {0, 0, 0}},
      {"both zero", o, {0, 0, 0}, {0, 0, 0}},
      {"parallel", o, {1, 2, 3}, {2, 4, 6}},
      {"opposite", o, {1, 0, 0}, {-5, 0, 0}},
      {"X below tolerance", o, {1e-12, 0, 0}, {0, 1, 0}},
      {"NaN in X", o, {nan, 1, 0}, {0, 1, 0}},
      {"infinite Y", o, {1, 0, 0}, {0, inf, 0}},
      {"NaN origin", {nan, 0, 0}, {1, 0, 0}, {0, 1, 0}},
  };
  // One database serves the whole loop, so an axis or origin stored before a refusal would show up
  // in the checks that follow it.
  OdDbDatabasePtr db = vntest::newDrawing(OdGePoint3d(4, 5, 6), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(errorCodeOf([&] { db->setUCS(c.origin, c.x, c.y); }), eInvalidInput);
    EXPECT_EQ(db->getUCSORG(), OdGePoint3d(4, 5, 6));
    EXPECT_EQ(db->getUCSXDIR(), OdGeVector3d(0, 1, 0));
    EXPECT_EQ(db->getUCSYDIR(), OdGeVector3d(-1, 0, 0));
  }
}

TEST(WorkingPlaneTest, SetUcsOrthonormalisesTheAxes) {
  // The first pair shows the rule: X (1, 0, 0) stays, and Y (1, 1, 0) loses its part along X and
  // becomes (0, 1, 0). The 1e-6 pair is short but must still be accepted.
  struct Case {
    OdGeVector3d x, y;
  } cases[] = {
      {{1, 0, 0}, {1, 1, 0}},    {{2, 0, 0}, {0, 3, 0}},          {{1, 1, 0}, {-1, 1, 2}},    {{0, 0, 5}, {3, 0, 1}},
      {{1, 1e-3, 0}, {1, 1, 1}}, {{1e-6, 0, 0}, {1e-6, 1e-6, 0}}, {{-3, 4, 0}, {100, 1, -7}},
  };
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.x.x << "," << c.x.y << "," << c.x.z << " y " << c.y.x << "," << c.y.y
                                      << "," << c.y.z);
    ASSERT_NO_THROW(db->setUCS(OdGePoint3d(1, 2, 3), c.x, c.y));
    OdGeVector3d x = db->getUCSXDIR(), y = db->getUCSYDIR();
    EXPECT_NEAR(x.length(), 1.0, kTol);
    EXPECT_NEAR(y.length(), 1.0, kTol);
    EXPECT_NEAR(x.dotProduct(y), 0.0, kTol);
    // X keeps its direction; Y stays in the plane of the given axes, on the given side.
    expectNear(x, c.x.normal());
    // Both axes are normalised before the cross product. For the 1e-6 pair the raw product would
    // be only 1e-12 long, too short to normalise reliably.
    OdGeVector3d n = c.x.normal().crossProduct(c.y.normal()).normal();
    expectNear(x.crossProduct(y), n);
    EXPECT_GT(y.dotProduct(c.y), 0.0);
  }
}

}  // namespace
