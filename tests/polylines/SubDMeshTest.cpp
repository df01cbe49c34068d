// The subdivision mesh: read-only vertex rows in world coordinates, the SDK's error for an index outside the
// vertices, the counts and the bounding box of the listing.
#include "DbSubDMesh.h"
#include "ShapeRowsAt.h"

namespace {
using namespace vntest;
using namespace vnshapes;

// Adds a box mesh, or one without vertices, and checks that its rows are read-only views of the
// stored mesh. The list of vertices, the ordinates of the chosen one and the two counts are read
// through the rows, and the listing is checked for the same counts and a bounding box. The chosen
// vertex travels as the extra variant of readAt, as a zero-based index. Writing is shown to have
// no effect by tracing the SDK calls.
class SubDMesh : public ModuleTest {
 protected:
  // A box from (0, 0, 0) to (10, 20, 5): eight vertices, six faces.
  OdDbObjectId addBox(bool withVertices = true) {
    OdDbSubDMeshPtr m = OdDbSubDMesh::createObject();
    if (withVertices) {
      OdGePoint3dArray points;
      // The bits of k choose the corner: bit 0 sets X, bit 1 sets Y and bit 2 sets Z. Vertex 5 is
      // 101 in binary and lies at (10, 0, 5); vertex 7 is the corner (10, 20, 5).
      for (int k = 0; k < 8; ++k) points.append(OdGePoint3d(k & 1 ? 10 : 0, k & 2 ? 20 : 0, k & 4 ? 5 : 0));
      m->setVertices(points);
      // Each face names its corners in order around the edge. The bottom is 0, 1, 3, 2, since 0,
      // 1, 2, 3 would cross over itself.
      m->setFaces({{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}});
    }
    return addEntity(db.get(), m.get());
  }
};

TEST_F(SubDMesh, ListsItsVerticesAndCountsThem) {
  OdDbObjectId id = addBox();
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"SubDMesh"));
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.namesFrom(), (std::vector<std::string>{"Vertex", "Vertex X", "Vertex Y", "Vertex Z", "Number of faces",
                                                        "Number of vertices"}));
  for (const char* key : {"Vertex X", "Vertex Y", "Vertex Z", "Number of faces", "Number of vertices"}) {
    EXPECT_EQ(rows.byKey(key)->GetSetMethod(), nullptr) << key;
    EXPECT_TRUE(rows.byKey(key)->GetIsReadOnlyMethod()(o.get(), rows.byKey(key))) << key;
  }
  CVnVariantCollection list = get(o.get(), rows.byKey("Vertex")).GetCollection();
  ASSERT_EQ(list.GetCount(), 8);
  // Tags are numbers from 1, so the entry at index 7 carries 8. The extra variant of the vertex
  // rows counts from 0, and there 8 is already outside.
  EXPECT_EQ(list.GetAt(7).GetTag(), CVnVariant(8));
  EXPECT_EQ(get(o.get(), rows.byKey("Number of faces")), CVnVariant(6));
  EXPECT_EQ(get(o.get(), rows.byKey("Number of vertices")), CVnVariant(8));
}

// The fixture's working plane is turned and moved; these rows show the stored ordinates all the same.
TEST_F(SubDMesh, VertexRowsShowWorldCoordinates) {
  OdDbObjectId id = addBox();
  EXPECT_EQ(readAt(id, "Vertex X", CVnVariant(7)), CVnVariant(10.0, true));
  EXPECT_EQ(readAt(id, "Vertex Y", CVnVariant(7)), CVnVariant(20.0, true));
  EXPECT_EQ(readAt(id, "Vertex Z", CVnVariant(7)), CVnVariant(5.0, true));
  // Vertex 1 has X 10 and vertex 0 has X 0, so the 0.0 proves that the double wasn't taken as
  // index 1.
  EXPECT_EQ(readAt(id, "Vertex X", CVnVariant(1.0, true)), CVnVariant(0.0, true)) << "no integer: the first";
}

TEST_F(SubDMesh, AnIndexOutsideTheVerticesRaisesTheSdksError) {
  OdDbObjectId id = addBox();
  // 8 is the first index past the last vertex. The rows answer no empty variant for these; the
  // error passes through them to the caller.
  for (int index : {-1, 8, 100}) {
    try {
      readAt(id, "Vertex X", CVnVariant(index));
      ADD_FAILURE() << index << " raised nothing";
    } catch (const OdError& e) {
      EXPECT_EQ(e.code(), eInvalidIndex) << index;
    }
  }
}

TEST_F(SubDMesh, NothingCanBeSet) {
  OdDbObjectId id = addBox();
  // The write answers 5100, yet no call on the mesh class is in the trace, so the return value
  // alone says nothing about a change.
  auto calls = traced([&] { EXPECT_EQ(write(id, "Vertex", list({CVnVariant(OdGePoint3d(1, 2, 3))})), 5100); });
  for (const std::string& c : calls) EXPECT_EQ(c.find("OdDbSubDMesh::"), std::string::npos) << c;
}

TEST_F(SubDMesh, TheListingGivesTheCountsFacesFirstAndTheBox) {
  OdDbObjectId id = addBox();
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), true);
  // Seven lines: header, layer, the class line, two counts and two box corners. The loop below
  // starts at 3 for that reason, and the numbers are compared as text.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2].label, CVnString(L"SubDmesh"));
  struct Line {
    const wchar_t* label;
    const wchar_t* text;
  } const expected[] = {{L"Number of faces", L"6"},
                        {L"Number of vertices", L"8"},
                        {L"Bounding Box lower corner", L"X = 0, Y = 0, Z = 0"},
                        {L"Bounding Box upper corner", L"X = 10, Y = 20, Z = 5"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[3 + i].label, CVnString(expected[i].label));
    EXPECT_EQ(std::get<CVnString>(lines[3 + i].value), CVnString(expected[i].text));
  }
}

TEST_F(SubDMesh, AMeshWithoutVerticesHasNoBox) {
  OdDbObjectId id = addBox(false);
  EXPECT_EQ(read(id, "Vertex").GetCollection().GetCount(), 0);
  // Both counts are still listed for the empty mesh; the two corner lines are left out because
  // there's no point to span a box.
  EXPECT_EQ(bodyLabels(id), (std::vector<std::string>{"SubDmesh", "Number of faces", "Number of vertices"}));
}

TEST_F(SubDMesh, BoxOrdinatesKeepSixSignificantDigits) {
  OdDbSubDMeshPtr m = OdDbSubDMesh::createObject();
  // The first point has the smaller value on all three axes, so it's the lower corner as it
  // stands. 3.1415926 is cut to six digits, and -2.5e7 needs eight, so it turns to exponent form.
  // No faces are set: the box comes from the vertices.
  m->setVertices(OdGePoint3dArray{OdGePoint3d(3.1415926, 12.5, -2.5e7), OdGePoint3d(4, 13, 1)});
  OdDbObjectId id = addEntity(db.get(), m.get());
  m.release();
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(std::get<CVnString>(listing(o.get(), false)[5].value), CVnString(L"X = 3.14159, Y = 12.5, Z = -2.5e+07"));
}

}  // namespace
