// The 2D polyline: its rows, length and global width, fit type, closure, linetype generation, the read-only test,
// the match-properties row and the listing.
#include <cmath>

#include "DbLine.h"
#include "PolylineFixture.h"

namespace {
using namespace vntest;

using Polyline2d = CataloguedPolylineTest;
// Each TEST_P case runs twice, and the fixture gives the flag to its catalogue scope before the
// base set-up runs, so expected texts must be asked for through tr or trKeys while the test runs.
// The TEST_F cases use the plain fixture and run once.
INSTANTIATE_TEST_SUITE_P(Catalogues, Polyline2d, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// The corners run counter-clockwise from the origin, so vertex i starts side i, and vertex 3
// starts a side only in a closed polyline. With side 10 the length is 40 closed and 30 open, and
// the area is 100.
std::vector<Vertex2d> square(double side = 10.0) {
  return {{0, 0}, {side, 0}, {side, side}, {0, side}};
}

TEST_P(Polyline2d, Rows) {
  OdDbObjectId id = add2d(square());
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()).toUtf8(), tr("entity_types", "2D PolyLine"));
  Rows rows = requestRows(o.get());
  // The whole list is compared in order, so a row that is missing, added or moved fails the test.
  // The match-properties name is pushed on by itself because it is the same literal under both
  // catalogues.
  std::vector<std::string> expected = trKeys(
      "property_types", {"Thickness", "Vertex", "Vertex X", "Vertex Y", "Start segment width", "End segment width",
                         "Global width", "Elevation", "Area", "Length", "Fit/Smooth", "Closed", "LineStyleGen"});
  expected.push_back("MATCHPROP_2dPolyline");
  EXPECT_EQ(rows.namesFrom(), expected);
  EXPECT_EQ(rows.byKey("Thickness")->GetType().GetTypeCode(), CVnVariant::kDouble);
  EXPECT_EQ(rows.byKey("Vertex")->GetType().GetEditor(), CVnString(CVnPropertyType::kVertexGUID));
  EXPECT_EQ(rows.byKey("Start segment width")->GetType().GetEditor(),
            CVnString(CVnPropertyType::kVertexStartWidthGUID));
  CVnPropertyDescription* hidden = rows.find(CVnString(L"MATCHPROP_2dPolyline"));
  EXPECT_EQ(hidden->GetCategory(), CVnString(L"MATCHPROP"));
  EXPECT_EQ(hidden->GetVisibility(), 4);
  // Reading the hidden row gives the polyline's own object id. That is the same kind of value its
  // setter takes as the source in the match-properties test below.
  EXPECT_EQ(get(o.get(), hidden).GetObjectId(), id);
  // The area is a plain number here, whatever the extra variant.
  EXPECT_DOUBLE_EQ(readAt(id, "Area", CVnVariant(1111)).GetDouble(), 100.0);
}

// A case without a length expects the row to read empty, which is a different result from a length
// of 0.
struct LengthCase {
  const char* name;
  std::vector<Vertex2d> vertices;
  bool closed;
  std::optional<double> length;
};

TEST_F(PolylineTest, LengthFromPositionsAndBulges) {
  std::vector<Vertex2d> bulged = square(), closingBulged = square(), tiny = square(), control = square();
  // A bulge of 1 is a half circle over its segment. On a chord of 10 the radius is 5, so the arc
  // of 5 pi replaces a side of 10 and the closed length goes from 40 to 30 + 5 pi.
  bulged[1].bulge = 1.0;
  // The bulge belongs to the segment that starts at its vertex, so at vertex 3 it bends the
  // closing side and counts because the case is closed.
  closingBulged[3].bulge = 1.0;
  tiny[1].bulge = 1e-11;
  // A control vertex after the first segment is passed over: the segment runs on to the next measured vertex.
  control[2].type = OdDb::k2dSplineCtlVertex;
  // In the control vertex case the corner (10, 10) drops out. The path is 10 along the bottom,
  // about 14.142 straight from (10, 0) to (0, 10), then 10 back to the start, about 34.142 in all.
  const LengthCase cases[] = {
      {"closed square", square(), true, 40.0},
      {"open square", square(), false, 30.0},
      {"half circle on a side", bulged, true, 30.0 + 5.0 * M_PI},
      {"half circle on the closing side", closingBulged, true, 30.0 + 5.0 * M_PI},
      {"bulge within 1e-10 is straight", tiny, true, 40.0},
      {"control vertex passed over", control, true, 10.0 + std::hypot(10.0, 10.0) + 10.0},
      {"one vertex", {{3, 4}}, false, std::nullopt},
      {"no vertex", {}, true, std::nullopt},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    CVnVariant length = readAt(add2d(c.vertices, c.closed), "Length", CVnVariant());
    if (c.length) {
      EXPECT_NEAR(length.GetDouble(), *c.length, 1e-9);
    } else {
      EXPECT_TRUE(length.IsEmpty());
    }
  }
}

TEST_F(PolylineTest, GlobalWidthReadsAndWritesEveryVertex) {
  // The vertices come in by value, so each call changes its own copy and every case starts from a
  // fresh square.
  auto widths = [](std::vector<Vertex2d> v, double s, double e) {
    for (Vertex2d& x : v) x.startWidth = s, x.endWidth = e;
    return v;
  };
  std::vector<Vertex2d> oneDiffers = widths(square(), 0.5, 0.5);
  // One end width of 0.6 among widths of 0.5 is enough to leave no common value, and the row then
  // reads empty.
  oneDiffers[2].endWidth = 0.6;
  // Only the first start width and the last end width are 1, while the others are 3 or 4. A result
  // of 1.0 therefore shows that the spline-fit reading looks at those two ends and does not
  // compare every vertex.
  std::vector<Vertex2d> quadratic = widths(square(), 3, 4);
  quadratic.front().startWidth = 1;
  quadratic.back().endWidth = 1;
  struct {
    const char* name;
    std::vector<Vertex2d> vertices;
    OdDb::Poly2dType type;
    std::optional<double> width;
  } cases[] = {
      {"every vertex alike", widths(square(), 0.5, 0.5), OdDb::k2dSimplePoly, 0.5},
      {"one end width differs", oneDiffers, OdDb::k2dSimplePoly, std::nullopt},
      {"spline-fit: the first start and the last end", quadratic, OdDb::k2dQuadSplinePoly, 1.0},
      {"no vertex", {}, OdDb::k2dSimplePoly, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbObjectId id = add2d(c.vertices);
    // The pointer opened for writing is a temporary that goes away at the end of this statement,
    // before readAt opens the same polyline for reading.
    writable2d(id)->setPolyType(c.type);
    CVnVariant w = readAt(id, "Global width", CVnVariant());
    if (c.width) {
      EXPECT_DOUBLE_EQ(w.GetDouble(), *c.width);
    } else {
      EXPECT_TRUE(w.IsEmpty());
    }
  }

  // Written to every vertex, the spline-fit ones too; a negative width is passed on, a NaN is not.
  OdDbObjectId id = add2d(square());
  // Fitting adds vertices to the four of the square, so the loop below meets generated vertices as
  // well as the original ones.
  writable2d(id)->splineFit(OdDb::k2dCubicSplinePoly, 2);
  // Throughout these tests an accepted write returns 5100 and a refused one -5001. The value -0.25
  // has an exact binary form, which lets the vertices be compared without a tolerance.
  EXPECT_EQ(write(id, "Global width", CVnVariant(-0.25, true)), 5100);
  int vertices = 0;
  for (const OdDbObjectId& v : vertexIds(writable2d(id)->vertexIterator())) {
    OdDb2dVertexPtr vertex = OdDb2dVertex::cast(v.openObject().get());
    EXPECT_EQ(vertex->startWidth(), -0.25);
    EXPECT_EQ(vertex->endWidth(), -0.25);
    ++vertices;
  }
  // Without this count the loop could pass after visiting just the original four vertices, or none
  // at all.
  EXPECT_GT(vertices, 4);
  EXPECT_EQ(write(id, "Global width", CVnVariant(NAN, true)), -5001);
  // The earlier width is read again to show that the refused NaN left it in place.
  EXPECT_DOUBLE_EQ(read(id, "Global width").GetDouble(), -0.25);
  // The segment widths of a spline-fit polyline are neither shown nor written.
  EXPECT_TRUE(read(id, "Start segment width").IsEmpty());
  EXPECT_EQ(write(id, "Start segment width", CVnVariant(2.0, true)), -5001);
  // For a spline-fit polyline this row reads the first start width, so a 2.0 that had slipped
  // through to the first vertex would show here.
  EXPECT_DOUBLE_EQ(read(id, "Global width").GetDouble(), -0.25);
}

TEST_F(PolylineTest, SegmentWidthsPassNegativesOn) {
  OdDbObjectId id = add2d(square());
  // The extra variant carries the zero-based index of the vertex whose segment is meant, here 2,
  // and the read below has to pass the same index. The lightweight polyline refuses the same
  // negative segment width.
  EXPECT_EQ(writeAt(id, "End segment width", CVnVariant(-1.0, true), CVnVariant(2)), 5100);
  EXPECT_DOUBLE_EQ(readAt(id, "End segment width", CVnVariant(2)).GetDouble(), -1.0);
  // Infinity is turned away like NaN: the value has to be finite, while its sign does not matter
  // for the 2D polyline.
  EXPECT_EQ(writeAt(id, "Start segment width", CVnVariant(INFINITY, true), CVnVariant(2)), -5001);
  EXPECT_EQ(write(id, "Thickness", CVnVariant(-2.0, true)), 5100);
  EXPECT_EQ(write(id, "Elevation", CVnVariant(NAN, true)), -5001);
}

TEST_F(PolylineTest, FitSmoothClosedAndLinetypeGeneration) {
  // The number set here must come back as the second argument of the traced splineFit call, which
  // shows that the segment count is taken from the drawing.
  db->setSPLINESEGS(6);
  OdDbObjectId id = add2d(square());
  EXPECT_EQ(read(id, "Fit/Smooth").GetCollection().GetCurrentIndex(), 0);
  // The trace is compared as a whole, so choosing tag 3 has to make exactly one logged call on the
  // polyline. The write and its check run inside the traced function.
  EXPECT_EQ(
      callsDuring("OdDb2dPolyline", [&] { EXPECT_EQ(write(id, "Fit/Smooth", choice(id, "Fit/Smooth", 3)), 5100); }),
      (std::vector<std::string>{"OdDb2dPolyline::splineFit(3,6)"}));
  EXPECT_EQ(OdDb2dPolyline::cast(id.openObject().get())->polyType(), OdDb::k2dCubicSplinePoly);
  // The type goes straight from a cubic spline to tag 1 without passing through 0, so the setter
  // must cope with a polyline that is already fitted.
  EXPECT_EQ(write(id, "Fit/Smooth", choice(id, "Fit/Smooth", 1)), 5100);
  EXPECT_EQ(read(id, "Fit/Smooth").GetCollection().GetCurrentIndex(), 1);
  EXPECT_EQ(write(id, "Fit/Smooth", choice(id, "Fit/Smooth", 0)), 5100);
  // Back at tag 0 the iterator walks four vertices again, so those added by the fitting have gone
  // and the original ones are left.
  EXPECT_EQ(vertexIds(OdDb2dPolyline::cast(id.openObject().get())->vertexIterator()).size(), 4u);

  // Tags outside a list change nothing.
  for (const char* key : {"Fit/Smooth", "Closed", "LineStyleGen"}) {
    SCOPED_TRACE(key);
    // The value is read before the two refused writes and compared whole afterwards, which covers
    // the list as well as its current choice.
    CVnVariant before = read(id, key);
    EXPECT_EQ(write(id, key, choice(id, key, 7)), -5001);
    EXPECT_EQ(write(id, key, choice(id, key, -1)), -5001);
    EXPECT_EQ(read(id, key), before);
  }
  EXPECT_EQ(write(id, "Closed", choice(id, "Closed", 1)), 5100);
  EXPECT_TRUE(OdDb2dPolyline::cast(id.openObject().get())->isClosed());
  EXPECT_EQ(write(id, "LineStyleGen", choice(id, "LineStyleGen", 1)), 5100);
  // Tag and index are different numbers here. Tag 1 switches the generation on, yet the list then
  // reads index 0, and index 1 stands for off, as the match-properties test also expects.
  EXPECT_EQ(read(id, "LineStyleGen").GetCollection().GetCurrentIndex(), 0);
}

// The 2D polyline asks the document for its coordinate system, the lightweight one the document's view.
TEST_F(PolylineTest, VertexRowsAreReadOnlyOffTheWorkingPlane) {
  OdDbObjectId up = add2d(square()), down = add2d(square(), false, -OdGeVector3d::kZAxis);
  OdDbObjectId lwUp = addLw({{0, 0}, {1, 0}});
  writableLw(lwUp)->setNormal(OdGeVector3d::kZAxis);
  OdDbObjectId lwDown = addLw({{0, 0}, {1, 0}});
  writableLw(lwDown)->setNormal(-OdGeVector3d::kZAxis);
  // The flags are worked out anew at each call, in a fixed order: X and Y of the upright 2D
  // polyline, X of the downward one, X and Y of the upright lightweight one, then Y of the
  // downward one.
  auto readOnlyRows = [&] {
    return std::vector<bool>{readOnly(up, "Vertex X"),   readOnly(up, "Vertex Y"),   readOnly(down, "Vertex X"),
                             readOnly(lwUp, "Vertex X"), readOnly(lwUp, "Vertex Y"), readOnly(lwDown, "Vertex Y")};
  };
  EXPECT_EQ(readOnlyRows(), (std::vector<bool>{false, false, true, false, false, true})) << "no active document";
  CVnDocument& doc = activate();
  EXPECT_EQ(readOnlyRows(), (std::vector<bool>{false, false, true, false, false, true}));
  // A view tilted away from the drawing's plane: only the lightweight polyline follows it.
  const OdGeVector3d tiltedY(0, std::cos(0.3), std::sin(0.3));
  // This Y axis is turned by 0.3 radians about X, so the plane's normal is parallel to neither Z
  // nor -Z. Both lightweight polylines become read-only, while the first three flags keep their
  // values.
  doc.GetActiveView()->SetUcs(OdGePoint3d(1, 2, 3), OdGeVector3d::kXAxis, tiltedY);
  EXPECT_EQ(readOnlyRows(), (std::vector<bool>{false, false, true, true, true, true}));
  // The drawing's plane turned upside down, the view back on it: the other way round.
  doc.GetActiveView()->ClearUcs();
  // X crossed with -Y gives -Z, so the downward 2D polyline now lies on the drawing's plane and
  // the upright one is off it.
  db->setUCS(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, -OdGeVector3d::kYAxis);
  // The view gets its own upright plane after the drawing's has been turned, so the lightweight
  // flags return to their first values.
  doc.GetActiveView()->SetUcs(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
  EXPECT_EQ(readOnlyRows(), (std::vector<bool>{true, true, false, false, false, true}));
}

// The hidden row takes the widths and the linetype generation of another 2D polyline, and nothing from anything
// else.
TEST_F(PolylineTest, MatchPropertiesTakesAnother2dPolylineOnly) {
  // The target is open for writing just inside this lambda and is released on return, so the reads
  // that follow can open it again. The source travels as a plain object id.
  auto match = [&](const OdDbObjectId& target, const OdDbObjectId& source) {
    OdDbObjectPtr o = target.openObject(OdDb::kForWrite);
    Rows rows = requestRows(o.get());
    return set(o.get(), rows.find(CVnString(L"MATCHPROP_2dPolyline")), CVnVariant(source));
  };
  std::vector<Vertex2d> wide = square();
  for (Vertex2d& v : wide) v.startWidth = v.endWidth = 0.3;
  OdDbObjectId source = add2d(wide), target = add2d(square());
  writable2d(source)->setLinetypeGenerationOn();
  auto line = OdDbLine::createObject();
  // The three sources are another kind of entity, a polyline of the other class and a null id.
  OdDbObjectId wrong[] = {addEntity(db.get(), line.get()), addLw({{0, 0}, {1, 1}}), OdDbObjectId()};
  for (const OdDbObjectId& w : wrong) {
    EXPECT_EQ(match(target, w), -5001);
  }
  // Width 0 and index 1, generation off, are the target's starting values, so no refused source
  // has left a partial change.
  EXPECT_EQ(read(target, "Global width").GetDouble(), 0.0);
  EXPECT_EQ(read(target, "LineStyleGen").GetCollection().GetCurrentIndex(), 1);

  EXPECT_EQ(match(target, source), 5100);
  EXPECT_DOUBLE_EQ(read(target, "Global width").GetDouble(), 0.3);
  // The match also reaches the polyline's own default start width, not just the widths stored on
  // its vertices.
  EXPECT_EQ(writable2d(target)->defaultStartWidth(), 0.3);
  EXPECT_EQ(read(target, "LineStyleGen").GetCollection().GetCurrentIndex(), 0);

  // Widths that differ from vertex to vertex stay behind; the linetype generation comes.
  OdDbObjectId tapered = add2d({{0, 0, 1, 2}, {10, 0, 1, 1}, {10, 10, 1, 1}});
  // The target has its generation on from the previous match, so the source must have it off for
  // the transfer to be visible.
  writable2d(tapered)->setLinetypeGenerationOff();
  EXPECT_EQ(match(target, tapered), 5100);
  EXPECT_DOUBLE_EQ(read(target, "Global width").GetDouble(), 0.3);
  EXPECT_EQ(read(target, "LineStyleGen").GetCollection().GetCurrentIndex(), 1);
}

TEST_P(Polyline2d, ListingLinesInOrder) {
  std::vector<Vertex2d> v = {{0, 0, 2, 2}, {10, 0, 2, 3}, {10, 10, 2, 2}};
  OdDbObjectId id = add2d(v);
  const std::vector<std::string> block = {"VERTEX", tr("info_items", "Handle"), tr("info_items", "at point"),
                                          tr("info_items", "starting width"), tr("info_items", "ending width")};
  std::vector<std::string> head = {"header",
                                   "Layer",
                                   tr("info_items", "PolyLine Flags"),
                                   tr("info_items", "starting width"),
                                   tr("info_items", "ending width"),
                                   tr("info_items", "Length")};
  std::vector<std::string> all = head;
  for (int i = 0; i < 3; ++i) all.insert(all.end(), block.begin(), block.end());
  EXPECT_EQ(listingLabels(id), all);
  // The taper at vertex 1 makes the common width 0; the vertex's own block shows it.
  EXPECT_EQ(std::get<double>(lines[3].value), 0.0);
  // The head takes 6 lines and each vertex block 5, so vertex 1 starts at index 11. Its handle is
  // at 12 and its ending width at 15.
  EXPECT_EQ(std::get<double>(lines[6 + 5 + 4].value), 3.0);
  EXPECT_EQ(std::get<CVnString>(lines[6 + 5 + 1].value).toUtf8(),
            vertexIds(writable2d(id)->vertexIterator())[1].getHandle().ascii().toUtf8());
  EXPECT_EQ(std::get<CVnString>(lines[2].value).toUtf8(), tr("info_values", "Open"));

  // Closed, the area comes before the length; a stop after the first block ends the listing there.
  writable2d(id)->makeClosed();
  // Index 5 is where the length stood, so inserting there puts the area directly before it.
  head.insert(head.begin() + 5, tr("info_items", "Area"));
  std::vector<std::string> first = head;
  first.insert(first.end(), block.begin(), block.end());
  // Each call to listingLabels replaces the stored lines, so the check below reads the flags of
  // this shortened listing.
  EXPECT_EQ(listingLabels(id, 0), first);
  EXPECT_EQ(std::get<CVnString>(lines[2].value).toUtf8(), tr("info_values", "Closed"));
}

}  // namespace
