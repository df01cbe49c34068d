// The vertex selector over every walk: which vertices each polyline lists, and what the rows of the chosen vertex
// read and write for an index in the list, outside it, or given as no integer at all.
#include <climits>
#include <cmath>
#include <functional>

#include "PolylineFixture.h"

namespace {
using namespace vntest;

// What the segment-width rows of a walk show.
enum class Widths { kNoRows, kShown, kHidden };

struct Pick {
  const char* name;
  CVnVariant extra;
  std::optional<OdGePoint3d> world;  // the vertex the index names, in world coordinates; none when it names none
};

struct Walk {
  const char* name;
  std::function<OdDbObjectId(PolylineTest&)> make;
  std::vector<int> list;  // the numbers listed, then the list's current index
  Widths widths;
  std::vector<Pick> picks;
  double endWidthPerX = 0.1;  // a vertex's end width over its X; its start width is a hundredth of X
};

// Vertices whose start width is a hundredth of their X and end width a tenth (or as given), so a width names its
// vertex.
std::vector<Vertex2d> plain(std::initializer_list<OdGePoint2d> points, double endWidthPerX = 0.1) {
  std::vector<Vertex2d> out;
  for (const OdGePoint2d& p : points) out.push_back({p.x, p.y, p.x / 100, p.x * endWidthPerX});
  return out;
}

const OdGePoint3d kA(1, 2, 0), kB(11, 3, 0), kC(21, 9, 0), kD(31, 4, 0), kE(41, 0, 0);

const Walk kWalks[] = {
    {"plain 2D",
     [](PolylineTest& t) {
       return t.add2d(plain({{1, 2}, {11, 3}, {21, 9}, {31, 4}, {41, 0}}));
     },
     {1, 2, 3, 4, 5, 0},
     Widths::kShown,
     {{"no extra", CVnVariant(), kA},
      {"index 0", CVnVariant(0), kA},
      {"index 4", CVnVariant(4), kE},
      {"past the end", CVnVariant(5), std::nullopt},
      {"far past the end", CVnVariant(INT_MAX), std::nullopt},
      {"negative", CVnVariant(-1), std::nullopt},
      {"a double", CVnVariant(2.0, true), kA},
      {"a text", CVnVariant(CVnString(L"2")), kA}}},
    {"curve-fit 2D lists the vertices it had",
     [](PolylineTest& t) {
       // Even widths: fitting hands the second half of each taper to the vertex it adds.
       OdDbObjectId id = t.add2d(plain({{1, 2}, {11, 3}, {21, 9}}, 0.01));
       t.writable2d(id)->curveFit();
       return id;
     },
     {1, 2, 3, 0},
     Widths::kShown,
     {{"index 1 is the second original", CVnVariant(1), kB},
      {"index 2", CVnVariant(2), kC},
      {"past the end", CVnVariant(3), std::nullopt}},
     0.01},
    {"spline-fit 2D lists its control vertices",
     [](PolylineTest& t) {
       OdDbObjectId id = t.add2d(plain({{1, 2}, {11, 3}, {21, 9}, {31, 4}}));
       t.writable2d(id)->splineFit(OdDb::k2dCubicSplinePoly, 4);
       return id;
     },
     {1, 2, 3, 4, 0},
     Widths::kHidden,
     {{"index 0 behind the fit vertices", CVnVariant(0), kA},
      {"index 3", CVnVariant(3), kD},
      {"negative", CVnVariant(-1), std::nullopt}}},
    {"2D with erased vertices",
     [](PolylineTest& t) {
       std::vector<Vertex2d> v = plain({{1, 2}, {5, 5}, {11, 3}, {21, 9}});
       v[1].erased = true;
       return t.add2d(v);
     },
     {1, 2, 3, 0},
     Widths::kShown,
     {{"index 1 past the erased one", CVnVariant(1), kB}, {"past the end", CVnVariant(3), std::nullopt}}},
    {"empty 2D",
     [](PolylineTest& t) { return t.add2d({}); },
     {-1},
     Widths::kShown,
     {{"no extra", CVnVariant(), std::nullopt}, {"index 0", CVnVariant(0), std::nullopt}}},
    {"lightweight",
     [](PolylineTest& t) {
       OdDbObjectId id = t.addLw({{1, 2}, {11, 3}, {21, 9}, {31, 4}});
       OdDbPolylinePtr p = t.writableLw(id);
       for (unsigned i = 0; i < p->numVerts(); ++i) {
         OdGePoint2d at;
         p->getPointAt(i, at);
         p->setWidthsAt(i, at.x / 100, at.x / 10);
       }
       return id;
     },
     {1, 2, 3, 4, 0},
     Widths::kShown,
     {{"index 2", CVnVariant(2), kC},
      {"no extra", CVnVariant(), kA},
      {"past the end", CVnVariant(4), std::nullopt},
      {"negative", CVnVariant(-1), std::nullopt},
      {"far negative", CVnVariant(INT_MIN), std::nullopt}}},
    {"empty lightweight",
     [](PolylineTest& t) { return t.addLw({}); },
     {-1},
     Widths::kShown,
     {{"no extra", CVnVariant(), std::nullopt}}},
    {"3D passes over fit vertices wherever they lie",
     [](PolylineTest& t) {
       // 24 vertices, 20 of them fit vertices: five before the first control vertex, then five after each.
       std::vector<std::pair<OdGePoint3d, OdDb::Vertex3dType>> v;
       auto fits = [&](double x) {
         for (int k = 0; k < 5; ++k) v.push_back({OdGePoint3d(x + k, 50, 1), OdDb::k3dFitVertex});
       };
       fits(100);
       for (const OdGePoint3d& p : {kA, kB, kC, kD}) {
         v.push_back({p + OdGeVector3d(0, 0, 2), OdDb::k3dControlVertex});
         if (v.size() < 24) fits(p.x + 0.5);
       }
       return t.add3d(v, OdDb::k3dCubicSplinePoly);
     },
     {1, 2, 3, 4, 0},
     Widths::kNoRows,
     {{"index 3", CVnVariant(3), kD + OdGeVector3d(0, 0, 2)},
      {"index 0", CVnVariant(0), kA + OdGeVector3d(0, 0, 2)},
      {"past the end is no vertex, not the last one", CVnVariant(4), std::nullopt},
      {"negative", CVnVariant(-1), std::nullopt}}},
    {"empty 3D",
     [](PolylineTest& t) { return t.add3d({}); },
     {-1},
     Widths::kNoRows,
     {{"no extra", CVnVariant(), std::nullopt}}},
};

class VertexWalk : public PolylineTest, public ::testing::WithParamInterface<Walk> {};

INSTANTIATE_TEST_SUITE_P(Walks, VertexWalk, ::testing::ValuesIn(kWalks), [](const auto& p) {
  std::string n;
  for (const char* c = p.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return n;
});

TEST_P(VertexWalk, ListsAndPicks) {
  const Walk& w = GetParam();
  OdDbObjectId id = w.make(*this);
  EXPECT_EQ(listed(readAt(id, "Vertex", CVnVariant())), w.list);
  // The selector writes nothing, whatever it is given.
  EXPECT_EQ(writeAt(id, "Vertex", CVnVariant(), CVnVariant()), 5100);
  auto shown = [&] {
    std::vector<CVnVariant> out;
    for (int i = 0; i + 1 < static_cast<int>(w.list.size()); ++i) out.push_back(readAt(id, "Vertex Y", CVnVariant(i)));
    return out;
  };
  for (const Pick& p : w.picks) {
    SCOPED_TRACE(p.name);
    CVnVariant x = readAt(id, "Vertex X", p.extra), y = readAt(id, "Vertex Y", p.extra);
    CVnVariant start, end;
    if (w.widths != Widths::kNoRows) {
      start = readAt(id, "Start segment width", p.extra);
      end = readAt(id, "End segment width", p.extra);
    }
    if (!p.world) {
      EXPECT_TRUE(x.IsEmpty());
      EXPECT_TRUE(y.IsEmpty());
      EXPECT_TRUE(start.IsEmpty());
      EXPECT_TRUE(end.IsEmpty());
      std::vector<CVnVariant> before = shown();
      EXPECT_EQ(writeAt(id, "Vertex Y", CVnVariant(7.0, true), p.extra), -5001);
      if (w.widths != Widths::kNoRows) {
        EXPECT_EQ(writeAt(id, "Start segment width", CVnVariant(0.5, true), p.extra), -5001);
      }
      EXPECT_EQ(shown(), before);
      continue;
    }
    const OdGePoint3d at = inPlane(*p.world);
    EXPECT_NEAR(x.GetDouble(), at.x, 1e-9);
    EXPECT_NEAR(y.GetDouble(), at.y, 1e-9);
    if (w.widths == Widths::kShown) {
      EXPECT_DOUBLE_EQ(start.GetDouble(), p.world->x / 100);
      EXPECT_DOUBLE_EQ(end.GetDouble(), p.world->x * w.endWidthPerX);
    } else {
      EXPECT_TRUE(start.IsEmpty());
      EXPECT_TRUE(end.IsEmpty());
    }
    EXPECT_EQ(writeAt(id, "Vertex Y", CVnVariant(at.y + 1.0, true), p.extra), 5100);
    EXPECT_NEAR(readAt(id, "Vertex Y", p.extra).GetDouble(), at.y + 1.0, 1e-9);
    EXPECT_NEAR(readAt(id, "Vertex X", p.extra).GetDouble(), at.x, 1e-9);
    EXPECT_EQ(writeAt(id, "Vertex Y", CVnVariant(at.y, true), p.extra), 5100);
  }
}

// The rows of the chosen vertex check the polyline itself, and refuse what a coordinate cannot be.
TEST_P(VertexWalk, ChecksThePolylineAndTheValue) {
  const Walk& w = GetParam();
  OdDbObjectId id = w.make(*this);
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  Rows rows = requestRows(o.get());
  for (const char* key : {"Vertex X", "Vertex Y"}) {
    EXPECT_EQ(set(o.get(), rows.byKey(key), CVnVariant(1.0, true)), -5001) << key << " on a polyline open for read";
  }
  o.release();
  for (double bad : {NAN, INFINITY}) {
    EXPECT_EQ(writeAt(id, "Vertex X", CVnVariant(bad, true), CVnVariant()), -5001);
  }
  EXPECT_EQ(writeAt(id, "Vertex X", CVnVariant(CVnString(L"1")), CVnVariant()), -5001);
}

}  // namespace
