// The 3D face: its rows without icons, the edge lists and the listing of its corners.
#include "DbFace.h"
#include "ShapeRowsAt.h"

namespace {
using namespace vntest;
using namespace vnshapes;

// Checks the rows, edge lists and listing of a four-corner face. The helpers build a face with
// corners that are easy to tell apart, add it to the drawing and read edge visibility straight
// from the entity, so a write through a row is confirmed without trusting the row's own getter.
// Edge rows are numbered from 1 while the entity's edges count from 0.
class Face : public ModuleTest {
 protected:
  // The default of -1 leaves the edges as a new face has them; a value from 0 to 3 hides that edge
  // before the face is added.
  OdDbObjectId addFace(int hiddenEdge = -1) {
    OdDbFacePtr f = OdDbFace::createObject();
    for (int i = 0; i < 4; ++i) f->setVertexAt(i, OdGePoint3d(i, 2 * i, 3 * i));
    if (hiddenEdge >= 0) f->makeEdgeInvisibleAt(hiddenEdge);
    return addEntity(db.get(), f.get());
  }
  bool visible(const OdDbObjectId& id, int edge) {
    bool v = false;
    OdDbFace::cast(id.objectUnopened())->isEdgeVisibleAt(edge, v);
    return v;
  }
};

TEST_F(Face, EightGeometryRowsWithoutIcons) {
  OdDbObjectId id = addFace();
  OdDbObjectPtr o = id.openObject();
  EXPECT_EQ(extensionOf(o.get())->GetClassName(o.get()), CVnString(L"Face"));
  Rows rows = requestRows(o.get());
  EXPECT_EQ(rows.namesFrom(), (std::vector<std::string>{"Vertex", "Vertex X", "Vertex Y", "Vertex Z", "Edge 1",
                                                        "Edge 2", "Edge 3", "Edge 4"}));
  // The general rows come first and are skipped, as the checks hold for the face's own rows only.
  for (int i = kGeneralRows; i < rows.count(); ++i) {
    EXPECT_TRUE(rows.at(i)->GetIcon().isEmpty()) << i;
    EXPECT_TRUE(rows.at(i)->GetDarkIcon().isEmpty()) << i;
    EXPECT_EQ(rows.at(i)->GetVisibility(), 0);
    EXPECT_EQ(rows.at(i)->GetCategory(), CVnString(L"Geometry"));
    EXPECT_FALSE(rows.at(i)->GetIsReadOnlyMethod()(o.get(), rows.at(i)));
  }
  EXPECT_EQ(rows.byKey("Vertex")->GetType().GetEditor(), CVnString(CVnPropertyType::kVertexGUID));
  EXPECT_EQ(rows.byKey("Edge 1")->GetType().GetTypeCode(), 0);
}

TEST_F(Face, AHiddenEdgeShowsHidden) {
  OdDbObjectId id = addFace(1);
  const char* const edges[] = {"Edge 1", "Edge 2", "Edge 3", "Edge 4"};
  for (int e = 0; e < 4; ++e) {
    CVnVariantCollection c = read(id, edges[e]).GetCollection();
    ASSERT_EQ(c.GetCount(), 2);
    EXPECT_EQ(c.GetAt(0).GetValue(), CVnVariant(CVnString(L"Visible")));
    EXPECT_EQ(c.GetAt(0).GetTag(), CVnVariant(1));
    EXPECT_EQ(c.GetAt(1).GetValue(), CVnVariant(CVnString(L"Hidden")));
    EXPECT_EQ(c.GetAt(1).GetTag(), CVnVariant(0));
    // Edge index 1 belongs to the row "Edge 2". List position and tag run opposite ways: position
    // 0 is Visible with tag 1, position 1 is Hidden with tag 0.
    EXPECT_EQ(c.GetCurrentIndex(), e == 1 ? 1 : 0) << edges[e];
  }
}

// A tag outside the list is refused, as is a value that is no chosen element.
TEST_F(Face, ChoosingAnEdgeStateWritesItAndNothingElse) {
  OdDbObjectId id = addFace();
  // Tag 0 hides the edge. "Edge 3" is edge index 2, and its neighbour at index 1 is read as well
  // to catch an off-by-one.
  EXPECT_EQ(write(id, "Edge 3", choice(id, "Edge 3", 0)), 5100);
  EXPECT_FALSE(visible(id, 2));
  EXPECT_TRUE(visible(id, 1));
  EXPECT_EQ(write(id, "Edge 3", choice(id, "Edge 3", 5)), -5001);
  EXPECT_EQ(write(id, "Edge 3", CVnVariant(1)), -5001);
  // The edge was hidden before the two refused writes, so a refusal that still stored "visible"
  // would show here.
  EXPECT_FALSE(visible(id, 2));
  EXPECT_EQ(write(id, "Edge 3", choice(id, "Edge 3", 1)), 5100);
  EXPECT_TRUE(visible(id, 2));
}

TEST_F(Face, TheListingPrintsTheFourCornersAsStored) {
  OdDbObjectId id = addFace(0);
  OdDbObjectPtr o = id.openObject();
  // The points must be the same for both flag values, so the listing does not convert them to the
  // working plane.
  for (bool inUcs : {false, true}) {
    std::vector<CVnPrintLine> lines = listing(o.get(), inUcs);
    // Two leading lines, then one per corner, which is why corner i is found at 2 + i. The hidden
    // edge 0 removes no corner.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].op, CVnPrintLine::kHeader);
    const char* const labels[] = {"first point", "second point", "third point", "forth point"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(lines[2 + i].op, CVnPrintLine::kPoint);
      EXPECT_EQ(lines[2 + i].label, CVnString(QString::fromLatin1(labels[i])));
      EXPECT_EQ(std::get<OdGePoint3d>(lines[2 + i].value), OdGePoint3d(i, 2 * i, 3 * i));
    }
  }
}

}  // namespace
