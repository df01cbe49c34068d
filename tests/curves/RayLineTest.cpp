// Rays and construction lines: the second point one unit along the direction, typed ordinates turning the
// direction, the direction in the working plane, and the two listings.
#include <cmath>

#include "CurveListing.h"
#include "DbRay.h"
#include "DbXline.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

template <class T>
class RayLine : public ModuleTest {
 protected:
  OdDbObjectId add(OdDbDatabase* in, const OdGePoint3d& base, const OdGeVector3d& dir) {
    auto p = T::createObject();
    p->setBasePoint(base);
    p->setUnitDir(dir);
    return addEntity(in, p.get());
  }
  OdSmartPtr<T> object(const OdDbObjectId& id) { return T::cast(id.openObject().get()); }
  double value(const OdDbObjectId& id, const char* row) { return read(id, row).GetDouble(); }
};
using Kinds = ::testing::Types<OdDbRay, OdDbXline>;
TYPED_TEST_SUITE(RayLine, Kinds);

TYPED_TEST(RayLine, SecondPointInTheWorldPlane) {
  OdDbDatabasePtr world = newDrawing();
  OdDbObjectId id = this->add(world.get(), OdGePoint3d(1, 2, 3), OdGeVector3d(1, 0, 0));
  EXPECT_EQ(this->value(id, "Second point X"), 2);
  EXPECT_EQ(this->value(id, "Second point Y"), 2);
  EXPECT_EQ(this->value(id, "Second point Z"), 3);
  EXPECT_EQ(this->value(id, "Direction vector X"), 1);
  // The value shown writes nothing.
  odTraceLog().clear();
  odTraceEnable(true);
  EXPECT_EQ(write(id, "Second point X", CVnVariant(2.0, true)), 5100);
  odTraceEnable(false);
  EXPECT_TRUE(odTraceLog().empty());
  EXPECT_EQ(write(id, "Second point Y", CVnVariant(3.0, true)), 5100);
  EXPECT_TRUE(this->object(id)->unitDir().isEqualTo(OdGeVector3d(M_SQRT1_2, M_SQRT1_2, 0), OdGeTol(1e-12)));
  EXPECT_NEAR(this->value(id, "Second point X"), 1 + M_SQRT1_2, 1e-12);
  EXPECT_NEAR(this->value(id, "Second point Y"), 2 + M_SQRT1_2, 1e-12);
  EXPECT_EQ(this->object(id)->basePoint(), OdGePoint3d(1, 2, 3));
  // Onto the base point there is no direction to take.
  OdDbObjectId along = this->add(world.get(), OdGePoint3d(1, 2, 3), OdGeVector3d(1, 0, 0));
  EXPECT_EQ(write(along, "Second point X", CVnVariant(1.0, true)), -5001);
  EXPECT_EQ(this->object(along)->unitDir(), OdGeVector3d(1, 0, 0));
  EXPECT_EQ(write(id, "Base point X", CVnVariant(5.0, true)), 5100);
  EXPECT_EQ(this->object(id)->basePoint(), OdGePoint3d(5, 2, 3));
  EXPECT_TRUE(this->object(id)->unitDir().isEqualTo(OdGeVector3d(M_SQRT1_2, M_SQRT1_2, 0), OdGeTol(1e-12)));
  for (const CVnVariant& v : {CVnVariant(CVnString(L"2")), CVnVariant(std::nan(""), true), CVnVariant()})
    EXPECT_EQ(write(id, "Second point Z", v), -5001);
}

// The fixture's working plane has its X axis along world Y and its origin at (10, 20, 5).
TYPED_TEST(RayLine, EveryRowInTheWorkingPlane) {
  OdDbObjectId id = this->add(this->db.get(), OdGePoint3d(12, 23, 7), OdGeVector3d(0.6, 0.8, 0));
  EXPECT_DOUBLE_EQ(this->value(id, "Base point X"), 3);
  EXPECT_DOUBLE_EQ(this->value(id, "Base point Y"), -2);
  EXPECT_DOUBLE_EQ(this->value(id, "Base point Z"), 2);
  // The second point is the world point one unit along, seen in the plane; the direction is turned only.
  EXPECT_NEAR(this->value(id, "Second point X"), 3.8, 1e-12);
  EXPECT_NEAR(this->value(id, "Second point Y"), -2.6, 1e-12);
  EXPECT_NEAR(this->value(id, "Direction vector X"), 0.8, 1e-12);
  EXPECT_NEAR(this->value(id, "Direction vector Y"), -0.6, 1e-12);
  EXPECT_TRUE(readOnly(id, "Direction vector X"));
  // Typing the plane point (3, -3, 2), world (13, 23, 7): the direction becomes world X.
  EXPECT_EQ(write(id, "Second point Y", CVnVariant(-3.0, true)), 5100);
  EXPECT_EQ(write(id, "Second point X", CVnVariant(3.0, true)), 5100);
  EXPECT_TRUE(this->object(id)->unitDir().isEqualTo(OdGeVector3d(1, 0, 0), OdGeTol(1e-9)));
}

TYPED_TEST(RayLine, Listing) {
  OdDbObjectId id = this->add(this->db.get(), OdGePoint3d(1, 2, 3), OdGeVector3d(0, 1, 0));
  OdDbObjectPtr o = id.openObject();
  const bool ray = std::is_same_v<TypeParam, OdDbRay>;
  const std::vector<CVnPrintLine> world = listing(o.get(), false);
  EXPECT_EQ(curvetest::bodyLabels(world),
            ray ? (std::vector<std::string>{"Base point", "Unit direction", "Angle in XY Plane"})
                : (std::vector<std::string>{"base point", "unit direction", "Angle in XY Plane"}));
  EXPECT_NEAR(std::get<double>(curvetest::bodyLine(world, 2).value), M_PI / 2, 1e-15);
  EXPECT_EQ(world[0].label, CVnString(ray ? L"RAY" : L"ILINE"));
  // In the working plane world Y is the X axis.
  EXPECT_NEAR(std::get<double>(curvetest::bodyLine(listing(o.get(), true), 2).value), 0, 1e-15);
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(ray ? L"Ray" : L"ILine"));
  // A direction below the X axis is measured counter-clockwise: about 307 degrees, not -53.
  OdDbObjectPtr down = this->add(this->db.get(), OdGePoint3d(), OdGeVector3d(0.6, -0.8, 0)).openObject();
  EXPECT_NEAR(std::get<double>(curvetest::bodyLine(listing(down.get(), false), 2).value),
              2 * M_PI - std::atan2(0.8, 0.6), 1e-15);
}

}  // namespace
