// The polyface mesh: vertex records ahead of face records, the coordinate rows that step the records, the counts
// and the listing.
#include "DbPolyFaceMesh.h"
#include "ShapeRowsAt.h"

namespace {
using namespace vntest;
using namespace vnshapes;

// Checks a mesh that keeps its vertices and faces as separate records in one sequence, vertices
// first. The box helper gives eight vertices and six faces, so record indices 0 to 7 are vertices
// and 8 to 13 are faces. The tests step through that sequence by index, through the coordinate
// rows, the counts and the listing. An index that lands on a face record must behave like one past
// the end.
class PolyFaceMesh : public ModuleTest {
 protected:
  // A box: eight corners and six faces.
  OdDbObjectId addBox() {
    OdDbPolyFaceMeshPtr m = OdDbPolyFaceMesh::createObject();
    OdDbObjectId id = addEntity(db.get(), m.get());
    // Vertex numbers in a face count from 1. The last face is a triangle, with 0 in its unused
    // fourth place.
    const short faces[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {1, 2, 3, 0}};
    for (const auto& f : faces) {
      OdDbFaceRecordPtr r = OdDbFaceRecord::createObject();
      for (int i = 0; i < 4; ++i) r->setVertexAt(i, f[i]);
      m->appendFaceRecord(r.get());
    }
    // Vertices given after the faces still come first.
    for (int k = 0; k < 8; ++k) {
      OdDbPolyFaceMeshVertexPtr v = OdDbPolyFaceMeshVertex::createObject();
      // The bits of k choose the corner: bit 0 adds to x, bit 1 to y and bit 2 to z. For k = 5
      // that gives (11, 20, 6).
      v->setPosition(OdGePoint3d(10 + (k & 1), 20 + ((k >> 1) & 1), 5 + (k >> 2)));
      m->appendVertex(v.get());
    }
    return id;
  }
  // The id list also holds the face records, and the cast yields null for one of those, so k must
  // stay below the number of vertices.
  OdGePoint3d position(const OdDbObjectId& mesh, int k) {
    const OdDbObjectId v = OdDbPolyFaceMesh::cast(mesh.objectUnopened())->vertexIds()[static_cast<unsigned>(k)];
    return OdDbPolyFaceMeshVertex::cast(v.objectUnopened())->position();
  }
};

TEST_F(PolyFaceMesh, ListsItsVertexRecordsAndCountsBoth) {
  OdDbObjectId id = addBox();
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"PolyFaceMesh"));
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.namesFrom(), (std::vector<std::string>{"Vertex", "Vertex X", "Vertex Y", "Vertex Z",
                                                        "Number of vertices", "Number of faces"}));
  EXPECT_EQ(rows.byKey("Number of faces")->GetIcon(), CVnString(L":/Mesh/Mesh_NumberOfFaces.png"));
  CVnVariantCollection list = get(o.get(), rows.byKey("Vertex")).GetCollection();
  ASSERT_EQ(list.GetCount(), 8);
  // Tags start at 1 although the index that selects a vertex, like the current index below, starts
  // at 0.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(list.GetAt(i).GetTag(), CVnVariant(i + 1));
  EXPECT_EQ(list.GetCurrentIndex(), 0);
  EXPECT_EQ(get(o.get(), rows.byKey("Number of vertices")), CVnVariant(8));
  EXPECT_EQ(get(o.get(), rows.byKey("Number of faces")), CVnVariant(6));
  o.release();
  // An erased vertex record leaves the list and the count; an erased face record neither.
  const OdDbObjectIdArray records = OdDbPolyFaceMesh::cast(id.objectUnopened())->vertexIds();
  // Record 2 is a vertex and record 9 is the second face, so the vertex count drops from 8 to 7
  // and the face count from 6 to 5.
  records[2].openObject(OdDb::kForWrite)->erase();
  records[9].openObject(OdDb::kForWrite)->erase();
  EXPECT_EQ(read(id, "Vertex").GetCollection().GetCount(), 7);
  EXPECT_EQ(read(id, "Number of vertices"), CVnVariant(7));
  EXPECT_EQ(read(id, "Number of faces"), CVnVariant(5));
}

TEST_F(PolyFaceMesh, AnIndexPastTheVerticesAddressesNoVertex) {
  OdDbObjectId id = addBox();
  // 8 and 13 are the first and last face records, 14 is the first index past the whole sequence,
  // and 1000 is far beyond it. Unlike the four-corner entities, the mesh does not fall back to its
  // last vertex.
  for (int index : {8, 13, 14, 1000}) {
    EXPECT_TRUE(readAt(id, "Vertex X", CVnVariant(index)).IsEmpty()) << index;
    EXPECT_EQ(writeAt(id, "Vertex X", CVnVariant(1.0, true), CVnVariant(index)), -5001) << index;
  }
  for (int k = 0; k < 8; ++k) EXPECT_EQ(position(id, k).x, 10 + (k & 1));
  // An index that is no integer, or a negative one, addresses the first vertex.
  for (const CVnVariant& extra : {CVnVariant(), CVnVariant(3.0, true), CVnVariant(-2)})
    EXPECT_DOUBLE_EQ(readAt(id, "Vertex X", extra).GetDouble(), 0.0);  // world y 20 - 20
  // Vertex 7 has world x 11, which the plane shows as 10 - 11 = -1. It is also the last index that
  // still reaches a vertex.
  EXPECT_DOUBLE_EQ(readAt(id, "Vertex Y", CVnVariant(7)).GetDouble(), -1.0);
}

TEST_F(PolyFaceMesh, AnOrdinateMovesTheChosenVertexInThePlane) {
  OdDbObjectId id = addBox();
  EXPECT_EQ(writeAt(id, "Vertex Z", CVnVariant(4.0, true), CVnVariant(5)), 5100);
  // Vertex 5 starts at (11, 20, 6), and plane Z 4 is world z 9. Its x and y must not move.
  EXPECT_TRUE(position(id, 5).isEqualTo(OdGePoint3d(11, 20, 9)));
  EXPECT_EQ(writeAt(id, "Vertex Z", CVnVariant(CVnString(L"4")), CVnVariant(5)), -5001);
  // The mesh itself must be open for write.
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  Rows rows = requestRows(o.get());
  // The value and the index are both valid, so the refusal comes from the mesh's open mode alone,
  // although the ordinate is stored in a separate vertex record.
  EXPECT_EQ(set(o.get(), rows.byKey("Vertex Z"), CVnVariant(0.0, true), CVnVariant(5)), -5001);
  EXPECT_TRUE(position(id, 5).isEqualTo(OdGePoint3d(11, 20, 9)));
}

TEST_F(PolyFaceMesh, TheListingWalksTheRecords) {
  OdDbObjectId id = addBox();
  OdDbObjectPtr o = id.openObject();
  std::vector<CVnPrintLine> lines = listing(o.get(), true);
  // Two leading lines, one title, three lines for each of the eight vertices and one for each of
  // the six faces: 33 in all.
  ASSERT_EQ(lines.size(), 2u + 1u + 8u * 3u + 6u);
  EXPECT_EQ(lines[2].label, CVnString(L"Polyface mesh"));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(lines[2].value));
  OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::cast(o.get());
  for (int k = 0; k < 8; ++k) {
    const size_t at = 3 + 3 * static_cast<size_t>(k);
    EXPECT_EQ(lines[at].label, CVnString(L"Polyface vertex"));
    EXPECT_EQ(lines[at + 1].label, CVnString(L"Handle"));
    EXPECT_EQ(std::get<CVnString>(lines[at + 1].value),
              CVnString(mesh->vertexIds()[static_cast<unsigned>(k)].getHandle().ascii()));
    EXPECT_EQ(lines[at + 2].label, CVnString(L"at point"));
    EXPECT_EQ(std::get<OdGePoint3d>(lines[at + 2].value), position(id, k)) << "world coordinates";
  }
  EXPECT_EQ(lines[27].label, CVnString(L"Face vertices"));
  // A space follows each number, the last one included, and the comparison depends on it.
  EXPECT_EQ(std::get<CVnString>(lines[27].value), CVnString(L"1 2 3 4 "));
  EXPECT_EQ(std::get<CVnString>(lines[32].value), CVnString(L"1 2 3 0 "));
}

TEST_F(PolyFaceMesh, ANegativeVertexNumberKeepsItsSign) {
  OdDbPolyFaceMeshPtr m = OdDbPolyFaceMesh::createObject();
  OdDbObjectId id = addEntity(db.get(), m.get());
  OdDbFaceRecordPtr r = OdDbFaceRecord::createObject();
  // Only two places are set; the listing shows the others as 0.
  r->setVertexAt(0, 1);
  r->setVertexAt(1, -2);
  m->appendFaceRecord(r.get());
  r.release();
  // Both write handles are released before the mesh is read through its rows and listing.
  m.release();
  EXPECT_EQ(bodyLabels(id), (std::vector<std::string>{"Polyface mesh", "Face vertices"}));
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(std::get<CVnString>(listing(o.get(), false)[3].value), CVnString(L"1 -2 0 0 "));
  EXPECT_EQ(read(id, "Vertex").GetCollection().GetCount(), 0);
  // Here even the default index 0 finds no vertex, because the face is the first record.
  EXPECT_TRUE(read(id, "Vertex X").IsEmpty()) << "index 0 reaches the face record";
}

}  // namespace
