// The 3D polyline and the vertex entity: rows, fit type, length, closure, the coordinate rows' writes and the
// listings.
#include <QString>

#include "PolylineFixture.h"

namespace {
using namespace vntest;

using Polyline3d = CataloguedPolylineTest;
// The suite takes its name from the alias, which keeps these cases apart from those of the other
// polyline files built on the same fixture. The TEST_F cases all belong to PolylineTest, so their
// names have to differ across the files.
INSTANTIATE_TEST_SUITE_P(Catalogues, Polyline3d, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TestCatalogue" : "NoCatalogue"; });

// Each point is paired with the simple vertex type, in the form add3d takes. Tests that need
// control or fit vertices write the pairs out themselves.
std::vector<std::pair<OdGePoint3d, OdDb::Vertex3dType>> plain(std::initializer_list<OdGePoint3d> points) {
  std::vector<std::pair<OdGePoint3d, OdDb::Vertex3dType>> out;
  for (const OdGePoint3d& p : points) out.push_back({p, OdDb::k3dSimpleVertex});
  return out;
}

TEST_P(Polyline3d, RowsAndTheVertexEntity) {
  OdDbObjectId id = add3d(plain({{0, 0, 0}, {3, 4, 0}}));
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()).toUtf8(), tr("entity_types", "3D PolyLine"));
  // The full list is compared in order. Compared with the 2D polyline there is a Z coordinate row,
  // but no widths, thickness, elevation, area or match-properties row.
  EXPECT_EQ(requestRows(o.get()).namesFrom(),
            trKeys("property_types", {"Vertex", "Vertex X", "Vertex Y", "Vertex Z", "Length", "Fit/Smooth", "Closed"}));
  EXPECT_EQ(requestRows(o.get()).byKey("Vertex Z")->GetType().GetEditor(), CVnString(CVnPropertyType::kVertexZGUID));
  // A vertex shows its class name and the common rows only, and lists the header only.
  OdDbObjectId vertex = vertexIds(OdDb3dPolyline::cast(o.get())->vertexIterator()).front();
  OdDbObjectPtr v = vertex.openObject();
  EXPECT_EQ(extensionOf(v.get())->GetClassName(v.get()).toUtf8(), tr("entity_types", "Vertex"));
  // The count equals the number of common rows, so the vertex adds none of its own.
  EXPECT_EQ(requestRows(v.get()).count(), kGeneralRows);
  EXPECT_EQ(listingLabels(vertex), (std::vector<std::string>{"header", "Layer"}));
}

TEST_F(PolylineTest, FitSmoothAndLength) {
  db->setSPLINESEGS(5);
  // The three segments are 5 (from 3 and 4), 12 and 6 long, which gives 23 while the polyline is
  // unfitted.
  OdDbObjectId id = add3d(plain({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}, {9, 4, 12}}));
  EXPECT_EQ(read(id, "Fit/Smooth").GetCollection().GetCurrentIndex(), 0);
  EXPECT_NEAR(read(id, "Length").GetDouble(), 5.0 + 12.0 + 6.0, 1e-12);
  // Here the polyline is straightened before it is fitted, and the order of the two calls is part
  // of the check. The 5 is the segment count set on the drawing above.
  EXPECT_EQ(
      callsDuring("OdDb3dPolyline", [&] { EXPECT_EQ(write(id, "Fit/Smooth", choice(id, "Fit/Smooth", 2)), 5100); }),
      (std::vector<std::string>{"OdDb3dPolyline::straighten()", "OdDb3dPolyline::splineFit(2,5)"}));
  EXPECT_EQ(read(id, "Fit/Smooth").GetCollection().GetCurrentIndex(), 2);
  // The length of the spline the polyline stands for; the listing still measures the drawn fit vertices.
  OdDbSplinePtr spline;
  // This check is fatal because the lines below use the spline pointer, which is of no use if the
  // call fails.
  ASSERT_EQ(OdDb3dPolyline::cast(id.openObject().get())->getSpline(spline), eOk);
  double end = 0.0, length = 0.0;
  spline->getEndParam(end);
  spline->getDistAtParam(end, length);
  EXPECT_DOUBLE_EQ(read(id, "Length").GetDouble(), length);
  // The curve is shorter than the path through its control vertices, so the row cannot have
  // measured the straight segments, which add up to 23.
  EXPECT_LT(length, 23.0);
  // The list still numbers the four given vertices, with the first one current. Vertices generated
  // by the fitting do not appear in it.
  EXPECT_EQ(listed(read(id, "Vertex")), (std::vector<int>{1, 2, 3, 4, 0}));
  // A tag outside the list, 3 among them, changes nothing.
  for (int tag : {3, -1}) {
    EXPECT_EQ(write(id, "Fit/Smooth", choice(id, "Fit/Smooth", tag)), -5001);
  }
  EXPECT_EQ(write(id, "Fit/Smooth", choice(id, "Fit/Smooth", 0)), 5100);
  EXPECT_EQ(vertexIds(OdDb3dPolyline::cast(id.openObject().get())->vertexIterator()).size(), 4u);
  // A cubic spline needs four control vertices: without them the length is 0.
  OdDbObjectId short3d = add3d(plain({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}), OdDb::k3dCubicSplinePoly);
  // The length reads as the number 0 here, whereas the 2D polyline leaves the row empty when it
  // has no length to give.
  EXPECT_EQ(read(short3d, "Length").GetDouble(), 0.0);
}

TEST_F(PolylineTest, CoordinateWritesAndClosure) {
  OdDbObjectId id = add3d(plain({{0, 0, 0}, {3, 4, 0}}));
  // The rows show coordinates in the drawing's working plane, which is turned and shifted, so the
  // expected values are converted from the world point first.
  const OdGePoint3d at = inPlane(OdGePoint3d(3, 4, 0));
  EXPECT_NEAR(readAt(id, "Vertex Z", CVnVariant(1)).GetDouble(), at.z, 1e-12);
  // Writing back the value just read is accepted with 5100 but must leave no logged call on the
  // vertex.
  EXPECT_TRUE(callsDuring("OdDb3dPolylineVertex", [&] {
                EXPECT_EQ(writeAt(id, "Vertex Z", readAt(id, "Vertex Z", CVnVariant(1)), CVnVariant(1)), 5100);
              }).empty());
  // Text is refused even when it spells a number.
  EXPECT_EQ(writeAt(id, "Vertex Z", CVnVariant(CVnString(L"2")), CVnVariant(1)), -5001);
  EXPECT_EQ(writeAt(id, "Vertex Z", CVnVariant(at.z + 2.0, true), CVnVariant(1)), 5100);
  EXPECT_NEAR(readAt(id, "Vertex Z", CVnVariant(1)).GetDouble(), at.z + 2.0, 1e-12);
  // Moving a point along the working plane's Z can change several world coordinates, so X is read
  // again to show that it stayed where it was in that plane.
  EXPECT_NEAR(readAt(id, "Vertex X", CVnVariant(1)).GetDouble(), at.x, 1e-12);

  EXPECT_EQ(write(id, "Closed", choice(id, "Closed", 1)), 5100);
  // Closed is written as tag 1 but reads back as index 0, so the two numbers must not be mixed up.
  EXPECT_EQ(read(id, "Closed").GetCollection().GetCurrentIndex(), 0);
  EXPECT_EQ(write(id, "Closed", choice(id, "Closed", 5)), -5001);
  EXPECT_TRUE(OdDb3dPolyline::cast(id.openObject().get())->isClosed());
  EXPECT_EQ(callsDuring("OdDb3dPolyline", [&] { write(id, "Closed", choice(id, "Closed", 0)); }),
            (std::vector<std::string>{"OdDb3dPolyline::makeOpen()"}));
}

TEST_P(Polyline3d, ListingPrintsEveryVertex) {
  // A fit vertex is placed among control vertices to show that the listing passes over neither
  // kind.
  OdDbObjectId id = add3d({{{0, 0, 0}, OdDb::k3dControlVertex},
                           {{1, 1, 0}, OdDb::k3dFitVertex},
                           {{2, 0, 0}, OdDb::k3dControlVertex},
                           {{3, 3, 0}, OdDb::k3dControlVertex}},
                          OdDb::k3dQuadSplinePoly);
  auto point = [&](int i) { return QString::fromStdString(tr("info_items", "Point %1")).arg(i).toStdString(); };
  const std::vector<std::string> head = {"header", "Layer", tr("info_items", "Area"), tr("info_items", "Length")};
  std::vector<std::string> all = head;
  for (int i = 1; i <= 4; ++i) all.push_back(point(i));
  EXPECT_EQ(listingLabels(id), all);
  // Four head lines come first, so point i is at index 3 + i. Index 5 is therefore point 2, the
  // fit vertex at (1, 1, 0).
  EXPECT_EQ(std::get<OdGePoint3d>(lines[5].value), OdGePoint3d(1, 1, 0));
  std::vector<std::string> first = head;
  first.push_back(point(1));
  EXPECT_EQ(listingLabels(id, 0), first);
  // Without vertices the area and length lines are still printed, and no point follows them.
  EXPECT_EQ(listingLabels(add3d({})), head);
}

}  // namespace
