// Hatches: loops of both kinds, the even-odd area and world extents through the hatch's plane; the hatch engine's
// edges as polylines; the AEC profiles and their booleans on coincident, touching and repeated points.
#include <cmath>

#include "AECGeProfile2DBool.h"
#include "DbHatch.h"
#include "PlatformTestUtil.h"
#include "VnHatchEngine.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

OdGePoint2dArray points(std::initializer_list<OdGePoint2d> l) {
  OdGePoint2dArray a;
  for (const OdGePoint2d& p : l) a.append(p);
  return a;
}
// The corners run counterclockwise from the lower left, and the closing side is left implicit:
// square(1, 1, 2) gives (1,1), (3,1), (3,3), (1,3).
OdGePoint2dArray square(double x, double y, double s) {
  return points({{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}});
}

TEST(DbHatch, LoopsOfBothKinds) {
  auto h = OdDbHatch::createObject();
  // Two bulges for four vertices are accepted, and the array comes back with two entries, not
  // padded to four. More bulges than vertices are refused further down.
  h->appendLoop(OdDbHatch::kExternal, square(0, 0, 4), OdGeDoubleArray{0, 0.5});
  OdGeLineSeg2d a({1, 1}, {2, 1});
  // The arc starts at (2, 1), where the segment ends, and runs over the top back to (1, 1), so the
  // two edges close the loop.
  OdGeCircArc2d b({1.5, 1}, 0.5, 0, OdaPI);
  h->appendLoop(OdDbHatch::kDefault, OdGeCurve2dPtrArray{&a, &b});
  ASSERT_EQ(h->numLoops(), 2);
  // The caller passed just kExternal; appending by vertices adds the polyline flag. The loop made
  // of edges keeps its type as given.
  EXPECT_EQ(h->loopTypeAt(0), OdDbHatch::kExternal | OdDbHatch::kPolyline);
  EXPECT_EQ(h->loopTypeAt(1), OdDbHatch::kDefault);
  OdGePoint2dArray v;
  OdGeDoubleArray bulges;
  h->getLoopAt(0, v, bulges);
  EXPECT_EQ(v.size(), 4u);
  EXPECT_EQ(bulges.size(), 2u);
  OdGeCurve2dPtrArray edges;
  h->getLoopAt(1, edges);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[1]->type(), OdGe::kCircArc2d);
  EXPECT_TRUE(edges[1]->endPoint().isEqualTo(OdGePoint2d(1, 1)));
  // The overload has to suit the kind of loop: asking for vertices of a loop stored as edges
  // raises.
  EXPECT_EQ(errorCodeOf([&] { h->getLoopAt(1, v, bulges); }), eInvalidInput);
  // With two loops the valid indexes are 0 and 1, so 2 is the first one out of range.
  EXPECT_EQ(errorCodeOf([&] { h->loopTypeAt(2); }), eInvalidIndex);
  EXPECT_EQ(errorCodeOf([&] { h->appendLoop(0, square(0, 0, 1), OdGeDoubleArray{0, 0, 0, 0, 0}); }), eInvalidInput);
  EXPECT_EQ(errorCodeOf([&] { h->setPatternScale(0); }), eInvalidInput);
  EXPECT_EQ(errorCodeOf([&] { h->setHatchStyle(static_cast<OdDbHatch::HatchStyle>(3)); }), eInvalidInput);
  h->removeLoopAt(0);
  EXPECT_EQ(h->numLoops(), 1);
}

// Loops count by nesting depth: 16 - 4 = 12 with one island, 16 - 4 + 1 = 13 with another inside
// it, and 1 + 4 = 5 for two squares apart. The style kIgnore gives the same figures as kNormal.
TEST(DbHatch, EvenOddAreaWhateverTheStyle) {
  struct Case {
    const char* what;
    std::vector<OdGePoint2dArray> loops;
    double area;
  };
  for (const Case& c : {Case{"none", {}, 0}, Case{"one", {square(0, 0, 4)}, 16},
                        Case{"an island", {square(0, 0, 4), square(1, 1, 2)}, 12},
                        Case{"an island in the island", {square(0, 0, 4), square(1, 1, 2), square(1.5, 1.5, 1)}, 13},
                        Case{"apart", {square(0, 0, 1), square(5, 5, 2)}, 5}}) {
    for (auto style : {OdDbHatch::kNormal, OdDbHatch::kIgnore}) {
      auto h = OdDbHatch::createObject();
      h->setHatchStyle(style);
      for (const OdGePoint2dArray& l : c.loops) h->appendLoop(OdDbHatch::kExternal, l, OdGeDoubleArray());
      // Starts at a value no case expects, so a hatch without loops must actually write 0 and not
      // just return eOk.
      double area = -1;
      EXPECT_EQ(h->getArea(area), eOk);
      EXPECT_NEAR(area, c.area, 1e-12) << c.what;
    }
  }
  // A half disc by its bulge.
  auto h = OdDbHatch::createObject();
  // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half turn. Over a chord of 2
  // the radius is 1 and the area half of pi. The second bulge, 0, makes the way back a straight
  // side, so two vertices are enough.
  h->appendLoop(OdDbHatch::kExternal, points({{0, 0}, {2, 0}}), OdGeDoubleArray{1, 0});
  double area = 0;
  h->getArea(area);
  EXPECT_NEAR(area, OdaPI / 2, 1e-12);
}

TEST(DbHatch, ExtentsLieInTheHatchesPlane) {
  auto h = OdDbHatch::createObject();
  // A new box is inside out, with its minimum at 1e20 and its maximum at -1e20, so the first point
  // added sets both. A hatch without loops returns an error and leaves it like that.
  OdGeExtents3d box;
  EXPECT_FALSE(box.isValidExtents());
  EXPECT_EQ(box.minPoint().x, 1e20);
  EXPECT_EQ(box.maxPoint().z, -1e20);
  EXPECT_NE(h->getGeomExtents(box), eOk);
  EXPECT_FALSE(box.isValidExtents());
  h->appendLoop(OdDbHatch::kExternal, square(1, 2, 3), OdGeDoubleArray());
  h->setElevation(5);
  ASSERT_EQ(h->getGeomExtents(box), eOk);
  EXPECT_TRUE(box.minPoint().isEqualTo(OdGePoint3d(1, 2, 5)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(OdGePoint3d(4, 5, 5)));
  // An arc's box reaches as far as the arc, not only its ends.
  auto round = OdDbHatch::createObject();
  // The circle is cut at 0.5 radians, away from the axes. The arcs' ends reach only about 8.24 to
  // 11.76 in x, so a box made from the ends would miss the true 8 to 12.
  OdGeCircArc2d upper({10, 10}, 2, 0.5, OdaPI + 0.5), lower({10, 10}, 2, OdaPI + 0.5, 2 * OdaPI + 0.5);
  round->appendLoop(OdDbHatch::kExternal, OdGeCurve2dPtrArray{&upper, &lower});
  OdGeExtents3d circle;
  ASSERT_EQ(round->getGeomExtents(circle), eOk);
  EXPECT_TRUE(circle.minPoint().isEqualTo(OdGePoint3d(8, 8, 0)));
  EXPECT_TRUE(circle.maxPoint().isEqualTo(OdGePoint3d(12, 12, 0)));
  double area = 0;
  round->getArea(area);
  EXPECT_NEAR(area, 4 * OdaPI, 1e-12);
  // Turned over, the plane's X axis is the world's -X and its elevation runs down.
  h->setNormal(OdGeVector3d(0, 0, -1));
  // The box still holds the earlier result. The exact corners expected below show that it is
  // replaced, not extended: x from 1 to 4 becomes -4 to -1, and z goes from 5 to -5.
  ASSERT_EQ(h->getGeomExtents(box), eOk);
  EXPECT_TRUE(box.minPoint().isEqualTo(OdGePoint3d(-4, 2, -5)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(OdGePoint3d(-1, 5, -5)));
}

TEST(HatchEngine, EdgesBecomePolylinesWithRepeatedJoints) {
  OdGeLineSeg2d line({0, 0}, {2, 0});
  OdGeCircArc2d half({1, 0}, 1, 0, OdaPI);  // from (2, 0) over the top to (0, 0)
  OdGeCircArc2d full({0, 0}, 1, 0, 2 * OdaPI);
  OdArray<OdRxObjectPtr> segments;
  CVnHatchEngine::EdgesToDbSegments(OdGeCurve2dPtrArray{&line, &half, &full}, OdGeVector3d::kZAxis, segments);
  // One polyline per edge, in the order given. A shared joint such as (2, 0) therefore appears
  // twice, as the last vertex of one polyline and the first of the next.
  ASSERT_EQ(segments.size(), 3u);
  OdDbPolylinePtr first = OdDbPolyline::cast(segments[0].get()), second = OdDbPolyline::cast(segments[1].get()),
                  third = OdDbPolyline::cast(segments[2].get());
  ASSERT_FALSE(first.isNull() || second.isNull() || third.isNull());
  OdGePoint2d p;
  first->getPointAt(1, p);
  EXPECT_TRUE(p.isEqualTo(OdGePoint2d(2, 0)));
  second->getPointAt(0, p);
  EXPECT_TRUE(p.isEqualTo(OdGePoint2d(2, 0)));
  // The sign of the bulge carries the direction: positive for this counterclockwise arc, negative
  // for the clockwise one below.
  EXPECT_GT(second->getBulgeAt(0), 0);
  second->getPointAt(second->numVerts() - 1, p);
  EXPECT_TRUE(p.isEqualTo(OdGePoint2d(0, 0)));
  // A clockwise arc runs from its end angle back to its start angle.
  OdGeCircArc2d back({1, 0}, 1, 0, OdaPI, true);
  EXPECT_TRUE(back.startPoint().isEqualTo(OdGePoint2d(0, 0)));
  // Emptied so that index 0 is the polyline of the clockwise arc and not one left from the first
  // call.
  segments.clear();
  CVnHatchEngine::EdgesToDbSegments(OdGeCurve2dPtrArray{&back}, OdGeVector3d::kZAxis, segments);
  EXPECT_LT(OdDbPolyline::cast(segments[0].get())->getBulgeAt(0), 0);
  // No piece turns more than a quarter, so no bulge is infinite.
  EXPECT_EQ(third->numVerts(), 5u);
  // The full circle becomes four quarter arcs with five vertices, the last on top of the first. A
  // quarter turn has the bulge tan(pi / 8), about 0.414; a full turn in one piece would need
  // tan(pi / 2).
  EXPECT_NEAR(third->getBulgeAt(0), std::tan(OdaPI / 8), 1e-12);
  double area = 0;
  third->setClosed(true);
  third->getArea(area);
  EXPECT_NEAR(area, OdaPI, 1e-9);
}

// Turning the contour counterclockwise gives it a positive area whichever way the points were
// listed.
AECGe::Contour2D contour(const OdGePoint2dArray& pts) {
  AECGe::Contour2D c;
  c.appendVertices(pts);
  c.makeCCW(true);
  c.setClosed(true);
  return c;
}

TEST(AecGe, ProfilesAndTheirBooleans) {
  using Bool = AECGe::Profile2DBool;
  Bool engine(AECGeGbl::gTol);
  AECGe::Profile2D outer(contour(square(0, 0, 4)));
  EXPECT_NEAR(outer.signedArea(), 16, 1e-12);
  AECGe::Profile2D holed;
  // The small square lies wholly inside the large one, so the symmetric difference cuts a hole: 16
  // - 4 = 12.
  engine.evalRegions(Bool::kSymmetricDifference, outer, contour(square(1, 1, 2)), holed);
  EXPECT_NEAR(holed.signedArea(), 12, 1e-12);
  // Coincident and touching edges, a repeated point, a bow tie: united without loss.
  struct Case {
    const char* what;
    std::vector<OdGePoint2dArray> regions;
    double area;
  };
  for (const Case& c : {Case{"identical", {square(0, 0, 2), square(0, 0, 2)}, 4},
                        Case{"sharing an edge", {square(0, 0, 2), square(2, 0, 2)}, 8},
                        Case{"touching at a corner", {square(0, 0, 1), square(1, 1, 1)}, 2},
                        Case{"a repeated point", {points({{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}})}, 4},
                        Case{"a bow tie", {points({{0, 0}, {2, 2}, {2, 0}, {0, 2}})}, 2},
                        Case{"fewer than three points", {points({{0, 0}, {1, 1}})}, 0}, Case{"none", {}, 0}}) {
    // The engine is shared by all cases, so regions pushed for one must be dropped before the
    // next; the case without regions expects an area of 0.
    engine.reset(AECGeGbl::gTol);
    for (const OdGePoint2dArray& r : c.regions) engine.pushRegion(AECGe::Profile2D(contour(r)), true);
    AECGe::Profile2D united;
    EXPECT_TRUE(engine.evalPushedRegions(Bool::kUnion, united)) << c.what;
    // Overlap counts once, so two identical squares give 4, not 8. The bow tie's own signed area
    // cancels to 0, but its union keeps both triangles of area 1.
    EXPECT_NEAR(std::fabs(united.signedArea()), c.area, 1e-9) << c.what;
  }
  // A clockwise contour with a bulge keeps its arc when it is turned round.
  AECGe::Contour2D arc;
  // These corners run clockwise: left, up, then right. That is why the outward bulge is negative.
  arc.appendVertices(points({{0, 0}, {-2, 0}, {-2, 2}, {0, 2}}));
  arc.setBulgeAt(0, -1);  // a half disc below the first side, out of the square
  EXPECT_LT(arc.signedArea(), 0);
  arc.makeCCW(true);
  EXPECT_GT(arc.signedArea(), 0);
  // Reversing must flip the bulge's sign and keep it on the same side of the square. The result is
  // about 5.57; a lost arc would give 4, and an arc turned inwards about 2.43.
  EXPECT_NEAR(AECGe::Profile2D(arc).signedArea(), 4 + OdaPI / 2, 1e-5);
  EXPECT_EQ(errorCodeOf([&] { arc.setBulgeAt(4, 0.5); }), eInvalidIndex);
}

}  // namespace
