// The point's rows and listing, and the proxy entity's.
#include <cmath>

#include "DbDatabase.h"
#include "DbPoint.h"
#include "DbProxyEntity.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Adds points to the fixture's drawing and reads them back directly, so a test can compare a row's
// result with the stored geometry.
class Point : public ModuleTest {
 protected:
  // Takes the position in world coordinates. A null database means the fixture's own, and the
  // local pointer is gone on return, so callers reopen the point by id.
  OdDbObjectId addPoint(const OdGePoint3d& p, OdDbDatabase* in = nullptr) {
    auto point = OdDbPoint::createObject();
    point->setPosition(p);
    return addEntity(in ? in : db.get(), point.get());
  }
  // Reaches the stored object without opening it, so checks after a write see its current state.
  OdDbPointPtr point(const OdDbObjectId& id) { return OdDbPoint::cast(id.objectUnopened()); }
};

TEST_F(Point, Rows) {
  OdDbObjectId id = addPoint(OdGePoint3d(0, 5, 0));
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"Point"));
  Rows rows = requestRows(o.get());
  std::vector<std::string> names = rows.names();
  // Eight general rows plus the point's own four, which come last.
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(rows.namesFrom(), (std::vector<std::string>{"Thickness", "Position X", "Position Y", "Position Z"}));
  CVnPropertyDescription* thickness = rows.find(CVnString(L"Thickness"));
  EXPECT_EQ(thickness->GetType().GetTypeCode(), CVnVariant::kDouble);
  EXPECT_EQ(thickness->GetVisibility(), 4);
  EXPECT_EQ(rows.find(CVnString(L"Position Y"))->GetIcon(), CVnString(L":/Geometry/Geometry_CoordinateY.png"));
  EXPECT_EQ(rows.find(CVnString(L"Position Y"))->GetDarkIcon(),
            CVnString(L":/Geometry/svg_icons/Geometry/Geometry_CoordinateY.svg"));
  // A requested class the point's extension does not derive into yields the "General" rows only.
  EXPECT_EQ(requestRows(o.get(), odrxClassDictionary().getAt(L"CVnEntityPE")).count(), 8);
}

// The fixture's working plane: X along world Y, origin (10, 20, 5).
TEST_F(Point, PositionInTheWorkingPlane) {
  OdDbObjectId id = addPoint(OdGePoint3d(10, 25, 5));
  // Relative to the origin the point lies at (0, 5, 0). World Y is the plane's X, so X reads 5 and
  // Y reads 0.
  EXPECT_EQ(read(id, "Position X"), CVnVariant(5.0, true));
  EXPECT_EQ(read(id, "Position Y"), CVnVariant(0.0, true));
  // Emptied first, so that anything logged can only come from the write below.
  odTraceLog().clear();
  odTraceEnable(true);
  EXPECT_EQ(write(id, "Position Y", CVnVariant(0.0, true)), 5100);
  EXPECT_TRUE(odTraceLog().empty()) << "the current value writes nothing";
  odTraceEnable(false);
  EXPECT_EQ(write(id, "Position Y", CVnVariant(-3.0, true)), 5100);
  // The plane's Y runs along negative world X, so -3 moves world x from 10 to 13, while the
  // plane's X of 5 keeps world y at 25.
  EXPECT_TRUE(point(id)->position().isEqualTo(OdGePoint3d(13, 25, 5), OdGeTol(1e-9)));
  EXPECT_EQ(write(id, "Position Z", CVnVariant(std::nan(""), true)), -5001);
  EXPECT_TRUE(point(id)->position().isEqualTo(OdGePoint3d(13, 25, 5), OdGeTol(1e-9)));
}

TEST_F(Point, Thickness) {
  OdDbObjectId id = addPoint(OdGePoint3d(1, 2, 3));
  // The row holds a double: an integer variant is refused, as is an infinite one, and the
  // thickness stays 0.
  EXPECT_EQ(write(id, "Thickness", CVnVariant(2)), -5001);
  EXPECT_EQ(write(id, "Thickness", CVnVariant(INFINITY, true)), -5001);
  EXPECT_EQ(point(id)->thickness(), 0.0);
  // Negative values are accepted; only the sign differs from an ordinary thickness.
  EXPECT_EQ(write(id, "Thickness", CVnVariant(-1.25, true)), 5100);
  EXPECT_EQ(read(id, "Thickness"), CVnVariant(-1.25, true));
}

TEST(PointListing, AngleOfTheXAxis) {
  // There is no fixture here, so the test loads the module itself before using it.
  loadedModule();
  // Working plane rotated 90 degrees about world Z.
  OdDbDatabasePtr db = newDrawing(OdGePoint3d(7, 7, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
  auto p = OdDbPoint::createObject();
  p->setPosition(OdGePoint3d(0, 5, 0));
  OdDbObjectId id = addEntity(db.get(), p.get());
  // Drops the creating pointer before the object is opened again through its id.
  p.release();
  OdDbObjectPtr o = id.openObject();
  for (bool ucs : {false, true}) {
    auto lines = listing(o.get(), ucs);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].label, CVnString(L"Position"));
    // The listed position stays in world coordinates in both passes; only the angle follows the
    // flag.
    EXPECT_EQ(std::get<OdGePoint3d>(lines[2].value), OdGePoint3d(0, 5, 0));
    EXPECT_EQ(lines[3].op, CVnPrintLine::kAngle);
    EXPECT_EQ(lines[3].label, CVnString(L"Angle of X Axis"));
    // The position is turned as a direction: the plane's shifted origin plays no part.
    EXPECT_NEAR(std::get<double>(lines[3].value), ucs ? 0.0 : M_PI / 2, 1e-12);
  }
}

TEST_F(Point, ProxyEntityShowsTheGeneralRowsAndTheHeader) {
  auto proxy = OdDbProxyEntity::createObject();
  OdDbObjectId id = addEntity(db.get(), proxy.get());
  proxy.release();
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"ProxyEntity"));
  EXPECT_EQ(requestRows(o.get()).count(), 8);
  // Asking again must not add rows to the first eight.
  EXPECT_EQ(requestRows(o.get()).count(), 8);
  auto lines = listing(o.get(), true);
  // A point lists four lines; the proxy has no position or angle to add.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].op, CVnPrintLine::kHeader);
}

}  // namespace
