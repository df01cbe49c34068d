// Each kind's "Measurement" row shows what the kind measures between its defining points, whatever the drawing
// stored before: a distance, an arc's length, an ordinate or an angle on the side of the arc point.
#include <cmath>

#include "../dimensions/DimensionFixture.h"
#include "Db2LineAngularDimension.h"
#include "Db3PointAngularDimension.h"
#include "DbAlignedDimension.h"
#include "DbArcDimension.h"
#include "DbDiametricDimension.h"
#include "DbOrdinateDimension.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DbRotatedDimension.h"

namespace {
using namespace vndimtest;
using P = OdGePoint3d;

// Like the other builders here, returns a dimension that is in no drawing yet; the test adds it
// with addEntity before reading a row.
OdDbEntityPtr aligned(P a, P b) {
  auto d = OdDbAlignedDimension::createObject();
  d->setXLine1Point(a);
  d->setXLine2Point(b);
  return d;
}
// The rotation is in radians and gives the direction on which the distance is projected: from (1,
// 1) to (4, 5) the reading is 3 at angle 0 and 4 at a quarter turn, where the aligned kind gives
// 5.
OdDbEntityPtr rotated(P a, P b, double rotation) {
  auto d = OdDbRotatedDimension::createObject();
  d->setXLine1Point(a);
  d->setXLine2Point(b);
  d->setRotation(rotation);
  return d;
}
// The arc point chooses which way round the length runs. With center (1, 1) and radius 2 the ends
// lie at 0 and 90 degrees: (2.4, 2.4) lies between them and gives 2 * pi/2 = pi, while (0, 0) lies
// on the other side and gives 2 * 3pi/2 = 3pi.
OdDbEntityPtr arcLength(P center, P a, P b, P arc) {
  auto d = OdDbArcDimension::createObject();
  d->setCenterPoint(center);
  d->setXLine1Point(a);
  d->setXLine2Point(b);
  d->setArcPoint(arc);
  return d;
}
enum Axis { kX, kY };
// Its leader runs upright: the axis is the dimension's own, whatever the leader.
OdDbEntityPtr ordinate(P defining, P origin, Axis axis, const OdGeVector3d& normal = OdGeVector3d::kZAxis) {
  auto d = OdDbOrdinateDimension::createObject();
  d->setNormal(normal);
  d->setDefiningPoint(defining);
  // Since every ordinate built here has the same leader direction, a measurement that took its
  // axis from the leader could not satisfy both the kX and the kY cases.
  d->setLeaderEndPoint(defining + OdGeVector3d(0, 7, 0));
  d->setOrigin(origin);
  if (axis == kX)
    d->useXAxis();
  else
    d->useYAxis();
  return d;
}
// The lines need not touch, they are extended to their crossing. (5, 5)-(6, 6) meets the X axis at
// the origin at 45 degrees; the arc point (2, 1) lies inside that sector, while (-1, 0.5) lies in
// the neighboring one and gives 180 - 45 = 135 degrees. Parallel lines have no crossing and
// measure 0.
OdDbEntityPtr twoLines(P s1, P e1, P s2, P e2, P arc) {
  auto d = OdDb2LineAngularDimension::createObject();
  d->setXLine1Start(s1);
  d->setXLine1End(e1);
  d->setXLine2Start(s2);
  d->setXLine2End(e2);
  d->setArcPoint(arc);
  return d;
}
// Seen from the center (1, 1) the two points lie at 0 and 90 degrees. The arc point (2, 2) at 45
// degrees selects the quarter turn, (0, 0) at 225 degrees the remaining three quarters.
OdDbEntityPtr threePoints(P center, P a, P b, P arc) {
  auto d = OdDb3PointAngularDimension::createObject();
  d->setCenterPoint(center);
  d->setXLine1Point(a);
  d->setXLine2Point(b);
  d->setArcPoint(arc);
  return d;
}
OdDbEntityPtr diametric(P far, P chord) {
  auto d = OdDbDiametricDimension::createObject();
  d->setFarChordPoint(far);
  d->setChordPoint(chord);
  return d;
}
// K must offer setCenter and setChordPoint, as the plain and the jogged radial dimension both do;
// the measurement is the distance between the two, 5 for the offsets 3 and 4.
template <class K>
OdDbEntityPtr radial(P center, P chord) {
  auto d = K::createObject();
  d->setCenter(center);
  d->setChordPoint(chord);
  return d;
}

class Measurement : public DimensionTest {};

TEST_F(Measurement, EachKindMeasuresItsDefiningPoints) {
  struct Case {
    const char* name;
    OdDbEntityPtr dimension;
    // Ordinates are expected without sign: y = -3 from the world origin reads 3, and x = 2 from an
    // origin at 6 reads 4. Offsets along the normal do not count, so heights 8 and -3 leave 10 - 6
    // = 4. With normal (1, 0, 0) the offset (0, 2, 4) splits into 2 along the plane's X and 4
    // along its Y.
    double measurement;
  } const cases[] = {
      {"aligned", aligned(P(1, 1, 0), P(4, 5, 0)), 5},
      {"rotated along X", rotated(P(1, 1, 0), P(4, 5, 0), 0), 3},
      {"rotated along Y", rotated(P(1, 1, 0), P(4, 5, 0), M_PI / 2), 4},
      {"arc length, the short way", arcLength(P(1, 1, 0), P(3, 1, 0), P(1, 3, 0), P(2.4, 2.4, 0)), M_PI},
      {"arc length, the long way", arcLength(P(1, 1, 0), P(3, 1, 0), P(1, 3, 0), P(0, 0, 0)), 3 * M_PI},
      {"ordinate along X from the world origin", ordinate(P(7, -3, 0), P(0, 0, 0), kX), 7},
      {"ordinate along Y from the world origin", ordinate(P(7, -3, 0), P(0, 0, 0), kY), 3},
      {"ordinate along X from its origin", ordinate(P(10, 5, 0), P(6, 0, 0), kX), 4},
      {"ordinate along Y from its origin", ordinate(P(10, 5, 0), P(6, 9, 0), kY), 4},
      {"ordinate left of its origin", ordinate(P(2, 5, 0), P(6, 0, 0), kX), 4},
      {"ordinate off its plane", ordinate(P(10, 5, 8), P(6, 1, -3), kX), 4},
      // The plane of the normal (1, 0, 0) has its X axis along Y and its Y axis along Z.
      {"ordinate in a plane of its own, along X", ordinate(P(0, 2, 5), P(0, 0, 1), kX, OdGeVector3d::kXAxis), 2},
      {"ordinate in a plane of its own, along Y", ordinate(P(0, 2, 5), P(0, 0, 1), kY, OdGeVector3d::kXAxis), 4},
      {"two lines, the narrow sector", twoLines(P(0, 0, 0), P(1, 0, 0), P(5, 5, 0), P(6, 6, 0), P(2, 1, 0)), M_PI / 4},
      {"two lines, the wide sector", twoLines(P(0, 0, 0), P(1, 0, 0), P(5, 5, 0), P(6, 6, 0), P(-1, 0.5, 0)),
       3 * M_PI / 4},
      {"two parallel lines", twoLines(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(1, 1, 0), P(2, 1, 0)), 0},
      {"three points, the short way", threePoints(P(1, 1, 0), P(2, 1, 0), P(1, 2, 0), P(2, 2, 0)), M_PI / 2},
      {"three points, the long way", threePoints(P(1, 1, 0), P(2, 1, 0), P(1, 2, 0), P(0, 0, 0)), 3 * M_PI / 2},
      {"diametric", diametric(P(0, 0, 0), P(6, 8, 0)), 10},
      {"radial", radial<OdDbRadialDimension>(P(1, 1, 0), P(4, 5, 0)), 5},
      {"jogged radial", radial<OdDbRadialDimensionLarge>(P(1, 1, 0), P(4, 5, 0)), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId id = addEntity(db.get(), c.dimension.get());
    // Compared with a tolerance because the angles and arc lengths are multiples of pi and pass
    // through rounding.
    EXPECT_NEAR(read(id, "Measurement").GetDouble(), c.measurement, 1e-12);
    EXPECT_TRUE(readOnly(id, "Measurement"));
  }
}

// Moving a defining point or an ordinate's origin, or turning its axis, changes the measurement; nothing stores
// it.
TEST_F(Measurement, FollowsTheDefiningPoints) {
  OdDbObjectId id = addEntity(db.get(), diametric(P(0, 0, 0), P(6, 8, 0)).get());
  // The far point stays at the origin, so the reading must drop from 10 to the new distance 2.5. A
  // stored or cached value would still give 10.
  edit(id, [](OdDbDimension* d) { OdDbDiametricDimension::cast(d)->setChordPoint(P(0, 2.5, 0)); });
  EXPECT_DOUBLE_EQ(read(id, "Measurement").GetDouble(), 2.5);
  EXPECT_EQ(dim(add<OdDbDimension>())->getMeasurement(), 0.0) << "a dimension of no kind measures nothing";

  OdDbObjectId ordinateId = addEntity(db.get(), ordinate(P(10, 5, 0), P(0, 0, 0), kX).get());
  EXPECT_DOUBLE_EQ(read(ordinateId, "Measurement").GetDouble(), 10);
  // Moves only the origin: 10 - 6 = 4 along X. The Y difference is 5, so the next step, which only
  // turns the axis, gives a reading of its own.
  edit(ordinateId, [](OdDbDimension* d) { OdDbOrdinateDimension::cast(d)->setOrigin(P(6, 0, 0)); });
  EXPECT_DOUBLE_EQ(read(ordinateId, "Measurement").GetDouble(), 4);
  edit(ordinateId, [](OdDbDimension* d) { OdDbOrdinateDimension::cast(d)->useYAxis(); });
  EXPECT_DOUBLE_EQ(read(ordinateId, "Measurement").GetDouble(), 5);
  // The leader now runs level from (10, 5) to (30, 5) instead of upright. Had it turned the axis
  // back to X, the reading would be 4.
  edit(ordinateId, [](OdDbDimension* d) { OdDbOrdinateDimension::cast(d)->setLeaderEndPoint(P(30, 5, 0)); });
  EXPECT_DOUBLE_EQ(read(ordinateId, "Measurement").GetDouble(), 5) << "the leader chooses no axis";
}

}  // namespace
