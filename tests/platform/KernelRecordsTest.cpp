// What the kernel records for the host: print operations, message boxes and command-line notices.
#include "DbLine.h"
#include "PlatformTestUtil.h"
#include "VnSystemServices.h"
#include "VnTestSupport.h"

namespace {

TEST(PrintInfoContextTest, RecordsEveryOperationInOrderWithLabelAndValue) {
  CVnPrintInfoContext ctx;
  ctx.PrintHeader(L"LINE", L"2A");
  ctx.PrintPoint(L"from", OdGePoint3d(1, 2, 3));
  // The argument type selects the overload: a 2D point is recorded as kPoint2d, although both
  // operations report the name PrintPoint.
  ctx.PrintPoint(L"flat", OdGePoint2d(4, 5));
  ctx.PrintDist(L"length", 7.5);
  ctx.PrintAngle(L"angle", 0.25);
  ctx.PrintArea(L"area", 12.0);
  ctx.PrintScale(L"scale", 2.0);
  ctx.PrintWidth(L"width", 0.5);
  ctx.PrintInt(L"count", -3);
  ctx.PrintBool(L"closed", true);
  ctx.PrintString(L"layer", L"Walls");
  ctx.PrintVector3D(L"normal", OdGeVector3d(0, 0, 1));

  using L = CVnPrintLine;
  struct Expected {
    L::Op op;
    const char* opName;
    const wchar_t* label;
    // Taking the type from the record's own member lets one table hold strings, points, numbers, a
    // flag and a vector.
    decltype(L::value) value;
  } expected[] = {
      {L::kHeader, "PrintHeader", L"LINE", CVnString(L"2A")},
      {L::kPoint, "PrintPoint", L"from", OdGePoint3d(1, 2, 3)},
      {L::kPoint2d, "PrintPoint", L"flat", OdGePoint2d(4, 5)},
      {L::kDist, "PrintDist", L"length", 7.5},
      {L::kAngle, "PrintAngle", L"angle", 0.25},
      {L::kArea, "PrintArea", L"area", 12.0},
      {L::kScale, "PrintScale", L"scale", 2.0},
      {L::kWidth, "PrintWidth", L"width", 0.5},
      {L::kInt, "PrintInt", L"count", -3},
      {L::kBool, "PrintBool", L"closed", true},
      {L::kString, "PrintString", L"layer", CVnString(L"Walls")},
      {L::kVector3d, "PrintVector3D", L"normal", OdGeVector3d(0, 0, 1)},
  };
  const auto& lines = ctx.lines();
  // This has to stop the test on a mismatch, because the loop below uses the index of the recorded
  // lines to read the expected table.
  ASSERT_EQ(lines.size(), sizeof expected / sizeof expected[0]);
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(expected[i].opName);
    EXPECT_EQ(lines[i].op, expected[i].op);
    EXPECT_STREQ(L::opName(lines[i].op), expected[i].opName);
    EXPECT_EQ(lines[i].label, CVnString(expected[i].label));
    EXPECT_TRUE(lines[i].value == expected[i].value);
  }
  ctx.clear();
  EXPECT_TRUE(ctx.lines().empty());
}

TEST(PrintInfoContextTest, KeepsTheWorkingPlaneSettingItWasMadeWith) {
  const OdGeMatrix3d m = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3));
  // The second context is made without arguments and shows the defaults: world coordinates and an
  // identity matrix.
  CVnPrintInfoContext inUcs(true, m), plain;
  EXPECT_TRUE(inUcs.IsPrintInUCS());
  EXPECT_TRUE(inUcs.GetWorldToWorkingPlaneMatrix().isEqualTo(m));
  EXPECT_FALSE(plain.IsPrintInUCS());
  EXPECT_TRUE(plain.GetWorldToWorkingPlaneMatrix().isEqualTo(OdGeMatrix3d::kIdentity));
}

TEST(PrintInfoContextTest, ThePlatformPrinterWritesTheHeaderAndTheLayer) {
  OdDbDatabasePtr db = vntest::newDrawing();
  OdDbObjectId walls = vntest::addLayer(db.get(), L"Walls");
  OdDbLinePtr line = OdDbLine::createObject();
  // The line joins the database before it gets its layer, because the layer id belongs to that
  // database. Joining also gives it the handle that is compared below.
  vntest::addEntity(db.get(), line.get());
  ASSERT_EQ(line->setLayer(walls), eOk);

  OdStaticRxObject<CVnPrintObjectInfoPE> printer;
  CVnPrintInfoContext ctx;
  printer.PrintObjectInfo(line.get(), ctx);
  ASSERT_EQ(ctx.lines().size(), 2u);
  EXPECT_EQ(ctx.lines()[0].op, CVnPrintLine::kHeader);
  EXPECT_EQ(ctx.lines()[0].label, CVnString(L"LINE"));
  // The header carries the handle as text. The expected string is first converted to the type of
  // the record's value so that the two can be compared.
  EXPECT_TRUE(ctx.lines()[0].value == decltype(CVnPrintLine::value)(CVnString(line->getDbHandle().ascii())));
  EXPECT_EQ(ctx.lines()[1].op, CVnPrintLine::kString);
  EXPECT_EQ(ctx.lines()[1].label, CVnString(L"Layer"));
  EXPECT_TRUE(ctx.lines()[1].value == decltype(CVnPrintLine::value)(CVnString(L"Walls")));

  // A non-entity gets the header only.
  ctx.clear();
  // The temporary smart pointer lives until the end of this statement, so the object stays open
  // throughout the call.
  printer.PrintObjectInfo(walls.openObject().get(), ctx);
  ASSERT_EQ(ctx.lines().size(), 1u);
  EXPECT_EQ(ctx.lines()[0].label, CVnString(L"LAYERTABLERECORD"));
}

class SystemServicesTest : public ::testing::Test {
 protected:
  // The services object is shared by the whole process, so records from earlier tests are dropped
  // before this one counts its own.
  void SetUp() override { services->clearRecords(); }
  // Clearing again afterwards keeps these records out of tests that do not use this fixture.
  void TearDown() override { services->clearRecords(); }
  SystemServices* services = GetVnSystemServices();
};

TEST_F(SystemServicesTest, RecordsMessageBoxesAndNoticesSeparatelyInOrder) {
  ASSERT_EQ(services, GetVnSystemServices());
  // The box is recorded instead of waiting for an answer, and the result is 0 for either flags
  // value used here.
  EXPECT_EQ(services->ShowMessageBox(L"first text", L"Caption A", 0), 0);
  services->WriteCommandLine(L"notice 1");
  EXPECT_EQ(services->ShowMessageBox(L"second text", L"Caption B", 48), 0);
  services->WriteCommandLine(L"notice 2");

  ASSERT_EQ(services->messages().size(), 2u);
  EXPECT_EQ(services->messages()[0].caption, CVnString(L"Caption A"));
  EXPECT_EQ(services->messages()[0].text, CVnString(L"first text"));
  EXPECT_EQ(services->messages()[1].caption, CVnString(L"Caption B"));
  EXPECT_EQ(services->messages()[1].text, CVnString(L"second text"));
  // Boxes and notices were issued alternately, yet each list holds just its own kind in the order
  // of the calls.
  EXPECT_EQ(services->commandLine(), (std::vector<CVnString>{L"notice 1", L"notice 2"}));

  services->clearRecords();
  EXPECT_TRUE(services->messages().empty());
  EXPECT_TRUE(services->commandLine().empty());
}

}  // namespace
