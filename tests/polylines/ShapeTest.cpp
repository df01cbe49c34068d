// The shape: its rows, the angle rows' normalisation, the width factor's refusal and the listing.
#include <cmath>
#include <limits>

#include "DbShape.h"
#include "DbSymbolTable.h"
#include "DbTextStyleTableRecord.h"
#include "ShapeRowsAt.h"
#include "VnSystemServices.h"

namespace {
using namespace vntest;

// Puts a shape into the drawing and checks it from two sides: what the rows show or refuse, and
// what the entity stores afterwards. Writes go through the rows with write, then the shape helper
// reads the entity directly, so a fault in a row's reader can't hide one in its writer. A return
// of 5100 marks an accepted write and -5001 a refused one. Refusals that speak to the user are
// read from the message records of the system services, which tests clear before counting.
class Shape : public ModuleTest {
 protected:
  // The position is in world coordinates, and its three ordinates differ so that a mixed-up axis
  // shows. Tests rely on these numbers: X 12 reads as 3 in the row, and a written Z of 0 is stored
  // as 5.
  OdDbObjectId addShape(double rotation = 0.0) {
    OdDbShapePtr s = OdDbShape::createObject();
    s->setName(L"BOX");
    s->setPosition(OdGePoint3d(12, 23, 7));
    s->setRotation(rotation);
    s->setSize(2.0);
    return addEntity(db.get(), s.get());
  }
  OdDbShapePtr shape(const OdDbObjectId& id) { return OdDbShape::cast(id.objectUnopened()); }
  const std::vector<VnMessageRecord>& messages() { return GetVnSystemServices()->messages(); }
};

TEST_F(Shape, RowsInThreeGroups) {
  OdDbObjectPtr o = addShape().openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"Shape"));
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.namesFrom(), (std::vector<std::string>{"Thickness", "Position X", "Position Y", "Position Z", "Name",
                                                        "Size", "Rotation", "Width factor", "Obliquing"}));
  EXPECT_EQ(rows.byKey("Thickness")->GetType().GetTypeCode(), 2);
  EXPECT_EQ(rows.byKey("Thickness")->GetVisibility(), 4);
  EXPECT_EQ(rows.byKey("Position X")->GetIcon(), CVnString(L":/Geometry/Geometry_PositionX.png"));
  EXPECT_EQ(rows.byKey("Position X")->GetType().GetEditor(), CVnString(CVnPropertyType::kCoordinateXGUID));
  EXPECT_EQ(rows.byKey("Rotation")->GetType().GetEditor(), CVnString(CVnPropertyType::kAngleGUID));
  EXPECT_EQ(rows.byKey("Name")->GetSetMethod(), nullptr);
  EXPECT_TRUE(rows.byKey("Name")->GetIsReadOnlyMethod()(o.get(), rows.byKey("Name")));
  EXPECT_EQ(get(o.get(), rows.byKey("Name")), CVnVariant(CVnString(L"BOX")));
  // The stored X is 12. The row answers 3 because it shows the position in the fixture's working
  // plane, unlike the listing, which prints the stored point.
  EXPECT_DOUBLE_EQ(get(o.get(), rows.byKey("Position X")).GetDouble(), 3.0);
}

// 2pi is added once to a negative angle; the angle is stored as given.
TEST_F(Shape, ANegativeAngleShowsWith2PiAddedOnce) {
  // The cases mark the limits of the rule. 7.0 is above a full turn and isn't reduced, and -7.0
  // becomes about -0.717, still negative, because 2pi is added a single time.
  struct Case {
    double stored, shown;
  } const cases[] = {{-M_PI / 2, 3 * M_PI / 2}, {7.0, 7.0}, {-7.0, 2 * M_PI - 7.0}, {0.0, 0.0}};
  for (const Case& c : cases) {
    OdDbObjectId id = addShape(c.stored);
    EXPECT_DOUBLE_EQ(read(id, "Rotation").GetDouble(), c.shown) << c.stored;
  }
  OdDbObjectId id = addShape();
  // Reading the entity back gives -1.0 exactly, while the row shows about 5.283. Writing that
  // shown value back would therefore store a different number for the same direction.
  EXPECT_EQ(write(id, "Rotation", CVnVariant(-1.0, true)), 5100);
  EXPECT_EQ(shape(id)->rotation(), -1.0);
  EXPECT_DOUBLE_EQ(read(id, "Rotation").GetDouble(), 2 * M_PI - 1.0);
  EXPECT_EQ(write(id, "Obliquing", CVnVariant(-0.5, true)), 5100);
  EXPECT_EQ(shape(id)->oblique(), -0.5);
  EXPECT_DOUBLE_EQ(read(id, "Obliquing").GetDouble(), 2 * M_PI - 0.5);
}

TEST_F(Shape, AWidthFactorNotAboveZeroIsRefusedWithTheMessage) {
  OdDbObjectId id = addShape();
  GetVnSystemServices()->clearRecords();
  // An accepted value comes first, so that the checks after each refusal have a known 0.5 to find
  // unchanged.
  EXPECT_EQ(write(id, "Width factor", CVnVariant(0.5, true)), 5100);
  EXPECT_EQ(shape(id)->widthFactor(), 0.5);
  EXPECT_TRUE(messages().empty());
  // NaN belongs in this list because it compares false with zero either way: a test for "zero or
  // less" would let it through, a test for "above zero" doesn't.
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    // Cleared in each round, so the count of one below belongs to this write alone.
    GetVnSystemServices()->clearRecords();
    EXPECT_EQ(write(id, "Width factor", CVnVariant(bad, true)), -5001) << bad;
    ASSERT_EQ(messages().size(), 1u) << bad;
    EXPECT_EQ(messages()[0].text, CVnString(L"Invalid value for property Width factor"));
    EXPECT_EQ(messages()[0].caption, CVnString(L"Error"));
    EXPECT_EQ(shape(id)->widthFactor(), 0.5);
  }
  GetVnSystemServices()->clearRecords();
}

TEST_F(Shape, SizesAndThicknessesAreWrittenAsGiven) {
  OdDbObjectId id = addShape();
  EXPECT_EQ(write(id, "Size", CVnVariant(-3.0, true)), 5100);
  EXPECT_EQ(shape(id)->size(), -3.0);
  EXPECT_EQ(write(id, "Thickness", CVnVariant(-1.0, true)), 5100);
  EXPECT_EQ(shape(id)->thickness(), -1.0);
  // Sign doesn't matter for a size, but the value must be finite and must be a double: infinity
  // and the integer 3 are both refused, and the -3.0 written before stays.
  EXPECT_EQ(write(id, "Size", CVnVariant(std::numeric_limits<double>::infinity(), true)), -5001);
  EXPECT_EQ(write(id, "Size", CVnVariant(3)), -5001);
  EXPECT_EQ(shape(id)->size(), -3.0);
}

TEST_F(Shape, TheShownPositionWritesNothing) {
  OdDbObjectId id = addShape();
  // The shown value is read and written back inside the trace. The write answers 5100 although no
  // setPosition call is recorded, so an accepted write needn't have touched the entity.
  auto calls = vnshapes::traced([&] { EXPECT_EQ(write(id, "Position X", read(id, "Position X")), 5100); });
  for (const std::string& c : calls) EXPECT_EQ(c.find("setPosition"), std::string::npos) << c;
  // Writing one ordinate keeps the other two. Height 0 in the working plane is 5 in world
  // coordinates, while X 12 and Y 23 come back as they were.
  EXPECT_EQ(write(id, "Position Z", CVnVariant(0.0, true)), 5100);
  EXPECT_TRUE(shape(id)->position().isEqualTo(OdGePoint3d(12, 23, 5)));
}

// The shape's name is the label, its style's font file the value; the scale is the linetype scale.
TEST_F(Shape, TheListingPrintsNameAndFontOriginScaleAndRotation) {
  auto style = OdDbTextStyleTableRecord::createObject();
  style->setName(L"Shapes");
  style->setFileName(L"symbols.shx");
  OdDbSymbolTablePtr styles = OdDbSymbolTable::cast(db->getTextStyleTableId().openObject(OdDb::kForWrite).get());
  OdDbObjectId styleId = styles->add(style.get());
  // The style table is open for write here and is let go before the shape is made and opened.
  styles.release();
  OdDbObjectId id = addShape(-1.0);
  {
    // The inner block ends the write access before the shape is opened again for the listing. The
    // linetype scale of 3.0 differs from the size of 2.0, so the scale line shows which of the two
    // it prints.
    OdDbShapePtr s = OdDbShape::cast(id.openObject(OdDb::kForWrite).get());
    s->setStyleId(styleId);
    s->setLinetypeScale(3.0);
  }
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), true);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2].op, CVnPrintLine::kString);
  EXPECT_EQ(lines[2].label, CVnString(L"BOX"));
  EXPECT_EQ(std::get<CVnString>(lines[2].value), CVnString(L"symbols.shx"));
  EXPECT_EQ(lines[3].label, CVnString(L"origin point"));
  EXPECT_EQ(std::get<OdGePoint3d>(lines[3].value), OdGePoint3d(12, 23, 7));
  EXPECT_EQ(lines[4].op, CVnPrintLine::kScale);
  EXPECT_EQ(lines[4].label, CVnString(L"scale"));
  EXPECT_EQ(std::get<double>(lines[4].value), 3.0);
  EXPECT_EQ(lines[5].op, CVnPrintLine::kAngle);
  EXPECT_EQ(lines[5].label, CVnString(L"rotation angle"));
  // The listing prints the stored angle: -1.0 stays negative here, where the Rotation row would
  // show it with 2pi added.
  EXPECT_EQ(std::get<double>(lines[5].value), -1.0);
  // Without a style the font file is empty.
  OdDbObjectPtr plain = addShape().openObject();
  EXPECT_EQ(std::get<CVnString>(listing(plain.get(), false)[2].value), CVnString());
}

}  // namespace
