// The circle's area text in both unit kinds, shown and read back in the active document's units; its centre and
// normal in a rotated, shifted working plane; its listing.
#include <cmath>
#include <memory>

#include "CurveListing.h"
#include "DbCircle.h"
#include "VnDocument.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

constexpr double kPi = 3.141592653589793;

// Works with two drawings of different precision, four places in the circle's own and three in the
// active one, so the digits of an area text tell which drawing formatted it: 3.1416 or 3.142.
class Circle : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // The circle's own drawing is decimal; the units of the active one decide the area text.
    db->setLUNITS(2);
    db->setLUPREC(4);
    active = newDrawing();
    active->setLUPREC(3);
    document = std::make_unique<CVnDocument>(active.get());
    vnSetActiveDocument(document.get());
  }
  // Runs before the fixture's members are destroyed, so the active document pointer never outlives
  // the document.
  void TearDown() override { vnSetActiveDocument(nullptr); }

  OdDbObjectId addCircle(double r, const OdGePoint3d& center = OdGePoint3d(12, 23, 7),
                         const OdGeVector3d& normal = OdGeVector3d::kZAxis) {
    auto c = OdDbCircle::createObject();
    c->setRadius(r);
    c->setCenter(center);
    c->setNormal(normal);
    return addEntity(db.get(), c.get());
  }
  // Reads the stored radius directly from the circle, so a write through a row is not checked by
  // another row.
  double radius(const OdDbObjectId& id) { return OdDbCircle::cast(id.openObject().get())->radius(); }
  std::string text(const OdDbObjectId& id) {
    CVnVariant v = read(id, "Area");
    EXPECT_EQ(v.GetType(), CVnVariant::kString);
    return v.GetString().toQString().toStdString();
  }

  // Declared before the document that is built on it: members are destroyed in reverse order, so
  // the drawing outlives its document.
  OdDbDatabasePtr active;
  std::unique_ptr<CVnDocument> document;
};

TEST_F(Circle, AreaInFeetAndInchesShowsSquareInchesAndFeetInDecimals) {
  // Both modes must give the same text. Radius 12 has area 144π = 452.389, and dividing by 144
  // square inches per square foot gives 3.142.
  for (int mode : {3, 4}) {
    active->setLUNITS(mode);
    OdDbObjectId id = addCircle(12);
    EXPECT_EQ(text(id), "452.389 sq. in. (3.142 sq. ft.)") << mode;
    // The plain number on the raw request only: the double 1111.0, not the integer.
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    CVnVariant raw = get(o.get(), rows.byKey("Area"), CVnVariant(1111.0, true));
    EXPECT_EQ(raw.GetType(), CVnVariant::kDouble);
    // The raw answer is the full double, not the value rounded for the text.
    EXPECT_DOUBLE_EQ(raw.GetDouble(), 452.3893421169302);
    EXPECT_EQ(get(o.get(), rows.byKey("Area"), CVnVariant(1111)).GetType(), CVnVariant::kString);
  }
}

// The three decimals come from the active drawing; the circle's own would show 3.1416.
TEST_F(Circle, AreaInOtherUnitsIsTheActiveDrawingsText) {
  active->setLUNITS(2);
  EXPECT_EQ(text(addCircle(1)), "3.142");
  active->setLUNITS(1);
  EXPECT_EQ(text(addCircle(1)), "3.142E+00");
}

// The typed area A sets the radius to sqrt(|A| / π): 452.3893421169302 gives 12, and -100 gives
// the same 5.6419 as 100. In mode 2 the text may also be in feet and inches, so 1'-2" counts as
// 14. Zero is refused with either sign of unit text, as is text that is no finite number.
TEST_F(Circle, AreaTextIsReadBackByTheActiveDrawingsUnits) {
  struct Case {
    int mode;
    const char* typed;
    int result;
    double radius;
  } const cases[] = {
      {4, "452.3893421169302 sq. in. (3.14 sq. ft.)", 5100, 12},
      {3, "100 sq. in. (99 sq. ft.)", 5100, std::sqrt(100 / kPi)},  // the square feet are not read
      {4, "-100 sq. in.", 5100, std::sqrt(100 / kPi)},
      {4, "100", -5001, 2},  // no unit text
      {4, "100 SQ. IN.", -5001, 2},
      {4, "0 sq. in.", -5001, 2},
      {4, "many sq. in.", -5001, 2},
      {2, "-100", 5100, std::sqrt(100 / kPi)},
      {2, "1'-2\"", 5100, std::sqrt(14 / kPi)},
      {2, "50 sq. in.", -5001, 2},  // the whole text is the number
      {2, "0", -5001, 2},
      {2, "nan", -5001, 2},
      {2, "", -5001, 2},
  };
  for (const Case& c : cases) {
    active->setLUNITS(c.mode);
    // A fresh circle of radius 2 for each case, so a refused text shows as a radius that is still
    // 2.
    OdDbObjectId id = addCircle(2);
    EXPECT_EQ(write(id, "Area", CVnVariant(CVnString(QString::fromUtf8(c.typed)))), c.result) << c.typed;
    EXPECT_NEAR(radius(id), c.radius, 1e-12) << c.typed;
  }
  OdDbObjectId id = addCircle(2);
  // This row is written as text; a plain double is refused even though the raw request can answer
  // one.
  EXPECT_EQ(write(id, "Area", CVnVariant(100.0, true)), -5001);
}

TEST_F(Circle, WithoutAnActiveDocumentTheCirclesOwnDrawingDecides) {
  vnSetActiveDocument(nullptr);
  // Four decimals show that the circle's own precision is used along with its unit mode.
  db->setLUNITS(4);
  EXPECT_EQ(text(addCircle(12)), "452.3893 sq. in. (3.1416 sq. ft.)");
}

// The fixture's working plane has its X axis along world Y and its origin at (10, 20, 5).
TEST_F(Circle, CenterAndNormalAreShownInTheWorkingPlane) {
  // The centre is (2, 3, 2) from the plane's origin and reads (3, -2, 2). The normal's world X
  // part of 0.6 lies against the plane's Y axis, hence -0.6 in Y and 0 in X.
  OdDbObjectId id = addCircle(2, OdGePoint3d(12, 23, 7), OdGeVector3d(0.6, 0, 0.8));
  EXPECT_DOUBLE_EQ(read(id, "Center X").GetDouble(), 3.0);
  EXPECT_DOUBLE_EQ(read(id, "Center Y").GetDouble(), -2.0);
  EXPECT_DOUBLE_EQ(read(id, "Center Z").GetDouble(), 2.0);
  // A direction is turned, not moved.
  EXPECT_NEAR(read(id, "Normal X").GetDouble(), 0.0, 1e-15);
  EXPECT_NEAR(read(id, "Normal Y").GetDouble(), -0.6, 1e-15);
  EXPECT_NEAR(read(id, "Normal Z").GetDouble(), 0.8, 1e-15);
  EXPECT_TRUE(readOnly(id, "Normal X"));
  EXPECT_EQ(write(id, "Center X", CVnVariant(10.0, true)), 5100);
  // X in the plane runs along world Y from 20, so typing 10 puts the centre at world Y 30; world X
  // and Z must not move.
  EXPECT_TRUE(OdDbCircle::cast(id.openObject().get())->center().isEqualTo(OdGePoint3d(12, 30, 7)));
}

TEST_F(Circle, RowsAndListing) {
  OdDbObjectId id = addCircle(2, OdGePoint3d(1, 2, 3), OdGeVector3d(0, 0, -1));
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"Circle"));
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.namesFrom(),
            (std::vector<std::string>{"Thickness", "Center X", "Center Y", "Center Z", "Radius", "Diameter",
                                      "Circumference", "Area", "Normal X", "Normal Y", "Normal Z"}));
  EXPECT_EQ(rows.byKey("Thickness")->GetType().GetTypeCode(), 0);
  EXPECT_EQ(rows.byKey("Thickness")->GetVisibility(), 4);
  EXPECT_EQ(rows.byKey("Area")->GetType().GetTypeCode(), 2);

  using curvetest::bodyLine;
  std::vector<CVnPrintLine> world = listing(o.get(), false);
  // This label has two blanks between its words, unlike the arc's, and is compared exactly.
  EXPECT_EQ(curvetest::bodyLabels(world),
            (std::vector<std::string>{"Center  point", "Radius", "Circumference", "Area"}));
  EXPECT_EQ(std::get<OdGePoint3d>(bodyLine(world, 0).value), OdGePoint3d(1, 2, 3));
  EXPECT_DOUBLE_EQ(std::get<double>(bodyLine(world, 2).value), 4 * kPi);
  // At radius 2 the circumference 2π * 2 and the area π * 4 are both 4π, so the values cannot tell
  // the two lines apart; the line's kind does.
  EXPECT_EQ(bodyLine(world, 3).op, CVnPrintLine::kArea);
  EXPECT_DOUBLE_EQ(std::get<double>(bodyLine(world, 3).value), 4 * kPi);
  std::vector<CVnPrintLine> plane = listing(o.get(), true);
  EXPECT_EQ(curvetest::bodyLabels(plane), (std::vector<std::string>{"Center  point", "Radius", "Circumference", "Area",
                                                                    "Extrusion direction relative to UCS"}));
  // As stored.
  EXPECT_EQ(std::get<OdGeVector3d>(bodyLine(plane, 4).value), OdGeVector3d(0, 0, -1));
}

}  // namespace
