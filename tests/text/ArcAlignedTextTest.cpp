// Arc-aligned text: the rows, their ranges, the arc in the working plane.
#include <cmath>

#include "DbArcAlignedText.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Gives each test one arc-aligned text in the database, centred at (12, 23, 7). Tests reach it
// through the id and choose how to open it themselves.
class ArcAlignedText : public ModuleTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since the text is added to db at the end of this method.
    ModuleTest::SetUp();
    auto t = OdDbArcAlignedText::createObject();
    t->setTextString(L"Along");
    t->setCenter(OdGePoint3d(12, 23, 7));
    t->setTextSize(1.0);
    id = addEntity(db.get(), t.get());
  }
  // Looks at the stored state without opening the object, so it can be used next to the openings a
  // test holds.
  OdDbArcAlignedTextPtr text() { return OdDbArcAlignedText::cast(id.objectUnopened()); }
  OdDbObjectId id;
};

TEST_F(ArcAlignedText, Rows) {
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"ArcAlignedText"));
  Rows rows = requestRows(o.get());
  std::vector<std::string> names = rows.names();
  // There are 24 rows in all; namesFrom() without an argument returns the 16 compared below and
  // leaves out the other eight.
  ASSERT_EQ(names.size(), 24u);
  EXPECT_EQ(rows.namesFrom(),
            (std::vector<std::string>{"Contents", "Height", "Width Factor", "Char Spacing", "Center X", "Center Y",
                                      "Center Z", "Normal X", "Normal Y", "Normal Z", "Radius", "Start Angle",
                                      "End Angle", "Arc Offset", "Left Offset", "Right Offset"}));
  EXPECT_EQ(rows.find(CVnString(L"Center X"))->GetCategory(), CVnString(L"Position"));
  EXPECT_EQ(rows.find(CVnString(L"Left Offset"))->GetDarkIcon(), CVnString(L":/Misc/svg_icons/Misc/Offset_Left.svg"));
  EXPECT_EQ(rows.find(CVnString(L"Start Angle"))->GetDarkIcon(),
            CVnString(L":/Geometry/svg_icons/Geometry/Geometry_StartAngle.svg"));
  for (const wchar_t* r : {L"Normal X", L"Normal Y", L"Normal Z", L"Radius"}) {
    EXPECT_EQ(rows.find(CVnString(r))->GetSetMethod(), nullptr);
    // Called with a null description, so the method has to answer without looking at it.
    EXPECT_TRUE(rows.find(CVnString(r))->GetIsReadOnlyMethod()(o.get(), nullptr));
  }
  EXPECT_FALSE(read(id, "Width Factor").GetDoubleFlag()) << "a scale value";
  EXPECT_TRUE(read(id, "Height").GetDoubleFlag());
}

// The height must be above zero. Width factor, character spacing and the left and right offsets
// may be zero but not negative. The arc offset and the angles take negative values too, and the
// non-finite values tried are refused.
TEST_F(ArcAlignedText, Ranges) {
  struct Case {
    const char* row;
    double value;
    int result;
  } const cases[] = {
      {"Height", 0.0, -5001},        {"Height", -1.0, -5001},       {"Height", 0.5, 5100},
      {"Width Factor", 0.0, 5100},   {"Width Factor", -0.1, -5001}, {"Char Spacing", 0.0, 5100},
      {"Char Spacing", -0.1, -5001}, {"Left Offset", 0.0, 5100},    {"Left Offset", -1.0, -5001},
      {"Right Offset", -1.0, -5001}, {"Arc Offset", -2.0, 5100},    {"Start Angle", 7.0, 5100},
      {"End Angle", -1.0, 5100},     {"Height", NAN, -5001},        {"Arc Offset", INFINITY, -5001},
      {"Left Offset", NAN, -5001},
  };
  // The cases run in order on one text, so accepted values stay in place for the later cases and
  // for the checks after the loop.
  for (const auto& c : cases) {
    CVnVariant before = read(id, c.row);
    EXPECT_EQ(write(id, c.row, CVnVariant(c.value, true)), c.result) << c.row << " " << c.value;
    if (c.result == -5001) {
      // A refused value must leave the row reading as it did before the write.
      EXPECT_EQ(read(id, c.row), before) << c.row;
    }
  }
  // 0.5 is the one height in the table that was accepted; the NaN tried after it left no trace.
  EXPECT_EQ(text()->textSize(), 0.5);
  // Angles are written as typed, and shown in [0, 2pi).
  EXPECT_EQ(text()->startAngle(), 7.0);
  EXPECT_EQ(text()->endAngle(), -1.0);
  // The stored -1 is shown one turn further on, as 2 * pi - 1, about 5.283.
  EXPECT_NEAR(read(id, "End Angle").GetDouble(), 2 * M_PI - 1.0, 1e-12);
  // The type has to match as well: an integer is refused for the height although 2 lies in its
  // range, and a number is refused for the contents.
  EXPECT_EQ(write(id, "Height", CVnVariant(2)), -5001);
  EXPECT_EQ(write(id, "Contents", CVnVariant(1.0, true)), -5001);
  EXPECT_EQ(write(id, "Contents", CVnVariant(CVnString(L"New"))), 5100);
  EXPECT_EQ(text()->textString(), OdString(L"New"));
}

// The fixture's working plane: X along world Y, origin (10, 20, 5).
TEST_F(ArcAlignedText, CentreAndNormalInTheWorkingPlane) {
  // Relative to the plane's origin the centre is (2, 3, 2). The plane's X runs along world Y and
  // gives 3; its Y runs against world X and gives -2.
  EXPECT_DOUBLE_EQ(read(id, "Center X").GetDouble(), 3.0);
  EXPECT_DOUBLE_EQ(read(id, "Center Y").GetDouble(), -2.0);
  // Writing back the value just read must leave the centre exactly where it was, with no drift
  // from the conversion there and back.
  EXPECT_EQ(write(id, "Center X", CVnVariant(3.0, true)), 5100);
  EXPECT_EQ(text()->center(), OdGePoint3d(12, 23, 7));
  EXPECT_EQ(write(id, "Center X", CVnVariant(5.0, true)), 5100);
  // A plane X of 5 is world Y 20 + 5 = 25; the other two coordinates stay as they were.
  EXPECT_TRUE(text()->center().isEqualTo(OdGePoint3d(12, 25, 7), OdGeTol(1e-9)));
  // The normal is a direction: the plane's shifted origin does not move it.
  EXPECT_DOUBLE_EQ(read(id, "Normal X").GetDouble(), 0.0);
  EXPECT_DOUBLE_EQ(read(id, "Normal Y").GetDouble(), 0.0);
  EXPECT_DOUBLE_EQ(read(id, "Normal Z").GetDouble(), 1.0);
  OdDbArcAlignedTextPtr(id.openObject(OdDb::kForWrite))->setNormal(OdGeVector3d(1, 0, 0));
  // World X is the plane's negative Y, so this normal reads -1 there.
  EXPECT_NEAR(read(id, "Normal Y").GetDouble(), -1.0, 1e-12);
}

TEST_F(ArcAlignedText, CharSpacingIsFixedForFittedText) {
  OdDbObjectPtr o = id.openObject();
  // The description is fetched once, while the spacing is still editable, and asked again after
  // the change.
  CVnPropertyDescription* d = requestRows(o.get()).find(CVnString(L"Char Spacing"));
  EXPECT_FALSE(d->GetIsReadOnlyMethod()(o.get(), d));
  // The alignment changes through another opening, without a new row request, so the read-only
  // method has to look at the object at each call.
  OdDbArcAlignedTextPtr(id.openObject(OdDb::kForWrite))->setAlignment(1);
  EXPECT_TRUE(d->GetIsReadOnlyMethod()(o.get(), d));
}

}  // namespace
