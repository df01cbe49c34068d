// Arc-aligned text: the rows, their ranges, the arc in the working plane.
#include <cmath>

#include "DbArcAlignedText.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

class ArcAlignedText : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    auto t = OdDbArcAlignedText::createObject();
    t->setTextString(L"Along");
    t->setCenter(OdGePoint3d(12, 23, 7));
    t->setTextSize(1.0);
    id = addEntity(db.get(), t.get());
  }
  OdDbArcAlignedTextPtr text() { return OdDbArcAlignedText::cast(id.objectUnopened()); }
  CVnVariant read(const wchar_t* row) {
    OdDbObjectPtr o = id.openObject();
    return get(o.get(), requestRows(o.get()).find(CVnString(row)));
  }
  int write(const wchar_t* row, const CVnVariant& v) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    return set(o.get(), requestRows(o.get()).find(CVnString(row)), v);
  }
  OdDbObjectId id;
};

TEST_F(ArcAlignedText, Rows) {
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"ArcAlignedText"));
  Rows rows = requestRows(o.get());
  std::vector<std::string> names = rows.names();
  ASSERT_EQ(names.size(), 24u);
  EXPECT_EQ(std::vector<std::string>(names.begin() + 8, names.end()),
            (std::vector<std::string>{"Contents", "Height", "Width Factor", "Char Spacing", "Center X", "Center Y",
                                      "Center Z", "Normal X", "Normal Y", "Normal Z", "Radius", "Start Angle",
                                      "End Angle", "Arc Offset", "Left Offset", "Right Offset"}));
  EXPECT_EQ(rows.find(CVnString(L"Center X"))->GetCategory(), CVnString(L"Position"));
  EXPECT_EQ(rows.find(CVnString(L"Left Offset"))->GetDarkIcon(), CVnString(L":/Misc/svg_icons/Misc/Offset_Left.svg"));
  EXPECT_EQ(rows.find(CVnString(L"Start Angle"))->GetDarkIcon(),
            CVnString(L":/Geometry/svg_icons/Geometry/Geometry_StartAngle.svg"));
  for (const wchar_t* r : {L"Normal X", L"Normal Y", L"Normal Z", L"Radius"}) {
    EXPECT_EQ(rows.find(CVnString(r))->GetSetMethod(), nullptr);
    EXPECT_TRUE(rows.find(CVnString(r))->GetIsReadOnlyMethod()(o.get(), nullptr));
  }
  EXPECT_FALSE(read(L"Width Factor").GetDoubleFlag()) << "a scale value";
  EXPECT_TRUE(read(L"Height").GetDoubleFlag());
}

TEST_F(ArcAlignedText, Ranges) {
  struct Case {
    const wchar_t* row;
    double value;
    int result;
  } const cases[] = {
      {L"Height", 0.0, -5001},       {L"Height", -1.0, -5001},       {L"Height", 0.5, 5100},
      {L"Width Factor", 0.0, 5100},  {L"Width Factor", -0.1, -5001}, {L"Char Spacing", 0.0, 5100},
      {L"Char Spacing", -0.1, -5001}, {L"Left Offset", 0.0, 5100},   {L"Left Offset", -1.0, -5001},
      {L"Right Offset", -1.0, -5001}, {L"Arc Offset", -2.0, 5100},    {L"Start Angle", 7.0, 5100},
      {L"End Angle", -1.0, 5100},    {L"Height", NAN, -5001},        {L"Arc Offset", INFINITY, -5001},
      {L"Left Offset", NAN, -5001},
  };
  for (const auto& c : cases) {
    CVnVariant before = read(c.row);
    EXPECT_EQ(write(c.row, CVnVariant(c.value, true)), c.result) << CVnString(c.row).toUtf8() << " " << c.value;
    if (c.result == -5001) {
      EXPECT_EQ(read(c.row), before) << CVnString(c.row).toUtf8();
    }
  }
  EXPECT_EQ(text()->textSize(), 0.5);
  // Angles are written as typed, and shown in [0, 2pi).
  EXPECT_EQ(text()->startAngle(), 7.0);
  EXPECT_EQ(text()->endAngle(), -1.0);
  EXPECT_NEAR(read(L"End Angle").GetDouble(), 2 * M_PI - 1.0, 1e-12);
  EXPECT_EQ(write(L"Height", CVnVariant(2)), -5001);
  EXPECT_EQ(write(L"Contents", CVnVariant(1.0, true)), -5001);
  EXPECT_EQ(write(L"Contents", CVnVariant(CVnString(L"New"))), 5100);
  EXPECT_EQ(text()->textString(), OdString(L"New"));
}

// The fixture's working plane: X along world Y, origin (10, 20, 5).
TEST_F(ArcAlignedText, CentreAndNormalInTheWorkingPlane) {
  EXPECT_DOUBLE_EQ(read(L"Center X").GetDouble(), 3.0);
  EXPECT_DOUBLE_EQ(read(L"Center Y").GetDouble(), -2.0);
  EXPECT_EQ(write(L"Center X", CVnVariant(3.0, true)), 5100);
  EXPECT_EQ(text()->center(), OdGePoint3d(12, 23, 7));
  EXPECT_EQ(write(L"Center X", CVnVariant(5.0, true)), 5100);
  EXPECT_TRUE(text()->center().isEqualTo(OdGePoint3d(12, 25, 7), OdGeTol(1e-9)));
  // The normal is a direction: the plane's shifted origin does not move it.
  EXPECT_DOUBLE_EQ(read(L"Normal X").GetDouble(), 0.0);
  EXPECT_DOUBLE_EQ(read(L"Normal Y").GetDouble(), 0.0);
  EXPECT_DOUBLE_EQ(read(L"Normal Z").GetDouble(), 1.0);
  OdDbArcAlignedTextPtr(id.openObject(OdDb::kForWrite))->setNormal(OdGeVector3d(1, 0, 0));
  EXPECT_NEAR(read(L"Normal Y").GetDouble(), -1.0, 1e-12);
}

TEST_F(ArcAlignedText, CharSpacingIsFixedForFittedText) {
  OdDbObjectPtr o = id.openObject();
  CVnPropertyDescription* d = requestRows(o.get()).find(CVnString(L"Char Spacing"));
  EXPECT_FALSE(d->GetIsReadOnlyMethod()(o.get(), d));
  OdDbArcAlignedTextPtr(id.openObject(OdDb::kForWrite))->setAlignment(1);
  EXPECT_TRUE(d->GetIsReadOnlyMethod()(o.get(), d));
}

}  // namespace
