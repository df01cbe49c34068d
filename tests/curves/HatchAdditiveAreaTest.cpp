// The area several hatches cover together: box clusters in one plane, their loops united, overlaps counted once.
#include <chrono>
#include <cmath>

#include "HatchFixture.h"

namespace {
using namespace vntest;

using HatchArea = HatchTest;
INSTANTIATE_TEST_SUITE_P(Catalogues, HatchArea, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// Arcs become chords: areas agree within this fraction.
constexpr double kFlattening = 1e-5;

struct HatchSpec {
  std::vector<std::vector<OdGePoint2d>> loops;  // polyline loops, the first external, the others of loopTypes
  std::vector<int> loopTypes{};
  OdDbHatch::HatchStyle style = OdDbHatch::kNormal;
  OdGeVector3d normal = OdGeVector3d::kZAxis;
  double elevation = 0.0;
};

TEST_P(HatchArea, SelectionsOfHatches) {
  auto sq = [](double x, double y, double s) { return square(x, y, s); };
  // A square with a square island: outer 10 x 10 at the origin, island 4 x 4, an outermost loop of 2 x 2 inside it.
  HatchSpec islands{{sq(0, 0, 10), sq(3, 3, 4), sq(4, 4, 2)}, {OdDbHatch::kExternal, 0, OdDbHatch::kOutermost}};
  auto styled = [&](OdDbHatch::HatchStyle s) {
    HatchSpec h = islands;
    h.style = s;
    return h;
  };
  HatchSpec partner{{sq(9, 9, 2)}};  // touches the island hatch's corner region: 3 outside it
  struct Case {
    const char* what;
    std::vector<HatchSpec> hatches;
    double area;
  };
  const std::vector<Case> cases = {
      {"none", {}, 0},
      {"one", {HatchSpec{{sq(0, 0, 3)}}}, 9},
      {"apart", {HatchSpec{{sq(0, 0, 3)}}, HatchSpec{{sq(10, 0, 2)}}}, 13},
      {"identical", {HatchSpec{{sq(0, 0, 3)}}, HatchSpec{{sq(0, 0, 3)}}}, 9},
      {"overlapping", {HatchSpec{{sq(0, 0, 4)}}, HatchSpec{{sq(2, 2, 4)}}}, 28},
      {"touching", {HatchSpec{{sq(0, 0, 2)}}, HatchSpec{{sq(2, 0, 2)}}}, 8},
      {"A, C, B: B joins A, then C",
       {HatchSpec{{sq(0, 0, 4)}}, HatchSpec{{sq(10, 0, 4)}}, HatchSpec{{sq(3, 1, 8)}}},
       16 + 16 + 64 - 3 - 3},
      {"islands, normal", {styled(OdDbHatch::kNormal), partner}, 100 - 16 + 4 + 3},
      {"islands, outer", {styled(OdDbHatch::kOuter), partner}, 100 - 4 + 3},
      {"islands, ignore", {styled(OdDbHatch::kIgnore), partner}, 100 + 3},
      {"a lone hatch of several loops", {HatchSpec{{sq(0, 0, 10), sq(2, 2, 2)}, {1, 0}}}, 96},
  };
  for (const Case& c : cases) {
    OdDbObjectIdArray ids;
    for (const HatchSpec& s : c.hatches) {
      auto h = OdDbHatch::createObject();
      h->setNormal(s.normal);
      h->setElevation(s.elevation);
      h->setHatchStyle(s.style);
      for (size_t i = 0; i < s.loops.size(); ++i)
        addPolylineLoop(h.get(), s.loops[i], i < s.loopTypes.size() ? s.loopTypes[i] : OdDbHatch::kExternal);
      ids.append(addEntity(db.get(), h.get()));
    }
    CVnVariant v = additiveArea(ids);
    EXPECT_EQ(v.GetType(), CVnVariant::kDouble) << c.what;
    EXPECT_TRUE(v.GetDoubleFlag()) << c.what;
    EXPECT_NEAR(v.GetDouble(), c.area, 1e-9) << c.what;
  }
}

TEST_P(HatchArea, PlanesArcsAndEdgeLoops) {
  // Two equal squares at different elevations, or turned over, cover twice the area.
  auto twoPlanes = [&](const OdGeVector3d& n, double elevation) {
    auto a = OdDbHatch::createObject();
    addPolylineLoop(a.get(), square(0, 0, 4));
    auto b = OdDbHatch::createObject();
    b->setNormal(n);
    b->setElevation(elevation);
    addPolylineLoop(b.get(), square(0, 0, 4));
    return additiveArea({addEntity(db.get(), a.get()), addEntity(db.get(), b.get())}).GetDouble();
  };
  EXPECT_NEAR(twoPlanes(OdGeVector3d::kZAxis, 0.0), 16, 1e-9);
  EXPECT_NEAR(twoPlanes(OdGeVector3d::kZAxis, 3.0), 32, 1e-9);
  EXPECT_NEAR(twoPlanes(OdGeVector3d(0, 0, -1), 0.0), 32, 1e-9);

  // An edge loop of two half circles of radius 2 and a bulged square (a half-disc on one side) overlapping it.
  auto disc = OdDbHatch::createObject();
  OdGeCircArc2d upper(OdGePoint2d(0, 0), 2, 0, M_PI), lower(OdGePoint2d(0, 0), 2, M_PI, 2 * M_PI);
  OdGeCurve2dPtrArray edges;
  edges.append(&upper);
  edges.append(&lower);
  disc->appendLoop(OdDbHatch::kExternal, edges);
  auto bulged = OdDbHatch::createObject();
  // Square from (0, -2) to (4, 2) whose left side bulges out into a half disc: the disc's right half.
  addPolylineLoop(bulged.get(), {{0, 2}, {0, -2}, {4, -2}, {4, 2}}, OdDbHatch::kExternal, {1, 0, 0, 0});
  OdDbObjectId d = addEntity(db.get(), disc.get()), b = addEntity(db.get(), bulged.get());
  double a = additiveArea({d, b}).GetDouble();
  double expected = 2 * M_PI + 16;  // the disc's right half lies in the square, its left half is the bulge
  EXPECT_NEAR(a, expected, expected * kFlattening);
  EXPECT_NEAR(additiveArea({d}).GetDouble(), 4 * M_PI, 4 * M_PI * kFlattening);

  // A clockwise edge loop counts as positive too, alone and in the profile path; an empty loop adds nothing.
  auto cw = OdDbHatch::createObject();
  OdGeLineSeg2d s1({10, 0}, {10, 3}), s2({10, 3}, {13, 3}), s3({13, 3}, {13, 0}), s4({13, 0}, {10, 0});
  cw->appendLoop(OdDbHatch::kExternal, OdGeCurve2dPtrArray{&s1, &s2, &s3, &s4});
  cw->appendLoop(OdDbHatch::kDefault, OdGeCurve2dPtrArray{});
  OdDbObjectId c = addEntity(db.get(), cw.get());
  EXPECT_NEAR(additiveArea({c}).GetDouble(), 9, 1e-9);
  EXPECT_NEAR(additiveArea({c, addHatch(100, 100, 1)}).GetDouble(), 10, 1e-9);
}

TEST_P(HatchArea, AnIdOfAnotherClassRaises) {
  OdDbObjectId h = addHatch();
  EXPECT_THROW(additiveArea({h, db->getLayerZeroId()}), OdError);
  EXPECT_THROW(additiveArea({db->getLayerZeroId()}), OdError);
  // A hatch whose loops all fail its style adds nothing.
  auto empty = OdDbHatch::createObject();
  empty->setHatchStyle(OdDbHatch::kIgnore);
  addPolylineLoop(empty.get(), square(0, 0, 2), OdDbHatch::kDefault);
  addPolylineLoop(empty.get(), square(0, 0, 1), OdDbHatch::kDefault);
  EXPECT_NEAR(additiveArea({addEntity(db.get(), empty.get()), h}).GetDouble(), 100, 1e-9);
}

// Disjoint hatches in a grid and in a row: the clustering grows with n log n, not with n squared (32,000 took 16 s).
TEST_P(HatchArea, ThirtyTwoThousandDisjointHatchesTakeUnderASecond) {
  struct Case {
    const char* what;
    int columns;
  };
  const Case cases[] = {{"grid", 180}, {"row", 32000}};
  for (const Case& c : cases) {
    OdDbObjectIdArray ids;
    for (int i = 0; i < 32000; ++i) ids.append(addHatch(3.0 * (i % c.columns), 3.0 * (i / c.columns), 2));
    const auto start = std::chrono::steady_clock::now();
    const double area = additiveArea(ids).GetDouble();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_NEAR(area, 32000 * 4.0, 1e-6) << c.what;
    EXPECT_LT(took.count(), 1.0) << c.what;
  }
}

}  // namespace
