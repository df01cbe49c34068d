// The lightweight polyline: its rows, the constant width broken up by a segment width, the index guard, global
// width, length, area text, closure, the match-properties row and the listing.
#include <QString>
#include <cmath>

#include "DbLine.h"
#include "PolylineFixture.h"

namespace {
using namespace vntest;

using Polyline = CataloguedPolylineTest;
// The cases with TEST_P compare texts under both settings of the catalogue. Those with TEST_F join
// the PolylineTest suite shared with the 2D and 3D files, so a new one needs a name not used
// there.
INSTANTIATE_TEST_SUITE_P(Catalogues, Polyline, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// Tests may take the first few corners for a shorter polyline. All four, closed, have a length of
// 40.
const std::vector<OdGePoint2d> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// The widths are read directly from the polyline and not through its rows, so a test can see what
// a write really stored. There is one start and end pair for each vertex, and an empty result for
// no vertices.
std::vector<std::pair<double, double>> widthsOf(const OdDbPolyline* p) {
  std::vector<std::pair<double, double>> out(p->numVerts());
  for (unsigned i = 0; i < p->numVerts(); ++i) p->getWidthsAt(i, out[i].first, out[i].second);
  return out;
}

TEST_P(Polyline, Rows) {
  OdDbObjectId id = addLw(kSquare, true);
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()).toUtf8(), tr("entity_types", "PolyLine"));
  Rows rows = requestRows(o.get());
  // Unlike the 2D polyline there is no Fit/Smooth row. Thickness keeps its place in the list but
  // has the same visibility as the match-properties row.
  std::vector<std::string> expected = trKeys(
      "property_types", {"Thickness", "Vertex", "Vertex X", "Vertex Y", "Start segment width", "End segment width",
                         "Global width", "Elevation", "Area", "Length", "Closed", "LineStyleGen"});
  expected.push_back("MATCHPROP_Polyline");
  EXPECT_EQ(rows.namesFrom(), expected);
  EXPECT_EQ(rows.byKey("Thickness")->GetType().GetTypeCode(), CVnVariant::kUnspecified);
  EXPECT_EQ(rows.byKey("Thickness")->GetVisibility(), 4);
  EXPECT_EQ(rows.find(CVnString(L"MATCHPROP_Polyline"))->GetVisibility(), 4);
}

TEST_F(PolylineTest, ASegmentWidthBreaksUpTheConstantWidth) {
  // The polyline is closed so that vertex 2 starts a segment too and its end width can be written
  // below.
  OdDbObjectId id = addLw({{0, 0}, {10, 0}, {10, 10}}, true);
  writableLw(id)->setConstantWidth(2.0);
  EXPECT_EQ(writeAt(id, "Start segment width", CVnVariant(5.0, true), CVnVariant(1)), 5100);
  EXPECT_EQ(lw(id)->getConstantWidth(), 0.0);
  // The constant width of 2 has been spread over every vertex before the 5 was stored at vertex 1.
  // Without that step the other segments would lose their width once the constant one is gone.
  EXPECT_EQ(widthsOf(lw(id).get()), (std::vector<std::pair<double, double>>{{2, 2}, {5, 2}, {2, 2}}));
  EXPECT_EQ(writeAt(id, "End segment width", CVnVariant(7.0, true), CVnVariant(2)), 5100);
  // The second write finds no constant width to spread and must leave the 5 from the first write
  // alone.
  EXPECT_EQ(widthsOf(lw(id).get()), (std::vector<std::pair<double, double>>{{2, 2}, {5, 2}, {2, 7}}));
}

// Nothing is written before the index and the value pass: the constant width stays.
TEST_F(PolylineTest, SegmentWidthRefusalsKeepTheConstantWidth) {
  // Index 0 exists as a vertex here, but an open polyline with a single vertex has no segment for
  // a width to belong to.
  OdDbObjectId single = addLw({{3, 4}});
  writableLw(single)->setConstantWidth(2.0);
  OdDbObjectId open = addLw({{0, 0}, {10, 0}, {10, 10}});
  writableLw(open)->setConstantWidth(2.0);
  struct {
    const char* name;
    OdDbObjectId id;
    CVnVariant value, extra;
  } cases[] = {
      {"an open polyline of one vertex has no segment", single, CVnVariant(1.0, true), CVnVariant(0)},
      {"index past the end", open, CVnVariant(1.0, true), CVnVariant(3)},
      {"negative index", open, CVnVariant(1.0, true), CVnVariant(-1)},
      {"negative width", open, CVnVariant(-1.0, true), CVnVariant(0)},
      {"NaN", open, CVnVariant(NAN, true), CVnVariant(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The start and end rows must refuse the same inputs, so each case is tried on both.
    for (const char* key : {"Start segment width", "End segment width"}) {
      EXPECT_EQ(writeAt(c.id, key, c.value, c.extra), -5001) << key;
    }
    // A constant width still at 2.0 shows that the refusal came before any spreading, which would
    // have reset it to 0.
    EXPECT_EQ(lw(c.id)->getConstantWidth(), 2.0);
  }
  // Unlike a segment width, a negative global width is written.
  EXPECT_EQ(write(open, "Global width", CVnVariant(-1.0, true)), 5100);
  EXPECT_EQ(read(open, "Global width").GetDouble(), -1.0);
  EXPECT_EQ(write(open, "Global width", CVnVariant(INFINITY, true)), -5001);
}

TEST_F(PolylineTest, GlobalWidth) {
  struct {
    const char* name;
    // The number of pairs also sets the number of vertices, so a case can have at most the four
    // corners of the square.
    std::vector<std::pair<double, double>> widths;
    bool closed;
    std::optional<double> width;
  } cases[] = {
      {"constant width", {{3, 3}, {3, 3}, {3, 3}}, false, 3.0},
      {"one width on every segment, another at the end", {{1, 1}, {1, 1}, {4, 5}}, false, 1.0},
      {"a segment of other widths", {{1, 1}, {1, 2}, {1, 1}}, false, std::nullopt},
      {"segment 0 tapers", {{1, 2}, {1, 1}, {1, 1}}, false, std::nullopt},
      {"the closing segment differs", {{1, 1}, {1, 1}, {4, 5}}, true, std::nullopt},
      {"no vertex", {}, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The second and fifth cases carry the same widths. Open, the last vertex starts no segment,
    // so its 4 and 5 are ignored and the result is 1. Closed, they belong to the closing segment
    // and no common width is left.
    std::vector<OdGePoint2d> points(kSquare.begin(), kSquare.begin() + static_cast<long>(c.widths.size()));
    OdDbObjectId id = addLw(points, c.closed);
    for (unsigned i = 0; i < c.widths.size(); ++i)
      writableLw(id)->setWidthsAt(i, c.widths[i].first, c.widths[i].second);
    CVnVariant w = read(id, "Global width");
    if (c.width) {
      EXPECT_EQ(w.GetDouble(), *c.width);
    } else {
      EXPECT_TRUE(w.IsEmpty());
    }
  }
}

TEST_F(PolylineTest, LengthClosedFlagAndLinetypeGeneration) {
  OdDbObjectId id = addLw(kSquare, true);
  EXPECT_NEAR(read(id, "Length").GetDouble(), 40.0, 1e-12);
  // Vertex 3 starts the closing side, so its half circle of radius 5 replaces a length of 10 by 5
  // pi.
  writableLw(id)->setBulgeAt(3, 1.0);
  EXPECT_NEAR(read(id, "Length").GetDouble(), 30.0 + 5.0 * M_PI, 1e-9);
  EXPECT_EQ(read(id, "Closed").GetCollection().GetCurrentIndex(), 0);
  for (const char* key : {"Closed", "LineStyleGen"}) {
    EXPECT_EQ(write(id, key, choice(id, key, 7)), -5001) << key;
  }
  EXPECT_TRUE(lw(id)->isClosed());
  // The bulge at vertex 3 is still stored when the polyline is opened, but it no longer bends any
  // segment, so the length falls to 30.
  EXPECT_EQ(write(id, "Closed", choice(id, "Closed", 0)), 5100);
  // Open, the last vertex starts no segment.
  EXPECT_NEAR(read(id, "Length").GetDouble(), 30.0, 1e-12);
  // A polyline without vertices reads as the number 0 here, while the 2D polyline leaves the row
  // empty.
  EXPECT_EQ(read(addLw({}), "Length").GetDouble(), 0.0);
  EXPECT_EQ(write(id, "LineStyleGen", choice(id, "LineStyleGen", 1)), 5100);
  EXPECT_TRUE(lw(id)->hasPlinegen());
}

// The area as text in the units of the active document's drawing, or the plain number on request.
TEST_P(Polyline, AreaText) {
  // A side of 12 gives 144 square inches, which is exactly 1 square foot, so both numbers in the
  // text are easy to check.
  OdDbObjectId id = addLw({{0, 0}, {12, 0}, {12, 12}, {0, 12}});
  // The active document is put over a second drawing, so its units can differ from those of the
  // drawing that holds the polyline.
  OdDbDatabasePtr active = newDrawing();
  CVnDocument doc(active.get());
  vnSetActiveDocument(&doc);
  WorkingPlaneConverter units(active.get());
  const QString squareInches = vnTestTr("CVnPolylinePE", "%1 sq. in. (%2 sq. ft.)").toQString();
  // The plain number comes back for the extra value 1111 given as a double. The integer 1111 and
  // the double 1111.5 both still give text, so type and value have to match together.
  struct {
    int lunits;
    CVnVariant extra;
    std::optional<QString> text;  // none: the plain number
  } cases[] = {
      {2, CVnVariant(), units.FormatValue(144.0, -1, -1, -1).toQString()},
      {2, CVnVariant(1111.0, true), std::nullopt},
      {4, CVnVariant(1111), squareInches.arg(QStringLiteral("144.0000"), QStringLiteral("1.0000"))},
      {4, CVnVariant(1111.0, true), std::nullopt},
      {4, CVnVariant(1111.5, true), squareInches.arg(QStringLiteral("144.0000"), QStringLiteral("1.0000"))},
      {3, CVnVariant(), squareInches.arg(QStringLiteral("144.0000"), QStringLiteral("1.0000"))},
  };
  db->setLUNITS(3);  // the polyline's own drawing plays no part
  // The units are changed on the active drawing while the document stays in place, so each read
  // has to pick up the current setting.
  for (const auto& c : cases) {
    active->setLUNITS(c.lunits);
    CVnVariant area = readAt(id, "Area", c.extra);
    if (c.text) {
      EXPECT_EQ(area.GetType(), CVnVariant::kString);
      EXPECT_EQ(area.GetString().toQString(), *c.text) << c.lunits;
    } else {
      EXPECT_EQ(area.GetType(), CVnVariant::kDouble);
      EXPECT_EQ(area.GetDouble(), 144.0);
      EXPECT_TRUE(area.GetDoubleFlag());
    }
  }
  // The last case left the active units at 3. Formatting the two numbers explicitly with 2 must
  // give the same text, so they are written in that format whatever the drawing's own units are.
  EXPECT_EQ(
      readAt(id, "Area", CVnVariant()).GetString().toQString(),
      squareInches.arg(units.FormatValue(144.0, 2, -1, -1).toQString(), units.FormatValue(1.0, 2, -1, -1).toQString()));
  // The document is a local object that is destroyed when the test body ends, before the fixture's
  // tear-down runs, so the active pointer must be cleared here.
  vnSetActiveDocument(nullptr);
}

// The hidden row takes the width and the linetype generation of another lightweight polyline, nothing from anything
// else.
TEST_F(PolylineTest, MatchPropertiesTakesAnotherLightweightPolylineOnly) {
  // The target is opened for writing and its rows are requested afresh for each match. Both are
  // released on return, before the target is looked at again.
  auto match = [&](const OdDbObjectId& target, const OdDbObjectId& source) {
    OdDbObjectPtr o = target.openObject(OdDb::kForWrite);
    Rows rows = requestRows(o.get());
    return set(o.get(), rows.find(CVnString(L"MATCHPROP_Polyline")), CVnVariant(source));
  };
  OdDbObjectId source = addLw(kSquare), target = addLw(kSquare);
  writableLw(source)->setConstantWidth(0.5);
  writableLw(source)->setPlinegen(true);
  auto line = OdDbLine::createObject();
  // A 2D polyline is refused as a source although it has widths and a linetype generation of its
  // own.
  OdDbObjectId other2d = addEntity(db.get(), OdDb2dPolyline::createObject().get());
  for (const OdDbObjectId& wrong : {addEntity(db.get(), line.get()), other2d}) {
    EXPECT_EQ(match(target, wrong), -5001);
  }
  // The target is checked between the refused and the accepted matches, so a partial copy from a
  // wrong source would show up here.
  EXPECT_EQ(lw(target)->getConstantWidth(), 0.0);
  EXPECT_FALSE(lw(target)->hasPlinegen());
  EXPECT_EQ(match(target, source), 5100);
  EXPECT_EQ(lw(target)->getConstantWidth(), 0.5);
  EXPECT_TRUE(lw(target)->hasPlinegen());
}

TEST_P(Polyline, ListingLinesInOrder) {
  OdDbObjectId id = addLw({{0, 0}, {10, 0}, {10, 10}}, true);
  const std::string global = tr("property_types", "Global width"), start = tr("property_types", "Start segment width"),
                    end = tr("property_types", "End segment width");
  auto location = [&](int i) { return QString::fromStdString(tr("info_items", "Location %1")).arg(i).toStdString(); };
  // These five lines are expected in every listing below, even for an open or empty polyline.
  const std::vector<std::string> head = {"header", "Layer", tr("info_items", "PolyLine Flags"),
                                         tr("info_items", "Area"), tr("info_items", "Perimeter")};
  // The head is copied each time, so one expected list never carries over into the next.
  auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> out = head;
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
  };
  // Every segment alike: one global width.
  writableLw(id)->setConstantWidth(1.5);
  EXPECT_EQ(listingLabels(id), with({global, location(0), location(1), location(2)}));
  EXPECT_EQ(std::get<double>(lines[5].value), 1.5);
  // The triangle has two sides of 10 at a right angle, so its area is 50.
  EXPECT_NEAR(std::get<double>(lines[3].value), 50.0, 1e-9);
  // Only the closing segment differs: the widths of every segment, the closing one included.
  writableLw(id)->setWidthsAt(2, 1.5, 3.0);
  // Once the segments differ, the single global line goes and each location is followed by its own
  // start and end width. The very last line is then the end width of vertex 2, which is 3.
  EXPECT_EQ(listingLabels(id), with({location(0), start, end, location(1), start, end, location(2), start, end}));
  EXPECT_EQ(std::get<double>(lines.back().value), 3.0);
  // Open: no area, and the last vertex starts no segment.
  writableLw(id)->setClosed(false);
  // The taper at vertex 2 is still stored but no longer belongs to a segment. The two that remain
  // are both 1.5 wide, so the global line returns.
  EXPECT_EQ(listingLabels(id), with({global, location(0), location(1), location(2)}));
  // The area line stays in the listing of an open polyline and carries the value 0.
  EXPECT_EQ(std::get<double>(lines[3].value), 0.0);
  EXPECT_EQ(std::get<CVnString>(lines[2].value).toUtf8(), tr("info_values", "Open"));
  writableLw(id)->setWidthsAt(0, 1.0, 2.0);
  // With a limit of 0 the listing still finishes the first vertex, its location and both widths,
  // before it stops.
  EXPECT_EQ(listingLabels(id, 0), with({location(0), start, end}));
  // An empty polyline has no common width to report, so neither a global line nor a location
  // follows the head.
  EXPECT_EQ(listingLabels(addLw({})), head);
}

}  // namespace
