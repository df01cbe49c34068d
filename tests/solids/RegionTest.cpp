// Regions: the area text in the active document's units and the raw area on request, the perimeter, queries
// that fail, and the listing with its start values; bodies show the "General" rows only.
#include <memory>

#include "DbRegion.h"
#include "VnDocument.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Checks how a region's area, perimeter and bounds appear in its property rows and its listing.
// Two drawings are involved: the region lives in db, whose unit mode stays at 2, while the area
// text follows the active drawing, whose mode the cases change. SetUp() makes that drawing active
// through a document object, addRegion() supplies regions with or without known values, and
// TearDown() withdraws the document.
class Regions : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    db->setLUNITS(2);
    active = newDrawing();
    active->setLUPREC(2);
    document = std::make_unique<CVnDocument>(active.get());
    vnSetActiveDocument(document.get());
  }
  // The active document is passed as a raw pointer, so it is withdrawn while the document still
  // exists; the fixture's members are destroyed only later.
  void TearDown() override { vnSetActiveDocument(nullptr); }
  // The values fit a rectangle of 24 by 12: area 288, perimeter 72. Without them the area and
  // perimeter rows read empty.
  OdDbObjectId addRegion(bool known) {
    auto r = OdDbRegion::createObject();
    if (known) {
      r->setArea(288);
      r->setPerimeter(72);
      r->setGeomExtents(OdGeExtents3d(OdGePoint3d(1, 2, 0), OdGePoint3d(25, 14, 0)));
    }
    return addEntity(db.get(), r.get());
  }
  OdDbDatabasePtr active;
  std::unique_ptr<CVnDocument> document;
};

// 288 / 144 gives the 2.00 square feet. Only a double of exactly 1111 asks for the raw number; the
// integer 1111 and 1111.5 still give text.
TEST_F(Regions, AreaText) {
  struct Case {
    int mode;
    CVnVariant extra;
    int type;
    const char* text;
  } const cases[] = {
      {4, CVnVariant(), CVnVariant::kString, "288.00 sq. in. (2.00 sq. ft.)"},
      {3, CVnVariant(), CVnVariant::kString, "288.00 sq. in. (2.00 sq. ft.)"},
      {2, CVnVariant(), CVnVariant::kString, "288.00"},
      {2, CVnVariant(1111.0, true), CVnVariant::kDouble, nullptr},
      {4, CVnVariant(1111.0, true), CVnVariant::kDouble, nullptr},
      {4, CVnVariant(1111), CVnVariant::kString, "288.00 sq. in. (2.00 sq. ft.)"},
      {2, CVnVariant(1111.5, true), CVnVariant::kString, "288.00"},
  };
  const OdDbObjectId id = addRegion(true);
  for (const Case& c : cases) {
    active->setLUNITS(c.mode);
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    CVnVariant v = get(o.get(), rows.byKey("Area"), c.extra);
    // Stops the test before a getter is used on a value of another type.
    ASSERT_EQ(v.GetType(), c.type) << c.mode;
    if (c.text)
      EXPECT_EQ(v.GetString().toQString().toStdString(), c.text) << c.mode;
    else
      EXPECT_EQ(v.GetDouble(), 288.0);
  }
  EXPECT_EQ(read(id, "Perimeter").GetDouble(), 72.0);
  EXPECT_TRUE(readOnly(id, "Area"));
  EXPECT_TRUE(readOnly(id, "Perimeter"));
}

TEST_F(Regions, FailedQueriesAndListing) {
  struct Case {
    bool known;
    bool areaShown;
    // A region without values still lists zeros and a lower bound above its upper one, although
    // its rows are empty.
    std::vector<double> numbers;
    OdGePoint3d lower, upper;
  } const cases[] = {
      {true, true, {288, 72}, OdGePoint3d(1, 2, 0), OdGePoint3d(25, 14, 0)},
      {false, false, {0, 0}, OdGePoint3d(1e20, 1e20, 1e20), OdGePoint3d(-1e20, -1e20, -1e20)},
  };
  for (const Case& c : cases) {
    const OdDbObjectId id = addRegion(c.known);
    EXPECT_EQ(!read(id, "Area").IsEmpty(), c.areaShown);
    EXPECT_EQ(!read(id, "Perimeter").IsEmpty(), c.areaShown);
    const auto lines = listing(id.openObject().get(), false);
    // Guards the fixed indexes below.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2].op, CVnPrintLine::kArea);
    EXPECT_EQ(std::get<double>(lines[2].value), c.numbers[0]);
    EXPECT_EQ(std::get<double>(lines[3].value), c.numbers[1]);
    EXPECT_EQ(lines[4].label, CVnString(L"Bounding Box Lower Bound"));
    EXPECT_EQ(std::get<OdGePoint3d>(lines[4].value), c.lower);
    EXPECT_EQ(lines[5].label, CVnString(L"Upper Bound"));
    EXPECT_EQ(std::get<OdGePoint3d>(lines[5].value), c.upper);
  }
}

TEST_F(Regions, BodiesShowTheGeneralRows) {
  auto b = OdDbBody::createObject();
  const OdDbObjectId id = addEntity(db.get(), b.get());
  OdDbObjectPtr o = id.openObject();
  // The class name is the body's own, but it adds no rows or lines.
  EXPECT_EQ(requestRows(o.get()).count(), kGeneralRows);
  EXPECT_EQ(listing(o.get(), false).size(), 2u);
  EXPECT_EQ(extensionOf(o.get())->GetClassName(nullptr), CVnString(L"Body"));
}

}  // namespace
