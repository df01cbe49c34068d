// The hatch printer: the header, the annotation lines, pattern, scale, angle, area, associativity and origin.
#include "HatchFixture.h"

namespace {
using namespace vntest;

using HatchListing = HatchTest;
// Prints hatches through the listing helper and checks the lines in order, first their kinds and
// labels, then their values. Expected labels go through the same translation lookup as the printed
// ones, so the tests hold with and without the test catalogue. Property changes are made through
// short-lived write pointers, which are gone before the hatch is opened again for printing.
INSTANTIATE_TEST_SUITE_P(Catalogues, HatchListing, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// Joins the print operation and the label of each line, so one vector comparison catches a wrong
// kind, a wrong label, a missing line and a wrong order.
std::vector<std::string> labels(const std::vector<CVnPrintLine>& lines) {
  std::vector<std::string> out;
  for (const CVnPrintLine& l : lines) out.push_back(std::string(CVnPrintLine::opName(l.op)) + " " + l.label.toUtf8());
  return out;
}

TEST_P(HatchListing, LinesWithAndWithoutAnnotation) {
  OdDbObjectId id = addHatch(0, 0, 10, L"ACAD_GRID_ACAD_acad_X");
  {
    OdDbHatchPtr h = hatch(id);
    h->setPatternScale(2);
    h->setPatternAngle(0.5);
    h->setAssociative(true);
    h->setOriginPoint(OdGePoint2d(3, 4));
    h->setElevation(5);
  }
  for (bool annotative : {false, true}) {
    hatch(id)->setAnnotative(annotative);
    for (bool inUcs : {false, true}) {
      OdDbObjectPtr o = id.openObject();
      std::vector<CVnPrintLine> lines = listing(o.get(), inUcs);
      std::vector<std::string> got = labels(lines);
      size_t header = 0;
      while (header < lines.size() && lines[header].label != tr("info_items", "Annotative")) ++header;
      // The header is whatever precedes the Annotative line. Without that line the index would
      // reach the end and the reads below would be out of range, so the test stops here.
      ASSERT_LT(header, lines.size());
      std::vector<std::string> expected;
      auto line = [&](const char* op, const char* key) {
        expected.push_back(std::string(op) + " " + tr("info_items", key).toUtf8());
      };
      line("PrintString", "Annotative");
      if (annotative) line("PrintString", "Annotative Scale");
      for (auto [op, key] : std::vector<std::pair<const char*, const char*>>{{"PrintString", "Hatch pattern"},
                                                                             {"PrintScale", "Hatch scale"},
                                                                             {"PrintAngle", "Hatch angle"},
                                                                             {"PrintArea", "Area"},
                                                                             {"PrintString", "Related"},
                                                                             {"PrintPoint", "Origin"}})
        line(op, key);
      EXPECT_EQ(std::vector<std::string>(got.begin() + header, got.end()), expected);
      // Steps through the lines in the order just compared. The annotative scale adds a line, so
      // the pointer takes one extra step in that case and the later reads stay aligned.
      const CVnPrintLine* at = &lines[header];
      EXPECT_EQ(std::get<CVnString>(at->value), tr("property_values", annotative ? "Yes" : "No"));
      if (annotative) {
        EXPECT_EQ(std::get<CVnString>((++at)->value), CVnString(L"1:2"));
      }
      // Both upper-case ACAD_ pieces of ACAD_GRID_ACAD_acad_X are dropped, the inner one too,
      // while the lower-case acad_ stays.
      EXPECT_EQ(std::get<CVnString>((++at)->value), CVnString(L"GRID_acad_X"));
      EXPECT_EQ(std::get<double>((++at)->value), 2);
      EXPECT_EQ(std::get<double>((++at)->value), 0.5);
      EXPECT_NEAR(std::get<double>((++at)->value), 100, 1e-9);
      EXPECT_EQ(std::get<CVnString>((++at)->value), tr("property_values", "Yes"));
      // The origin in the working plane whatever the listing asks: world (3, 4) is (-16, 7) there.
      OdGePoint2d origin = std::get<OdGePoint2d>((++at)->value);
      // The plane's X runs along world Y from 20, giving 4 - 20 = -16; its Y runs against world X
      // from 10, giving 10 - 3 = 7.
      EXPECT_NEAR(origin.x, -16, 1e-12);
      EXPECT_NEAR(origin.y, 7, 1e-12);
    }
  }
}

TEST_P(HatchListing, GradientAndAShiftedWorldPlane) {
  // Replaces the fixture's drawing before the gradient is added, because the add helpers work on
  // the current one.
  db = newDrawing(OdGePoint3d(10, 0, 0));
  OdDbObjectId id = addGradient();
  hatch(id)->setOriginPoint(OdGePoint2d(3, 4));
  hatch(id)->setElevation(5);
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), false);
  OdGePoint2d origin = std::get<OdGePoint2d>(lines.back().value);
  // This plane is moved but not turned: 3 - 10 = -7, and 4 is unchanged. The listing was asked for
  // without the working plane, yet the origin is still given in it.
  EXPECT_NEAR(origin.x, -7, 1e-12);
  EXPECT_NEAR(origin.y, 4, 1e-12);
  // Area, associativity and origin close the listing, so the area is third from the end: 4 x 4 =
  // 16.
  EXPECT_NEAR(std::get<double>(lines[lines.size() - 3].value), 16, 1e-9);
}

}  // namespace
