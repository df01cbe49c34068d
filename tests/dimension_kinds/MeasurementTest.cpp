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

OdDbEntityPtr aligned(P a, P b) {
  auto d = OdDbAlignedDimension::createObject();
  d->setXLine1Point(a);
  d->setXLine2Point(b);
  return d;
}
OdDbEntityPtr rotated(P a, P b, double rotation) {
  auto d = OdDbRotatedDimension::createObject();
  d->setXLine1Point(a);
  d->setXLine2Point(b);
  d->setRotation(rotation);
  return d;
}
OdDbEntityPtr arcLength(P center, P a, P b, P arc) {
  auto d = OdDbArcDimension::createObject();
  d->setCenterPoint(center);
  d->setXLine1Point(a);
  d->setXLine2Point(b);
  d->setArcPoint(arc);
  return d;
}
OdDbEntityPtr ordinate(P defining, P leaderEnd) {
  auto d = OdDbOrdinateDimension::createObject();
  d->setDefiningPoint(defining);
  d->setLeaderEndPoint(leaderEnd);
  return d;
}
OdDbEntityPtr twoLines(P s1, P e1, P s2, P e2, P arc) {
  auto d = OdDb2LineAngularDimension::createObject();
  d->setXLine1Start(s1);
  d->setXLine1End(e1);
  d->setXLine2Start(s2);
  d->setXLine2End(e2);
  d->setArcPoint(arc);
  return d;
}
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
    double measurement;
  } const cases[] = {
      {"aligned", aligned(P(1, 1, 0), P(4, 5, 0)), 5},
      {"rotated along X", rotated(P(1, 1, 0), P(4, 5, 0), 0), 3},
      {"rotated along Y", rotated(P(1, 1, 0), P(4, 5, 0), M_PI / 2), 4},
      {"arc length, the short way", arcLength(P(1, 1, 0), P(3, 1, 0), P(1, 3, 0), P(2.4, 2.4, 0)), M_PI},
      {"arc length, the long way", arcLength(P(1, 1, 0), P(3, 1, 0), P(1, 3, 0), P(0, 0, 0)), 3 * M_PI},
      {"ordinate, upright leader: X", ordinate(P(7, -3, 0), P(7, 9, 0)), 7},
      {"ordinate, level leader: Y", ordinate(P(7, -3, 0), P(12, -3, 0)), 3},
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
    EXPECT_NEAR(read(id, "Measurement").GetDouble(), c.measurement, 1e-12);
    EXPECT_TRUE(readOnly(id, "Measurement"));
  }
}

// Moving a defining point changes the measurement; nothing stores it.
TEST_F(Measurement, FollowsTheDefiningPoints) {
  OdDbObjectId id = addEntity(db.get(), diametric(P(0, 0, 0), P(6, 8, 0)).get());
  edit(id, [](OdDbDimension* d) { OdDbDiametricDimension::cast(d)->setChordPoint(P(0, 2.5, 0)); });
  EXPECT_DOUBLE_EQ(read(id, "Measurement").GetDouble(), 2.5);
  EXPECT_EQ(dim(add<OdDbDimension>())->getMeasurement(), 0.0) << "a dimension of no kind measures nothing";
}

}  // namespace
