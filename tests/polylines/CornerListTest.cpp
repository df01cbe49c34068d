// The four-corner entities, 3D face, 2D solid and trace: the corner list, the corner index rule and the
// whole-list setter, the same over the three classes.
#include <cmath>
#include <functional>
#include <limits>

#include "DbFace.h"
#include "DbSolid.h"
#include "DbTrace.h"
#include "ShapeRowsAt.h"

namespace {
using namespace vntest;
using namespace vnshapes;

// World corners; the fixture's working plane shows (x, y, z) as (y - 20, 10 - x, z - 5).
const OdGePoint3d kCorners[4] = {{10, 20, 5}, {11, 22, 5}, {12, 24, 6}, {13, 26, 7}};

// Runs one set of corner checks over three entity classes whose accessors have different names.
// This record hides the difference behind two functions: one makes an entity with the shared
// corners, the other reads a stored corner in world coordinates. The fixture adds the entity to
// the drawing, the tests read or write its rows by name and corner index, and the stored corners
// are then compared directly, without going through the rows.
struct Kind {
  const char* name;
  std::function<OdDbEntityPtr()> make;
  std::function<OdGePoint3d(const OdDbObject*, int)> corner;
};

// The accessors are template arguments, so the lambdas capture nothing and each instantiation
// calls its own class's methods.
template <class T, auto Get, auto Set>
Kind kind(const char* name) {
  return {name,
          [] {
            OdSmartPtr<T> e = T::createObject();
            for (int i = 0; i < 4; ++i) (e.get()->*Set)(i, kCorners[i]);
            return OdDbEntityPtr(e);
          },
          [](const OdDbObject* o, int i) {
            // The getter fills its argument by reference. The cast above it is unchecked, so the
            // object must really be a T; that holds because the fixture makes and reads the entity
            // through the same parameter.
            OdGePoint3d p;
            (static_cast<const T*>(o)->*Get)(i, p);
            return p;
          }};
}

// The parameter comes in through WithParamInterface because ModuleTest is already the test base.
class Corners : public ModuleTest, public ::testing::WithParamInterface<Kind> {
 protected:
  OdDbObjectId add() { return addEntity(db.get(), GetParam().make().get()); }
  OdGePoint3d corner(const OdDbObjectId& id, int i) { return GetParam().corner(id.objectUnopened(), i); }
};

TEST_P(Corners, TheListNumbersTheFourCornersFromZero) {
  CVnVariant v = read(add(), "Vertex");
  ASSERT_EQ(v.GetType(), CVnVariant::kCollection);
  CVnVariantCollection c = v.GetCollection();
  // A fatal check, since the loop below indexes the collection up to 3.
  ASSERT_EQ(c.GetCount(), 4);
  for (int i = 0; i < 4; ++i) {
    // Value and tag both count from 0 here, whereas the tags of the polyface mesh's vertex list
    // start at 1.
    EXPECT_EQ(c.GetAt(i).GetValue(), CVnVariant(i));
    EXPECT_EQ(c.GetAt(i).GetTag(), CVnVariant(i));
  }
  EXPECT_EQ(c.GetCurrentIndex(), 0);
}

TEST_P(Corners, AnIndexOutsideTheCornersNamesTheLast) {
  OdDbObjectId id = add();
  // A missing index, or one held as a double, picks corner 0, so 2.0 does not mean corner 2. An
  // integer outside 0 to 3, negative ones included, picks corner 3.
  struct Case {
    CVnVariant extra;
    int corner;
  } const cases[] = {{CVnVariant(), 0},   {CVnVariant(2.0, true), 0}, {CVnVariant(1), 1}, {CVnVariant(2), 2},
                     {CVnVariant(3), 3},  {CVnVariant(4), 3},         {CVnVariant(7), 3}, {CVnVariant(100), 3},
                     {CVnVariant(-1), 3}, {CVnVariant(INT32_MIN), 3}};
  for (const Case& c : cases) {
    // Corner 3 is (13, 26, 7) in the world, so its rows show 26 - 20 = 6, 10 - 13 = -3 and 7 - 5 =
    // 2.
    const OdGePoint3d& w = kCorners[c.corner];
    EXPECT_DOUBLE_EQ(readAt(id, "Vertex X", c.extra).GetDouble(), w.y - 20) << c.corner;
    EXPECT_DOUBLE_EQ(readAt(id, "Vertex Y", c.extra).GetDouble(), 10 - w.x) << c.corner;
    EXPECT_DOUBLE_EQ(readAt(id, "Vertex Z", c.extra).GetDouble(), w.z - 5) << c.corner;
  }
}

TEST_P(Corners, AnOrdinateMovesTheChosenCornerInThePlane) {
  OdDbObjectId id = add();
  // Index 9 falls to corner 3. Plane Z 10 is world z 15, and the corner's other two ordinates must
  // survive the trip through the plane and back.
  EXPECT_EQ(writeAt(id, "Vertex Z", CVnVariant(10.0, true), CVnVariant(9)), 5100);
  EXPECT_TRUE(corner(id, 3).isEqualTo(OdGePoint3d(13, 26, 15)));
  // Plane X runs along world y, so 0 puts corner 1 at y 20 and leaves its x at 11.
  EXPECT_EQ(writeAt(id, "Vertex X", CVnVariant(0.0, true), CVnVariant(1)), 5100);
  EXPECT_TRUE(corner(id, 1).isEqualTo(OdGePoint3d(11, 20, 5)));
  EXPECT_TRUE(corner(id, 0).isEqualTo(kCorners[0]));
}

TEST_P(Corners, TheShownValueWritesNothingAndBadValuesAreRefused) {
  OdDbObjectId id = add();
  const double x = readAt(id, "Vertex X", CVnVariant(2)).GetDouble();
  // The write reports 5100 although nothing changes, so the result code alone cannot show that the
  // setter was skipped; the call trace does.
  auto calls = traced([&] { EXPECT_EQ(writeAt(id, "Vertex X", CVnVariant(x, true), CVnVariant(2)), 5100); });
  for (const std::string& c : calls) EXPECT_EQ(c.find("setPointAt"), std::string::npos) << c;
  // Both setter names are searched because the face uses setVertexAt while the solid and the trace
  // use setPointAt.
  for (const std::string& c : calls) EXPECT_EQ(c.find("setVertexAt"), std::string::npos) << c;
  // An ordinate has to be a finite double: the string, the integer 1, NaN and infinity are turned
  // down alike.
  const CVnVariant bad[] = {CVnVariant(CVnString(L"1")), CVnVariant(1),
                            CVnVariant(std::numeric_limits<double>::quiet_NaN(), true),
                            CVnVariant(std::numeric_limits<double>::infinity(), true)};
  for (const CVnVariant& v : bad) EXPECT_EQ(writeAt(id, "Vertex Y", v, CVnVariant(2)), -5001);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(corner(id, i).isEqualTo(kCorners[i]));
}

TEST_P(Corners, AWholeListOfPointsSetsTheCorners) {
  OdDbObjectId id = add();
  // Six points for four corners are accepted, and the fifth and sixth are dropped.
  EXPECT_EQ(write(id, "Vertex",
                  list({CVnVariant(OdGePoint3d(1, 1, 1)), CVnVariant(OdGePoint3d(2, 2, 2)),
                        CVnVariant(OdGePoint3d(3, 3, 3)), CVnVariant(OdGePoint3d(4, 4, 4)),
                        CVnVariant(OdGePoint3d(5, 5, 5)), CVnVariant(OdGePoint3d(6, 6, 6))})),
            5100);
  // The points are stored as given. Had they been read as plane coordinates, (1, 1, 1) would have
  // ended up at (9, 21, 6).
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(corner(id, i).isEqualTo(OdGePoint3d(i + 1, i + 1, i + 1))) << i;
  // Fewer points set as many corners, in world coordinates.
  EXPECT_EQ(write(id, "Vertex", list({CVnVariant(OdGePoint3d(9, 8, 7))})), 5100);
  EXPECT_TRUE(corner(id, 0).isEqualTo(OdGePoint3d(9, 8, 7)));
  // Corner 1 keeps the value from the previous write, so a short list leaves the remaining corners
  // alone.
  EXPECT_TRUE(corner(id, 1).isEqualTo(OdGePoint3d(2, 2, 2)));
}

TEST_P(Corners, AListThatHoldsNoPointsWritesNothing) {
  OdDbObjectId id = add();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Only the empty list gives 5100. In "a point, then an integer" the first element is valid, yet
  // corner 0 must not move, so the list has to be checked as a whole before the first corner is
  // set.
  struct Case {
    const char* what;
    CVnVariant value;
    int result;
  } const cases[] = {
      {"an empty list", list({}), 5100},
      {"the getter's own list of integers", read(id, "Vertex"), -5001},
      {"a point, then an integer", list({CVnVariant(OdGePoint3d(1, 1, 1)), CVnVariant(7)}), -5001},
      {"a 2D point", list({CVnVariant(OdGePoint2d(1, 1))}), -5001},
      {"a point that is not finite", list({CVnVariant(OdGePoint3d(nan, 1, 1))}), -5001},
      {"a single chosen element",
       CVnVariant(CVnVariantCollectionElement(CVnVariant(OdGePoint3d(1, 1, 1)), CVnVariant(0))), -5001},
      {"a point alone", CVnVariant(OdGePoint3d(1, 1, 1)), -5001},
      {"nothing", CVnVariant(), -5001},
  };
  // The cases share one entity, so the corners are compared after each of them to tie a stray
  // write to its case.
  for (const Case& c : cases) {
    EXPECT_EQ(write(id, "Vertex", c.value), c.result) << c.what;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(corner(id, i).isEqualTo(kCorners[i])) << c.what;
  }
}

// The last argument builds the test name suffix. GoogleTest accepts only letters, digits and
// underscores there, which the three names respect.
INSTANTIATE_TEST_SUITE_P(Shapes, Corners,
                         ::testing::Values(kind<OdDbFace, &OdDbFace::getVertexAt, &OdDbFace::setVertexAt>("Face"),
                                           kind<OdDbSolid, &OdDbSolid::getPointAt, &OdDbSolid::setPointAt>("Solid"),
                                           kind<OdDbTrace, &OdDbTrace::getPointAt, &OdDbTrace::setPointAt>("Trace")),
                         [](const ::testing::TestParamInfo<Kind>& p) { return std::string(p.param.name); });

}  // namespace
