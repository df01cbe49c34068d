// The line's rows in a rotated working plane, and its listing in both output modes.
#include <cmath>

#include "DbCamera.h"
#include "DbLine.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Checks the line's twelve own rows and its listing. Ids come from addLine, which leaves the line
// closed; value() then reads a row, write() changes it, and line() looks at the stored world
// coordinates. Most tests use the fixture's drawing with its rotated and shifted working plane, so
// rows and stored points differ, while LineAngle and the listing test make drawings of their own.
class Line : public ModuleTest {
 protected:
  // A null database means the fixture's own. The local pointer goes away on return, so the id can
  // be opened afterwards.
  OdDbObjectId addLine(const OdGePoint3d& s, const OdGePoint3d& e, OdDbDatabase* in = nullptr) {
    auto line = OdDbLine::createObject();
    line->setStartPoint(s);
    line->setEndPoint(e);
    return addEntity(in ? in : db.get(), line.get());
  }
  // Besides the number this checks on each reading that the variant is a double with its flag set,
  // which holds for every row read through it.
  double value(const OdDbObjectId& id, const char* row) {
    CVnVariant v = read(id, row);
    EXPECT_EQ(v.GetType(), CVnVariant::kDouble) << row;
    EXPECT_TRUE(v.GetDoubleFlag());
    return v.GetDouble();
  }
  OdDbLinePtr line(const OdDbObjectId& id) { return OdDbLine::cast(id.objectUnopened()); }
};

TEST_F(Line, RowsFollowTheGeneralRows) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"Line"));
  Rows rows = requestRows(o.get());
  std::vector<std::string> names = rows.names();
  ASSERT_EQ(names.size(), 20u);
  // Without an argument namesFrom() starts after the eight General rows, which leaves 12 of the
  // 20.
  EXPECT_EQ(rows.namesFrom(), (std::vector<std::string>{"Thickness", "Start X", "Start Y", "Start Z", "End X", "End Y",
                                                        "End Z", "Delta X", "Delta Y", "Delta Z", "Length", "Angle"}));
  EXPECT_EQ(rows.find(CVnString(L"Thickness"))->GetVisibility(), 4);
  EXPECT_EQ(rows.find(CVnString(L"Thickness"))->GetType().GetTypeCode(), 0);
  EXPECT_EQ(rows.find(CVnString(L"Start X"))->GetVisibility(), 0);
  EXPECT_EQ(rows.find(CVnString(L"Start X"))->GetCategory(), CVnString(L"Geometry"));
  EXPECT_EQ(rows.find(CVnString(L"Angle"))->GetType().GetEditor(), CVnString(CVnPropertyType::kOrientGUID));
  EXPECT_EQ(rows.find(CVnString(L"Delta X"))->GetSetMethod(), nullptr);
  EXPECT_TRUE(rows.find(CVnString(L"Length"))->GetIsReadOnlyMethod()(o.get(), nullptr));
}

// The fixture's working plane has its X axis along world Y and its origin at (10, 20, 5).
TEST_F(Line, CoordinatesAreShownInTheWorkingPlane) {
  OdDbObjectId id = addLine(OdGePoint3d(12, 23, 7), OdGePoint3d(15, 21, 5));
  EXPECT_DOUBLE_EQ(value(id, "Start X"), 3.0);   // world y - 20
  EXPECT_DOUBLE_EQ(value(id, "Start Y"), -2.0);  // -(world x - 10)
  EXPECT_DOUBLE_EQ(value(id, "Start Z"), 2.0);
  // The world difference is (3, -2, -2). The plane's X takes world Y, giving -2, and its Y takes
  // minus world X, giving -3. The squares 4 + 9 + 4 make the 17 under the root.
  EXPECT_DOUBLE_EQ(value(id, "Delta X"), -2.0);
  EXPECT_DOUBLE_EQ(value(id, "Delta Y"), -3.0);
  EXPECT_DOUBLE_EQ(value(id, "Delta Z"), -2.0);
  EXPECT_DOUBLE_EQ(value(id, "Length"), std::sqrt(17.0));
  // atan2 answers about -2.16 for this direction, and the row shows angles from 0 upwards, so a
  // full turn is added: about 4.12.
  EXPECT_NEAR(value(id, "Angle"), std::atan2(-3.0, -2.0) + 2 * M_PI, 1e-12);
}

TEST_F(Line, WritingXMovesAlongThePlanesXAxisOnly) {
  OdDbObjectId id = addLine(OdGePoint3d(12, 23, 7), OdGePoint3d(15, 21, 5));
  // X = 10 in the plane is world y = 20 + 10 = 30. World x and z keep 12 and 7, so the other two
  // plane coordinates do not move.
  EXPECT_EQ(write(id, "Start X", CVnVariant(10.0, true)), 5100);
  EXPECT_TRUE(line(id)->startPoint().isEqualTo(OdGePoint3d(12, 30, 7), OdGeTol(1e-9)));
  EXPECT_DOUBLE_EQ(value(id, "Start Y"), -2.0);
  // The end point already lies at height 5, the plane's origin, so 0 is its current value and the
  // point stays put.
  EXPECT_EQ(write(id, "End Z", CVnVariant(0.0, true)), 5100);
  EXPECT_TRUE(line(id)->endPoint().isEqualTo(OdGePoint3d(15, 21, 5), OdGeTol(1e-9)));
}

TEST_F(Line, TheCurrentValueWritesNothing) {
  OdDbObjectId id = addLine(OdGePoint3d(12, 23, 7), OdGePoint3d(15, 21, 5));
  double x = value(id, "Start X");
  odTraceLog().clear();
  odTraceEnable(true);
  EXPECT_EQ(write(id, "Start X", CVnVariant(x, true)), 5100);
  odTraceEnable(false);
  // The write is answered as accepted, yet no setter ran. Equal values must be recognised before
  // the entity is touched.
  EXPECT_TRUE(odTraceLog().empty());
}

TEST_F(Line, BadValuesAreRefused) {
  OdDbObjectId id = addLine(OdGePoint3d(12, 23, 7), OdGePoint3d(15, 21, 5));
  // The integer 3 is refused just like the string: these rows take doubles only and convert
  // nothing.
  const CVnVariant bad[] = {CVnVariant(CVnString(L"3")),    CVnVariant(3),
                            CVnVariant(std::nan(""), true), CVnVariant(INFINITY, true),
                            CVnVariant(-INFINITY, true),    CVnVariant()};
  for (const char* row : {"Start X", "End Y", "Thickness"})
    for (const auto& v : bad) EXPECT_EQ(write(id, row, v), -5001) << row;
  EXPECT_EQ(line(id)->startPoint(), OdGePoint3d(12, 23, 7));
  EXPECT_EQ(line(id)->endPoint(), OdGePoint3d(15, 21, 5));
  EXPECT_EQ(line(id)->thickness(), 0.0);
}

TEST_F(Line, ThicknessTakesAnyFiniteValue) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  EXPECT_EQ(write(id, "Thickness", CVnVariant(-2.5, true)), 5100);
  EXPECT_EQ(line(id)->thickness(), -2.5);
  EXPECT_DOUBLE_EQ(value(id, "Thickness"), -2.5);
}

TEST(LineAngle, InTheWorldPlane) {
  // There is no ModuleTest fixture here, so the test has to load the module itself before it can
  // request rows.
  loadedModule();
  OdDbDatabasePtr db = newDrawing();
  struct Case {
    OdGePoint3d s, e;
    double angle, length;
  } const cases[] = {
      {{1, 1, 0}, {0, 0, 0}, 5 * M_PI / 4, std::sqrt(2.0)},
      {{0, 0, 0}, {0, 0, -4}, 0.0, 4.0},  // parallel to Z
      {{2, 2, 2}, {2, 2, 2}, 0.0, 0.0},   // zero length
      {{0, 0, 0}, {0, -1, 0}, 3 * M_PI / 2, 1.0},
  };
  // The first case runs from (1, 1) to (0, 0), so its delta is (-1, -1), which is 225 degrees or 5
  // pi / 4. A line parallel to Z has no direction in the plane and answers 0, as does one of zero
  // length.
  for (const auto& c : cases) {
    auto l = OdDbLine::createObject();
    l->setStartPoint(c.s);
    l->setEndPoint(c.e);
    OdDbObjectId id = addEntity(db.get(), l.get());
    l.release();
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    EXPECT_NEAR(get(o.get(), rows.find(CVnString(L"Angle"))).GetDouble(), c.angle, 1e-12);
    EXPECT_NEAR(get(o.get(), rows.find(CVnString(L"Length"))).GetDouble(), c.length, 1e-12);
    EXPECT_EQ(get(o.get(), rows.find(CVnString(L"Delta Z"))).GetDouble(), c.e.z - c.s.z);
  }
}

// Reduces a listing to operation and label so that its order can be compared as a whole; the
// values are checked separately by index.
std::vector<std::string> labels(const std::vector<CVnPrintLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(std::string(CVnPrintLine::opName(l.op)) + " " + l.label.toUtf8());
  return out;
}

TEST_F(Line, ListingInBothModes) {
  // A tilted working plane: rotated about world X.
  OdDbDatabasePtr tilted = newDrawing(OdGePoint3d(1, 2, 3), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 0.6, 0.8));
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 4, 0), tilted.get());
  OdDbObjectPtr o = id.openObject();

  auto world = listing(o.get(), false);
  EXPECT_EQ(labels(world),
            (std::vector<std::string>{"PrintHeader LINE", "PrintString Layer", "PrintPoint from point",
                                      "PrintPoint to point", "PrintDist Length", "PrintAngle Angle in XY Plane",
                                      "PrintDist Delta X", "PrintDist Delta Y", "PrintDist Delta Z"}));
  EXPECT_EQ(std::get<double>(world[4].value), 5.0);
  EXPECT_NEAR(std::get<double>(world[5].value), std::atan2(4.0, 3.0), 1e-12);

  auto ucs = listing(o.get(), true);
  // One entry more than in world mode: "Length in CCS" at index 5 pushes the angle to 6 and the
  // deltas to 7 to 9.
  ASSERT_EQ(ucs.size(), 10u);
  EXPECT_EQ(labels(ucs)[5], "PrintDist Length in CCS");
  // Points go out as world points; computed values are in the plane.
  EXPECT_EQ(std::get<OdGePoint3d>(ucs[3].value), OdGePoint3d(3, 4, 0));
  // Turning the axes does not change the spatial length: 9 + 5.76 + 10.24 = 25.
  EXPECT_DOUBLE_EQ(std::get<double>(ucs[4].value), 5.0);
  // In the plane the line runs 3 along X and 2.4 along Y (4 * 0.6), so its projection is shorter.
  EXPECT_NEAR(std::get<double>(ucs[5].value), std::hypot(3.0, 2.4), 1e-12);
  EXPECT_NEAR(std::get<double>(ucs[7].value), 3.0, 1e-12);
  EXPECT_NEAR(std::get<double>(ucs[8].value), 2.4, 1e-12);
  EXPECT_NEAR(std::get<double>(ucs[9].value), -3.2, 1e-12);
}

TEST_F(Line, ThePrinterOfAnotherClassListsTheHeaderOnly) {
  auto camera = OdDbCamera::createObject();
  OdDbObjectId id = addEntity(db.get(), camera.get());
  camera.release();
  OdDbObjectPtr o = id.openObject();
  CVnPrintInfoContext ctx;
  // The printer is taken from the line's class but given a camera, so it has to check the object
  // itself before it reads any line data.
  OdRxObjectPtr x = OdDbLine::desc()->getX(CVnPrintObjectInfoPE::desc());
  dynamic_cast<CVnPrintObjectInfoPE*>(x.get())->PrintObjectInfo(o.get(), ctx);
  EXPECT_EQ(labels(ctx.lines()), (std::vector<std::string>{"PrintHeader CAMERA", "PrintString Layer"}));
}

}  // namespace
