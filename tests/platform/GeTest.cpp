// Geometry: matrix inverse and frames, point and vector transforms, angles.
#include <cmath>
#include <limits>

#include "Ge.h"
#include "PlatformTestUtil.h"

namespace {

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

// A general affine transform: rotation about a skew axis and centre, then a non-uniform scale.
OdGeMatrix3d skewAffine() {
  // The matrix starts as the identity, so the entries not set here stay 0 or 1. The shear term and
  // the mirrored Z axis give a determinant of 2 * 0.5 * -3 = -3, so an inverse that merely
  // transposed the rotation part would fail.
  OdGeMatrix3d scale;
  scale(0, 0) = 2.0;
  scale(1, 1) = 0.5;
  scale(2, 2) = -3.0;
  scale(0, 1) = 0.25;
  return scale * OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 2, 3), OdGePoint3d(4, -5, 6));
}

TEST(GeMatrixTest, InverseUndoesTheTransform) {
  const OdGeMatrix3d cases[] = {
      OdGeMatrix3d::kIdentity,
      OdGeMatrix3d::translation(OdGeVector3d(10, -20, 30)),
      OdGeMatrix3d::rotation(OdaPI / 3, OdGeVector3d::kZAxis, OdGePoint3d(1, 2, 0)),
      skewAffine(),
  };
  const OdGePoint3d probes[] = {{0, 0, 0}, {1, 2, 3}, {-7.5, 0.25, 1e3}};
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    SCOPED_TRACE(i);
    const OdGeMatrix3d& m = cases[i];
    OdGeMatrix3d inv = m.inverse();
    // Both orders are checked, since the product of matrices generally depends on the order.
    EXPECT_TRUE((m * inv).isEqualTo(OdGeMatrix3d::kIdentity, OdGeTol(kTol)));
    EXPECT_TRUE((inv * m).isEqualTo(OdGeMatrix3d::kIdentity, OdGeTol(kTol)));
    for (const auto& p : probes) {
      OdGePoint3d q = p;
      // transformBy changes the point in place and returns it, which is why the calls chain and
      // why a copy of the probe is used.
      q.transformBy(m).transformBy(inv);
      expectNear(q, p);
    }
  }
}

// The frame is a quarter turn about Z with its origin at (10, 20, 5). The last case adds up to
// (10, 20, 5) + (0, 2, 0) + (3, 0, 0) + (0, 0, 4) = (13, 22, 9). Its unequal factors reveal axes
// that were swapped or stored as rows.
TEST(GeMatrixTest, SetCoordSystemMapsTheWorldFrameOntoTheGivenFrame) {
  const OdGePoint3d o(10, 20, 5);
  const OdGeVector3d x(0, 1, 0), y(-1, 0, 0), z(0, 0, 1);
  OdGeMatrix3d m;
  m.setCoordSystem(o, x, y, z);
  struct Case {
    OdGePoint3d local;
    OdGePoint3d world;
  } cases[] = {
      {{0, 0, 0}, o},
      {{1, 0, 0}, o + x},
      {{0, 1, 0}, o + y},
      {{0, 0, 1}, o + z},
      {{2, -3, 4}, o + x * 2 + y * -3 + z * 4},
  };
  for (const auto& c : cases) {
    OdGePoint3d p = c.local;
    expectNear(p.transformBy(m), c.world);
  }
  OdGePoint3d go;
  OdGeVector3d gx, gy, gz;
  // Reading the frame back must give the same origin and axes that were put in.
  m.getCoordSystem(go, gx, gy, gz);
  EXPECT_EQ(go, o);
  EXPECT_EQ(gx, x);
  EXPECT_EQ(gy, y);
  EXPECT_EQ(gz, z);
}

TEST(GeMatrixTest, PointsTakeTheTranslationAndVectorsDoNot) {
  const OdGeMatrix3d cases[] = {
      OdGeMatrix3d::translation(OdGeVector3d(5, 6, 7)),
      OdGeMatrix3d::rotation(OdaPI2, OdGeVector3d::kZAxis, OdGePoint3d(1, 1, 0)),
      skewAffine(),
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    SCOPED_TRACE(i);
    const OdGeMatrix3d& m = cases[i];
    const OdGePoint3d a(1, 2, 3), b(-4, 0.5, 2);
    OdGePoint3d ta = a, tb = b;
    ta.transformBy(m);
    tb.transformBy(m);
    // The translation appears in both images and cancels in their difference, so a vector must be
    // transformed by the 3 by 3 part alone.
    OdGeVector3d v = b - a;
    // The image of a difference of points is the difference of their images.
    expectNear(v.transformBy(m), tb - ta);
    OdGePoint3d origin = OdGePoint3d::kOrigin;
    // The origin has no coordinates for the 3 by 3 part to act on, so its image is the translation
    // column.
    expectNear(origin.transformBy(m), OdGePoint3d(m(0, 3), m(1, 3), m(2, 3)));
  }
  OdGeVector3d v(1, 2, 3);
  EXPECT_EQ(v.transformBy(OdGeMatrix3d::translation(OdGeVector3d(5, 6, 7))), OdGeVector3d(1, 2, 3));
}

// The angle is counted counter-clockwise as seen from the tip of the reference vector. Turning the
// reference round therefore changes pi/2 into 2pi - pi/2 = 3pi/2. The lengths of the vectors do
// not matter, as the row with Y * 5 and X * 0.1 shows.
TEST(GeVectorTest, AngleToAboutAReferenceIsInZeroToTwoPi) {
  const OdGeVector3d X = OdGeVector3d::kXAxis, Y = OdGeVector3d::kYAxis, Z = OdGeVector3d::kZAxis;
  struct Case {
    OdGeVector3d from, to, ref;
    double expected;
  } cases[] = {
      {X, X, Z, 0.0},
      {X, Y, Z, OdaPI2},
      {X, -X, Z, OdaPI},
      {X, -Y, Z, 3 * OdaPI2},
      {X, Y, -Z, 3 * OdaPI2},
      {X, OdGeVector3d(1, 1, 0), Z, OdaPI / 4},
      {X, OdGeVector3d(1, -1, 0), Z, 7 * OdaPI / 4},
      {Y * 5, X * 0.1, Z, 3 * OdaPI2},
      // Nearly parallel, just below: close to a full turn but never 2pi.
      {X, OdGeVector3d(1, -1e-6, 0), Z, Oda2PI - 1e-6},
      {X, OdGeVector3d(1, -1e-17, 0), Z, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.to.x << "," << c.to.y << "," << c.to.z);
    double a = c.from.angleTo(c.to, c.ref);
    EXPECT_GE(a, 0.0);
    // The upper bound is strict. For the direction (1, -1e-17) the sum 2pi - 1e-17 rounds to 2pi
    // itself, so the result has to be folded back to 0.
    EXPECT_LT(a, Oda2PI);
    EXPECT_NEAR(a, c.expected, kTol);
  }
}

// The signed zeros matter because atan2 answers -pi for (-1, -0.0); adding a full turn then gives
// the expected pi. For (1, -1e-300) a full turn would round to exactly 2pi, outside the range, so
// 0 is expected.
TEST(GeVectorTest, Vector2dAngleIsInZeroToTwoPi) {
  struct Case {
    OdGeVector2d v;
    double expected;
  } cases[] = {
      {{1, 0}, 0.0},
      {{0, 1}, OdaPI2},
      {{0, -1}, 3 * OdaPI2},
      {{-1, 1}, 3 * OdaPI / 4},
      {{-1, -1}, 5 * OdaPI / 4},
      {{-1, 0}, OdaPI},
      {{0.6, -0.8}, Oda2PI - std::atan2(0.8, 0.6)},
      // The negative X axis reached from below is still pi, not -pi; a tiny angle below X is almost a turn.
      {{-1, -0.0}, OdaPI},
      {{-2.5, -0.0}, OdaPI},
      {{1, -0.0}, 0.0},
      {{1, -1e-300}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.v.x << "," << c.v.y);
    double a = c.v.angle();
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, Oda2PI);
    // Doubles between 4 and 8 lie about 8.9e-16 apart, so near a full turn this tolerance allows a
    // difference of one step at most.
    EXPECT_NEAR(a, c.expected, 1e-15);
  }
}

}  // namespace
