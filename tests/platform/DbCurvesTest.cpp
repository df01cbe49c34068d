// The stand-in's curves: circles, arcs and ellipses measured from their data, splines evaluated by de Boor's
// algorithm and flattened, the NURBS curve's linearity test, the exact angle between parallel vectors, and the
// converter's reading of typed distances.
#include <cmath>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbSpline.h"
#include "GeNurbCurve3d.h"
#include "PlatformTestUtil.h"
#include "WorkingPlaneConverter.h"

namespace {

TEST(GeAngles, ParallelVectorsAreExactlyAlignedOrAFullTurnAway) {
  // Each pair is parallel but of different length: (3, 4, 0) is five times (0.6, 0.8, 0). Rounding
  // in the division by the lengths must not turn into a visible angle.
  const OdGeVector3d pairs[][2] = {{{3, 4, 0}, {0.6, 0.8, 0}}, {{1e-3, 7, 0}, {2e-3, 14, 0}}, {{5, 5, 0}, {1, 1, 0}}};
  for (const auto& p : pairs) {
    const double a = p[0].angleTo(p[1], OdGeVector3d::kZAxis);
    // Measured about an axis, the angle runs through a full turn, so a rounding error just below
    // zero appears just below 2 pi. Taking the smaller of a and 2 pi - a treats both as zero.
    EXPECT_LT(std::min(a, Oda2PI - a), 1e-15) << a;
    // Without an axis the angle has no direction and cannot wrap, so it is compared with zero
    // directly.
    EXPECT_LT(p[0].angleTo(p[1]), 1e-15);
  }
}

TEST(GeVectors, NormalizeGetLengthKeepsAZeroVector) {
  OdGeVector3d zero;
  // A zero vector has no direction: the length returned is 0 and the vector stays as it was, with
  // no division by zero.
  EXPECT_EQ(zero.normalizeGetLength(), 0.0);
  EXPECT_EQ(zero, OdGeVector3d());
  OdGeVector3d v(3, 0, 4);
  EXPECT_EQ(v.normalizeGetLength(), 5.0);
  EXPECT_TRUE(v.isEqualTo(OdGeVector3d(0.6, 0, 0.8)));
}

TEST(Converter, ParseValueReadsNumbersFeetAndInchesAndFractions) {
  // The converter is built on a null pointer, so these readings must not depend on what it would
  // point to.
  const WorkingPlaneConverter wp(nullptr);
  struct Case {
    const wchar_t* text;
    bool read;
    double value;
  } const cases[] = {
      {L"12.5", true, 12.5}, {L" -3 ", true, -3},   {L"1e3", true, 1000},      {L"1'-2\"", true, 14},
      {L"2'", true, 24},     {L"3 1/2", true, 3.5}, {L"1/4\"", true, 0.25},    {L"-1'-6 1/2\"", true, -18.5},
      {L"", false, 7},       {L"abc", false, 7},    {L"12 sq. in.", false, 7}, {L"nan", false, 7},
      {L"inf", false, 7},    {L"1/0", false, 7},    {L"--3", false, 7},
  };
  for (const Case& c : cases) {
    // The value starts at 7, the number expected in the failing cases, so a refused text must
    // leave the caller's variable untouched. In "-1'-6 1/2\"" the sign covers the whole distance:
    // 12 + 6.5 = 18.5, read as -18.5.
    double v = 7;
    EXPECT_EQ(wp.ParseValue(CVnString(c.text), v, 0, 1), c.read) << QString::fromWCharArray(c.text).toStdString();
    EXPECT_DOUBLE_EQ(v, c.value) << QString::fromWCharArray(c.text).toStdString();
  }
}

TEST(DbCircles, MeasuresFromTheRadius) {
  auto c = OdDbCircle::createObject();
  c->setRadius(2);
  double area = 0, end = 0, dist = 0;
  EXPECT_EQ(c->getArea(area), eOk);
  EXPECT_DOUBLE_EQ(area, 4 * OdaPI);
  c->getEndParam(end);
  // The distance at the end parameter is the whole circumference, 2 pi times 2, which is 4 pi.
  c->getDistAtParam(end, dist);
  EXPECT_DOUBLE_EQ(dist, 4 * OdaPI);
  // A radius of zero and one that is not a number are both refused by raising an error.
  EXPECT_EQ(vnplat::errorCodeOf([&] { c->setRadius(0); }), eInvalidInput);
  EXPECT_EQ(vnplat::errorCodeOf([&] { c->setRadius(std::nan("")); }), eInvalidInput);
}

TEST(DbArcs, RunFromTheStartAngleToTheEndAngle) {
  auto a = OdDbArc::createObject();
  a->setRadius(2);
  // The arc starts at 270 degrees and ends at 90, so it passes through zero.
  a->setStartAngle(3 * OdaPI2);
  a->setEndAngle(OdaPI2);
  double end = 0, dist = 0;
  a->getEndParam(end);
  // The end parameter is the start angle plus the sweep, 270 + 180 = 450 degrees, and not the 90
  // that was set. Parameters thus grow along the arc, and the length is radius 2 times pi.
  EXPECT_DOUBLE_EQ(end, 3 * OdaPI2 + OdaPI);
  a->getDistAtParam(end, dist);
  EXPECT_DOUBLE_EQ(dist, 2 * OdaPI);
  OdGePoint3d s, e;
  a->getStartPoint(s);
  a->getEndPoint(e);
  EXPECT_TRUE(s.isEqualTo(OdGePoint3d(0, -2, 0)));
  EXPECT_TRUE(e.isEqualTo(OdGePoint3d(0, 2, 0)));
}

TEST(DbEllipses, DeriveTheMinorAxisAndKeepTheirAngles) {
  auto e = OdDbEllipse::createObject();
  e->set(OdGePoint3d(1, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d(0, 4, 0), 0.5, 0, Oda2PI);
  // The minor axis is the normal crossed with the major axis, scaled by the ratio: Z x (0, 4, 0) =
  // (-4, 0, 0), and half of that is (-2, 0, 0).
  EXPECT_TRUE(e->minorAxis().isEqualTo(OdGeVector3d(-2, 0, 0)));
  EXPECT_TRUE(e->isClosed());
  // A full turn is kept as 2 pi and not reduced to 0, which would make a closed ellipse look
  // empty.
  EXPECT_EQ(e->endAngle(), Oda2PI);
  double area = 0;
  e->getArea(area);
  // The semi-axes are 4 and 2, so the area is pi times 8.
  EXPECT_NEAR(area, 8 * OdaPI, 1e-12);
  e->setEndAngle(OdaPI);
  EXPECT_FALSE(e->isClosed());
  // A ratio above 1 would make the minor axis the longer one, so it is refused. The second call
  // fails because its major axis is not perpendicular to the normal.
  EXPECT_EQ(vnplat::errorCodeOf([&] { e->setRadiusRatio(1.5); }), eInvalidInput);
  EXPECT_EQ(vnplat::errorCodeOf([&] { e->set(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 1), 0.5); }),
            eInvalidInput);
  // Both refused calls must leave the earlier data in place.
  EXPECT_EQ(e->radiusRatio(), 0.5);
}

// A circle of radius 2 as a rational quadratic NURBS: nine control points on the square around it.
OdDbSplinePtr nurbsCircle() {
  // The corner points weigh cos 45 degrees, which bends each span into an exact quarter circle.
  // The doubled inner knots part the four quarters, one per unit of parameter, and the 12 knots
  // are 9 points plus degree 2 plus 1.
  const double w = std::sqrt(0.5);
  auto s = OdDbSpline::createObject();
  s->setNurbsData(
      2, true, true, false,
      {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {-2, 2, 0}, {-2, 0, 0}, {-2, -2, 0}, {0, -2, 0}, {2, -2, 0}, {2, 0, 0}},
      {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}, {1, w, 1, w, 1, w, 1, w, 1}, 1e-10, 1e-10);
  return s;
}

// An arc of radius r over theta from (r, 0) as one rational quadratic span: an exact arc.
OdDbSplinePtr rationalArc(double r, double theta) {
  auto s = OdDbSpline::createObject();
  // The middle control point is where the tangents at the two ends meet, (r, r tan h), and its
  // weight is cos h. Theta must stay below pi: at a half turn the tangents are parallel and never
  // meet.
  const double h = theta / 2;
  s->setNurbsData(2, true, false, false,
                  {{r, 0, 0}, {r, r * std::tan(h), 0}, {r * std::cos(theta), r * std::sin(theta), 0}},
                  {0, 0, 0, 1, 1, 1}, {1, std::cos(h), 1}, 1e-10, 1e-10);
  return s;
}

TEST(DbSplines, DeBoorsAlgorithmWithWeights) {
  OdDbSplinePtr s = nurbsCircle();
  // The parameters cover all four spans and include two knots. A curve evaluated without its
  // weights would leave the radius of 2 between the knots.
  for (double u : {0.0, 0.3, 1.0, 1.7, 2.5, 3.9}) {
    OdGePoint3d p;
    ASSERT_EQ(s->getPointAtParam(u, p), eOk);
    EXPECT_NEAR(p.asVector().length(), 2.0, 1e-12) << u;
  }
  double end = 0;
  s->getEndParam(end);
  EXPECT_EQ(end, 4.0);
  EXPECT_TRUE(s->isPlanar());
  EXPECT_TRUE(s->isClosed());
}

// Length and area are integrated, not flattened: exact arcs measure as arcs to 1e-9 relative.
TEST(DbSplines, LengthAndAreaOfExactArcs) {
  // The expected length is radius times angle: 150 degrees at radius 3 is 3 * 5 pi / 6 = 2.5 pi.
  // Half the circle ends at parameter 2, after two of the four unit spans.
  struct Case {
    const char* name;
    OdDbSplinePtr spline;
    double param;   // measured up to here
    double length;  // of the curve up to param
    double area;    // of the closed curve; 0 for an open one
  } const cases[] = {
      {"whole circle", nurbsCircle(), 4.0, 4 * OdaPI, 4 * OdaPI},
      {"half the circle", nurbsCircle(), 2.0, 2 * OdaPI, 0},
      {"150 degrees of radius 3", rationalArc(3, 5 * OdaPI / 6), 1.0, 2.5 * OdaPI, 0},
      {"140.6 degrees of radius 3", rationalArc(3, 2.4538), 1.0, 3 * 2.4538, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double length = 0;
    ASSERT_EQ(c.spline->getDistAtParam(c.param, length), eOk);
    EXPECT_NEAR(length, c.length, c.length * 1e-9);
    double area = 0;
    // An expected area of 0 marks a case whose area is not asked for.
    if (c.area > 0) {
      ASSERT_EQ(c.spline->getArea(area), eOk);
      EXPECT_NEAR(area, c.area, c.area * 1e-9);
    }
  }
  // Within a span the distance grows with the angle the point has turned through.
  OdDbSplinePtr circle = nurbsCircle();
  OdGePoint3d p;
  double dist = 0;
  // Parameter 1.5 is the middle of the second quarter, at 135 degrees, so the distance is 2 * 3 pi
  // / 4, about 4.712. Distance follows the angle turned, not the parameter.
  circle->getPointAtParam(1.5, p);
  circle->getDistAtParam(1.5, dist);
  EXPECT_NEAR(dist, 2 * std::atan2(p.y, p.x), 1e-9);
}

TEST(DbSplines, AreaOnlyForAClosedPlanarSpline) {
  auto open = OdDbSpline::createObject();
  open->setNurbsData(2, false, {{0, 0, 0}, {1, 2, 0}, {3, 0, 0}});
  // Starting at -1 shows that a refused call does not write to its output.
  double area = -1;
  EXPECT_NE(open->getArea(area), eOk);
  EXPECT_EQ(area, -1);
  auto bent = OdDbSpline::createObject();
  // The third point lies at height 1 and the others at 0, so the closed outline fits in no plane.
  bent->setNurbsData(1, true, {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}});
  EXPECT_FALSE(bent->isPlanar());
  EXPECT_NE(bent->getArea(area), eOk);
  // Counts that make no curve: no length, no area, but the data stay.
  auto odd = OdDbSpline::createObject();
  // Degree 3 needs at least four control points and this has two. The setter still accepts the
  // data, and the error appears when the curve is measured.
  odd->setNurbsData(3, false, false, false, {{0, 0, 0}, {1, 1, 0}}, {0, 1}, {}, 0, 0);
  double end = 0;
  EXPECT_NE(odd->getEndParam(end), eOk);
  EXPECT_EQ(odd->numControlPoints(), 2);
}

TEST(DbSplines, IndicesOutsideTheListsRaise) {
  OdDbSplinePtr s = nurbsCircle();
  OdGePoint3d p;
  // The circle has nine control points, so 9 is the first index past the end. It has no fit
  // points, so even index 0 is out of range there.
  EXPECT_EQ(vnplat::errorCodeOf([&] { s->getControlPointAt(9, p); }), eInvalidIndex);
  EXPECT_EQ(vnplat::errorCodeOf([&] { s->setControlPointAt(-1, p); }), eInvalidIndex);
  EXPECT_EQ(vnplat::errorCodeOf([&] { s->getFitPointAt(0, p); }), eInvalidIndex);
  OdGeVector3d a(1, 2, 3), b;
  // Missing fit tangents are reported by a result code and not raised, and the caller's vector
  // keeps its value.
  EXPECT_EQ(s->getFitTangents(a, b), eNotApplicable);
  EXPECT_EQ(a, OdGeVector3d(1, 2, 3));
}

TEST(GeNurbCurves, LinearOnlyWhenTheControlPointsAreCollinear) {
  OdGeKnotVector knots(1e-9);
  // Three control points of degree 2 take 3 + 2 + 1 = 6 knots.
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) knots.append(k);
  // The points lie on one line at uneven distances, which still counts as linear. Below, lifting
  // the last point by 0.1 is enough to make the curve not linear.
  EXPECT_TRUE(OdGeNurbCurve3d(2, knots, {{0, 0, 0}, {1, 1, 1}, {5, 5, 5}}).isLinear(OdGeTol(1e-10, 1e-10)));
  EXPECT_FALSE(OdGeNurbCurve3d(2, knots, {{0, 0, 0}, {1, 1, 1}, {5, 5, 5.1}}).isLinear(OdGeTol(1e-10, 1e-10)));
}

}  // namespace
