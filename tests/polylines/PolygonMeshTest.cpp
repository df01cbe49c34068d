// The polygon mesh: closure, density and fit rules, the vertex list that counts every vertex, the coordinate rows
// and the listing.
#include "DbPolygonMesh.h"
#include "ShapeRowsAt.h"

namespace {
using namespace vntest;
using namespace vnshapes;

// Checks the rows and listing of a mesh laid out as M by N vertices. The helper builds a row of
// vertices that differ only in world x, so the working plane shows vertex k at (0, -k, 0) and a
// wrong index is visible in "Vertex Y". The tests write through the rows, read the entity directly
// to confirm what was stored, and use the call trace where a write must leave the vertices alone.
// A mesh opened for write is released before the rows are used.
class PolygonMesh : public ModuleTest {
 protected:
  // m by n vertices on a grid, and extra ones a surface fit would add.
  OdDbObjectId addMesh(short m, short n, int extra = 0) {
    OdDbPolygonMeshPtr mesh = OdDbPolygonMesh::createObject();
    mesh->setMSize(m);
    mesh->setNSize(n);
    OdDbObjectId id = addEntity(db.get(), mesh.get());
    // The vertex count may exceed M times N: addMesh(2, 3, 4) appends 6 + 4 = 10 vertices while
    // the sizes stay 2 and 3.
    for (int k = 0; k < m * n + extra; ++k) {
      OdDbPolygonMeshVertexPtr v = OdDbPolygonMeshVertex::createObject();
      v->setPosition(OdGePoint3d(10 + k, 20, 5));
      mesh->appendVertex(v.get());
    }
    return id;
  }
  OdDbPolygonMeshPtr mesh(const OdDbObjectId& id) { return OdDbPolygonMesh::cast(id.objectUnopened()); }
};

TEST_F(PolygonMesh, ElevenRowsInThreeGroups) {
  OdDbObjectPtr o = addMesh(2, 2).openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"PolygonMesh"));
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.namesFrom(),
            (std::vector<std::string>{"Vertex", "Vertex X", "Vertex Y", "Vertex Z", "M closed", "N closed", "M density",
                                      "N density", "M vertex count", "N vertex count", "Fit/Smooth"}));
  EXPECT_EQ(rows.byKey("M closed")->GetIcon(), CVnString(L":/Mesh/Mesh_MClosed.png"));
  EXPECT_EQ(rows.byKey("M closed")->GetDarkIcon(), CVnString(L":/Mesh/svg_icons/Mesh/Mesh_MClosed.svg"));
  EXPECT_EQ(rows.byKey("Fit/Smooth")->GetCategory(), CVnString(L"Misc"));
  // The vertex counts have no setter, so the mesh cannot be resized through these rows.
  EXPECT_EQ(rows.byKey("M vertex count")->GetSetMethod(), nullptr);
  EXPECT_EQ(get(o.get(), rows.byKey("N vertex count")), CVnVariant(2));
}

TEST_F(PolygonMesh, TheVertexListCountsEveryVertex) {
  OdDbObjectId id = addMesh(2, 3, 4);
  CVnVariantCollection list = read(id, "Vertex").GetCollection();
  EXPECT_EQ(list.GetCount(), 10) << "longer than M x N";
  // List values count from 1 while indices count from 0: index 9 is shown as 10.
  EXPECT_EQ(list.GetAt(9).GetValue(), CVnVariant(10));
  // Vertex 9 has world x 19, so its plane Y is 10 - 19 = -9. Index 10 is the first without a
  // vertex; reading there gives an empty value and writing is refused.
  EXPECT_DOUBLE_EQ(readAt(id, "Vertex Y", CVnVariant(9)).GetDouble(), -9.0);
  EXPECT_TRUE(readAt(id, "Vertex Y", CVnVariant(10)).IsEmpty());
  EXPECT_EQ(writeAt(id, "Vertex Y", CVnVariant(1.0, true), CVnVariant(10)), -5001);
  mesh(id)->vertexIds()[4].openObject(OdDb::kForWrite)->erase();
  EXPECT_EQ(read(id, "Vertex").GetCollection().GetCount(), 9) << "an erased vertex leaves the list";
  // A missing index, a string and a negative integer select the first vertex, whose plane Y is 0.
  for (const CVnVariant& extra : {CVnVariant(), CVnVariant(CVnString(L"3")), CVnVariant(-5)})
    EXPECT_DOUBLE_EQ(readAt(id, "Vertex Y", extra).GetDouble(), 0.0);

  // Without vertices the fallback to the first one has nothing to reach, so reads come back empty
  // and a write is refused even with no index given.
  OdDbObjectId empty = addMesh(0, 0);
  EXPECT_EQ(read(empty, "Vertex").GetCollection().GetCount(), 0);
  for (const char* key : {"Vertex X", "Vertex Y", "Vertex Z"}) EXPECT_TRUE(read(empty, key).IsEmpty()) << key;
  EXPECT_EQ(write(empty, "Vertex X", CVnVariant(1.0, true)), -5001);
}

// The ordinate rows read a vertex once per request: another vertex, another mesh, a write and the next request
// each read it again.
TEST_F(PolygonMesh, OrdinatesFollowTheChosenVertexTheMeshAndItsMoves) {
  OdDbObjectId a = addMesh(2, 2), b = addMesh(2, 2);
  OdDbObjectPtr first = a.openObject(), second = b.openObject();
  // The two meshes start with equal vertices. Moving vertex 1 of the second to world x 50 makes
  // its plane Y -40, so a value carried over from the first mesh at the same index would be
  // noticed.
  OdDbPolygonMeshVertex::cast(mesh(b)->vertexIds()[1].openObject(OdDb::kForWrite).get())
      ->setPosition(OdGePoint3d(50, 20, 5));
  // One set of rows serves both objects, so whatever a row remembers must depend on the object as
  // well as on the index.
  Rows rows = requestRows(first.get());
  // The working plane turns the world's x into its -y.
  CVnPropertyDescription* y = rows.byKey("Vertex Y");
  EXPECT_DOUBLE_EQ(get(first.get(), y, CVnVariant(1)).GetDouble(), -1.0);
  EXPECT_DOUBLE_EQ(get(first.get(), y, CVnVariant(2)).GetDouble(), -2.0);
  EXPECT_DOUBLE_EQ(get(second.get(), y, CVnVariant(1)).GetDouble(), -40.0);
  // Going back to the first mesh must give -1 again and not the -40 just read from the second.
  EXPECT_DOUBLE_EQ(get(first.get(), y, CVnVariant(1)).GetDouble(), -1.0);
  // The read handle is released before the same mesh is written.
  first.release();
  // Plane Y -30 is world x 40, and the next request must show the new place rather than the one
  // read before.
  EXPECT_EQ(writeAt(a, "Vertex Y", CVnVariant(-30.0, true), CVnVariant(1)), 5100);
  EXPECT_DOUBLE_EQ(readAt(a, "Vertex Y", CVnVariant(1)).GetDouble(), -30.0);
}

TEST_F(PolygonMesh, TheShownOrdinateWritesNothing) {
  OdDbObjectId id = addMesh(2, 2);
  // The row's own value is written back. The result is still 5100, so the trace is searched for
  // setPosition to show that the vertex was left alone.
  auto calls =
      traced([&] { EXPECT_EQ(writeAt(id, "Vertex X", readAt(id, "Vertex X", CVnVariant(3)), CVnVariant(3)), 5100); });
  for (const std::string& c : calls) EXPECT_EQ(c.find("setPosition"), std::string::npos) << c;
  EXPECT_EQ(writeAt(id, "Vertex X", CVnVariant(7.0, true), CVnVariant(3)), 5100);
  OdDbObjectId v = mesh(id)->vertexIds()[3];
  // Vertex 3 started at (13, 20, 5). Plane X 7 is world y 27, and the other two ordinates stay.
  EXPECT_TRUE(OdDbPolygonMeshVertex::cast(v.objectUnopened())->position().isEqualTo(OdGePoint3d(13, 27, 5)));
}

TEST_F(PolygonMesh, ClosureTakesTheTwoTagsOnly) {
  OdDbObjectId id = addMesh(2, 2);
  // A new mesh is open, and that state sits at position 1 with tag 0; "closed" is position 0 with
  // tag 1. Position and tag must not be mixed up.
  EXPECT_EQ(read(id, "M closed").GetCollection().GetCurrentIndex(), 1);
  EXPECT_EQ(write(id, "M closed", choice(id, "M closed", 1)), 5100);
  EXPECT_TRUE(mesh(id)->isMClosed());
  EXPECT_EQ(read(id, "M closed").GetCollection().GetCurrentIndex(), 0);
  // M and N closure are separate flags, so closing one must leave the other open.
  EXPECT_FALSE(mesh(id)->isNClosed());
  struct Case {
    const char* what;
    CVnVariant value;
  } const refused[] = {
      {"tag 5", choice(id, "M closed", 5)}, {"an integer", CVnVariant(1)}, {"a double", CVnVariant(1.0, true)}};
  for (const Case& c : refused) EXPECT_EQ(write(id, "M closed", c.value), -5001) << c.what;
  // The mesh was closed before the refused values, so one of them clearing the flag would show
  // here.
  EXPECT_TRUE(mesh(id)->isMClosed());
  EXPECT_EQ(write(id, "M closed", choice(id, "M closed", 0)), 5100);
  EXPECT_FALSE(mesh(id)->isMClosed());
  EXPECT_EQ(write(id, "N closed", choice(id, "N closed", 1)), 5100);
  EXPECT_TRUE(mesh(id)->isNClosed());
}

// A density the SDK cannot hold in 16 bits is refused rather than cut to its low bits.
TEST_F(PolygonMesh, ADensityOutside16BitsIsRefused) {
  OdDbObjectId id = addMesh(2, 2);
  // The order matters: the rows run on one mesh and the last accepted value is 0, which the
  // refused rows then expect to find unchanged. Cut to 16 bits, 65540 would be stored as 4 and
  // 32768 as -32768.
  struct Case {
    int value;
    int result;
    short stored;
  } const cases[] = {{12, 5100, 12},        {32767, 5100, 32767}, {-32768, 5100, -32768}, {0, 5100, 0},
                     {65536 + 4, -5001, 0}, {32768, -5001, 0},    {-32769, -5001, 0},     {INT32_MAX, -5001, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(write(id, "M density", CVnVariant(c.value)), c.result) << c.value;
    EXPECT_EQ(mesh(id)->mSurfaceDensity(), c.stored) << c.value;
  }
  // A density must be an integer, so 4.0 is refused where 4 is accepted.
  EXPECT_EQ(write(id, "N density", CVnVariant(4.0, true)), -5001);
  EXPECT_EQ(write(id, "N density", CVnVariant(4)), 5100);
  EXPECT_EQ(read(id, "N density"), CVnVariant(4));
}

TEST_F(PolygonMesh, FitSmoothStoresTheTypeAndLeavesTheVertices) {
  OdDbObjectId id = addMesh(2, 2);
  {
    OdDbPolygonMeshPtr m = OdDbPolygonMesh::cast(id.openObject(OdDb::kForWrite).get());
    m->setPolyMeshType(OdDb::kQuadSurfaceMesh);
  }
  CVnVariantCollection list = read(id, "Fit/Smooth").GetCollection();
  ASSERT_EQ(list.GetCount(), 4);
  // The shown text is looked up through the current index because the stored type is a tag, and
  // tags and list positions differ: the tags are 0, 5, 6 and 8 at positions 0 to 3.
  EXPECT_EQ(list.GetAt(list.GetCurrentIndex()).GetValue(), CVnVariant(CVnString(L"Quadratic")));
  const int tags[] = {0, 5, 6, 8};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.GetAt(i).GetTag(), CVnVariant(tags[i]));
  auto calls = traced([&] { EXPECT_EQ(write(id, "Fit/Smooth", choice(id, "Fit/Smooth", 8)), 5100); });
  EXPECT_EQ(mesh(id)->polyMeshType(), OdDb::kBezierSurfaceMesh);
  // Choosing a type only stores it: no vertex moves, and the count below stays at 4 because no
  // fitted vertices are added.
  for (const std::string& c : calls) EXPECT_EQ(c.find("setPosition"), std::string::npos) << c;
  EXPECT_EQ(mesh(id)->vertexIds().size(), 4u);
  // 1 and 2 are valid list positions but not tags, so they would slip through if positions were
  // accepted in place of tags.
  for (int bad : {1, 2, 7, -1}) EXPECT_EQ(write(id, "Fit/Smooth", choice(id, "Fit/Smooth", bad)), -5001) << bad;
  EXPECT_EQ(mesh(id)->polyMeshType(), OdDb::kBezierSurfaceMesh);
}

TEST_F(PolygonMesh, TheListingNamesTheSizeAndClosureThenEveryVertex) {
  OdDbObjectId id = addMesh(2, 5);
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), true);
  // Two leading lines and the size line, then three lines for each of the 2 x 5 = 10 vertices.
  ASSERT_EQ(lines.size(), 3u + 30u);
  EXPECT_EQ(lines[2].label, CVnString(L"2x5 Mesh"));
  // An open mesh leaves the value empty; the closure words appear only once a flag is set.
  EXPECT_EQ(std::get<CVnString>(lines[2].value), CVnString());
  EXPECT_EQ(lines[3].label, CVnString(L"Vertex"));
  EXPECT_EQ(lines[4].label, CVnString(L"Handle"));
  EXPECT_EQ(std::get<CVnString>(lines[4].value), CVnString(mesh(id)->vertexIds()[0].getHandle().ascii()));
  EXPECT_EQ(lines[5].label, CVnString(L"at point"));
  EXPECT_EQ(std::get<OdGePoint3d>(lines[5].value), OdGePoint3d(10, 20, 5)) << "world coordinates";
  // The read handle goes first, so that the block below can open the mesh for write.
  o.release();
  {
    OdDbPolygonMeshPtr m = OdDbPolygonMesh::cast(id.openObject(OdDb::kForWrite).get());
    m->makeMClosed();
    m->makeNClosed();
  }
  o = id.openObject();
  // N is named before M, and a space follows each word, including the last.
  EXPECT_EQ(std::get<CVnString>(listing(o.get(), false)[2].value), CVnString(L"N-Closed M-Closed "));
}

}  // namespace
