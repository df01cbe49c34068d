// Polylines: the lightweight polyline's widths and vertex indexes, the 2D polyline's vertex objects and the
// iterator over them.
#include <cmath>

#include "Db2dPolyline.h"
#include "DbDatabase.h"
#include "DbPolyFaceMesh.h"
#include "DbPolyline.h"
#include "PlatformTestUtil.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

// The start and end width of one vertex, in that order, as the brace lists in the tables below
// rely on. A vertex tapers when the two differ.
struct Widths {
  double start, end;
};

// Builds a polyline whose vertex i lies at (i, 0) with no bulge and the given widths. Each index
// passed equals the number of vertices so far, so every call appends; an empty list gives a
// polyline with no vertices.
OdDbPolylinePtr lightweight(const std::vector<Widths>& widths) {
  auto p = OdDbPolyline::createObject();
  for (unsigned i = 0; i < widths.size(); ++i)
    p->addVertexAt(i, OdGePoint2d(i, 0), 0.0, widths[i].start, widths[i].end);
  return p;
}

TEST(DbPolyline, ConstantWidthIsTheOneWidthOfEveryVertex) {
  // A result of 0.0 has two meanings here: there is no vertex, or the widths do not all agree.
  // With {0.5, 0.5} and {0.5, 0.4} a single end width is enough to turn the answer from 0.5 to
  // 0.0.
  struct Case {
    const char* name;
    std::vector<Widths> widths;
    double constant;
  } cases[] = {
      {"no vertex", {}, 0.0},
      {"every width 0.5", {{0.5, 0.5}, {0.5, 0.5}}, 0.5},
      {"one end width differs", {{0.5, 0.5}, {0.5, 0.4}}, 0.0},
      {"a single tapering vertex", {{0.2, 0.3}}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lightweight(c.widths)->getConstantWidth(), c.constant);
  }

  // Four different widths to begin with, so that reading 0.75 back from each of them shows that
  // the setter replaced both ends of both vertices.
  OdDbPolylinePtr p = lightweight({{0.1, 0.2}, {0.3, 0.4}});
  p->setConstantWidth(0.75);
  for (unsigned i = 0; i < 2; ++i) {
    double s, e;
    p->getWidthsAt(i, s, e);
    EXPECT_EQ(s, 0.75);
    EXPECT_EQ(e, 0.75);
  }
  // A vertex added without widths takes the constant width.
  p->addVertexAt(1, OdGePoint2d(5, 5));
  // Had the inserted vertex come in with widths of 0, the vertices would no longer agree and this
  // would be 0.
  EXPECT_EQ(p->getConstantWidth(), 0.75);
  // Changing one start width ends the agreement, so the constant width falls to 0. The vertex then
  // appended at index 3 takes that 0, not the 0.75 which most of the vertices still hold.
  p->setWidthsAt(0, 0.0, 0.75);
  p->addVertexAt(3, OdGePoint2d(6, 6));
  double s, e;
  p->getWidthsAt(3, s, e);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(e, 0.0);
}

// The constant width as a walk of every vertex gives it: the first start width when every width equals it.
double walkedConstantWidth(const std::vector<Widths>& widths) {
  if (widths.empty()) return 0.0;
  // A NaN first width equals nothing, not even itself, so the loop gives 0.0 for it. Negative zero
  // does equal zero, so a first width of -0.0 followed by zeros comes back as -0.0, sign included.
  const double w = widths[0].start;
  for (const Widths& v : widths)
    if (v.start != w || v.end != w) return 0.0;
  return w;
}

// Applies one list of edits to a polyline and to a plain vector of widths, and compares the two
// after each edit. The steps build on each other: an index is meant for the number of vertices
// left by the steps before it, so adding, dropping or moving a step means checking the later ones.
TEST(DbPolyline, WidthsAnswerAsAWalkOfTheVerticesThroughEveryEdit) {
  const double nan = std::nan("");
  struct Edit {
    const char* what;
    // kConstant does not use the index and passes only the start width to the setter; kRemove does
    // not use the widths.
    enum { kAdd, kSet, kRemove, kConstant } kind;
    unsigned index;
    // For kAdd a negative width means that none is given, for each end on its own. Neither -0.0
    // nor NaN is less than 0, so both count as given widths.
    Widths widths;
  } const edits[] = {
      {"first vertex, no widths", Edit::kAdd, 0, {-1, -1}},
      {"at the end, no widths", Edit::kAdd, 1, {-1, -1}},
      {"every width 0.5", Edit::kConstant, 0, {0.5, 0.5}},
      {"at the end, no widths, takes 0.5", Edit::kAdd, 2, {-1, -1}},
      {"in the middle, start width only", Edit::kAdd, 1, {-1, 0.5}},
      {"at the front, 0.5", Edit::kAdd, 0, {0.5, 0.5}},
      {"middle end width differs", Edit::kSet, 2, {0.5, 0.4}},
      {"at the end, no widths, takes 0", Edit::kAdd, 5, {-1, -1}},
      {"the odd ones set back", Edit::kSet, 2, {0.5, 0.5}},
      {"the last set back", Edit::kSet, 5, {0.5, 0.5}},
      {"first start width differs", Edit::kSet, 0, {0.25, 0.5}},
      {"first vertex set back", Edit::kSet, 0, {0.5, 0.5}},
      {"first vertex alone at 0.25", Edit::kSet, 0, {0.25, 0.25}},
      {"first vertex at 0.5 again", Edit::kSet, 0, {0.5, 0.5}},
      {"at the front, 0.25", Edit::kAdd, 0, {0.25, 0.25}},
      {"the odd first removed", Edit::kRemove, 0, {}},
      {"middle tapers", Edit::kSet, 3, {0.1, 0.2}},
      {"the taper removed", Edit::kRemove, 3, {}},
      {"the last removed", Edit::kRemove, 4, {}},
      {"every width 1", Edit::kConstant, 0, {1, 1}},
      {"every width 0", Edit::kConstant, 0, {0, 0}},
      {"a negative zero first", Edit::kAdd, 0, {-0.0, -0.0}},
      {"in the middle, takes -0", Edit::kAdd, 2, {-1, -1}},
      {"a first of no width", Edit::kSet, 0, {nan, nan}},
      {"in the middle, takes 0", Edit::kAdd, 1, {-1, -1}},
      {"first set to 0", Edit::kSet, 0, {0, 0}},
      {"every width none", Edit::kConstant, 0, {nan, nan}},
      {"every width 2", Edit::kConstant, 0, {2, 2}},
      {"six left", Edit::kRemove, 0, {}},
      {"five left", Edit::kRemove, 0, {}},
      {"four left", Edit::kRemove, 0, {}},
      {"three left", Edit::kRemove, 0, {}},
      {"two left", Edit::kRemove, 0, {}},
      {"one left", Edit::kRemove, 0, {}},
      {"one tapering vertex", Edit::kSet, 0, {0.2, 0.3}},
      {"none left", Edit::kRemove, 0, {}},
      {"first again, no widths", Edit::kAdd, 0, {-1, -1}},
  };
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  std::vector<Widths> model;
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    // Taken before the edit, because a vertex added without widths takes the constant width of the
    // vertices already there. In "at the end, no widths, takes 0" one end width of 0.4 among 0.5s
    // makes this 0, so the new vertex gets {0, 0}.
    const double constant = walkedConstantWidth(model);
    switch (e.kind) {
      case Edit::kAdd:
        p->addVertexAt(e.index, OdGePoint2d(e.index, 0), 0.0, e.widths.start, e.widths.end);
        // The two ends are filled in separately: {-1, 0.5} added while the constant width is 0.5
        // becomes {0.5, 0.5} and leaves the constant width as it was.
        model.insert(model.begin() + e.index,
                     {e.widths.start < 0 ? constant : e.widths.start, e.widths.end < 0 ? constant : e.widths.end});
        break;
      case Edit::kSet:
        p->setWidthsAt(e.index, e.widths.start, e.widths.end);
        model[e.index] = e.widths;
        break;
      case Edit::kRemove:
        p->removeVertexAt(e.index);
        model.erase(model.begin() + e.index);
        break;
      case Edit::kConstant:
        p->setConstantWidth(e.widths.start);
        for (Widths& w : model) w = e.widths;
        break;
    }
    // Ends the test on a mismatch, since the loop below uses the vector's size to index the
    // polyline's vertices.
    ASSERT_EQ(p->numVerts(), model.size());
    const double expected = walkedConstantWidth(model);
    EXPECT_EQ(p->getConstantWidth(), expected);
    // The comparison above takes -0.0 and 0.0 as equal, so the sign needs a check of its own. It
    // matters after "a negative zero first", where the walk gives -0.0.
    EXPECT_EQ(std::signbit(p->getConstantWidth()), std::signbit(expected));
    for (unsigned i = 0; i < model.size(); ++i) {
      double s = 0, w = 0;
      p->getWidthsAt(i, s, w);
      // NaN never compares equal to NaN, so two NaN widths have to be matched by hand; a plain
      // equality check would fail after "every width none".
      EXPECT_TRUE(s == model[i].start || (std::isnan(s) && std::isnan(model[i].start))) << i;
      EXPECT_TRUE(w == model[i].end || (std::isnan(w) && std::isnan(model[i].end))) << i;
      EXPECT_EQ(std::signbit(s), std::signbit(model[i].start)) << i;
    }
  }
  // The list ends by removing the last vertex and adding one without widths: with nothing to take
  // a width from, the new vertex gets 0.
  EXPECT_EQ(model.size(), 1u);
  EXPECT_EQ(p->getConstantWidth(), 0.0);
}

// A vertex loaded as the host loads a file: added with widths of 0, then given its own.
TEST(DbPolyline, AVertexGivenItsWidthsAfterAddingCountsInTheConstantWidth) {
  struct Case {
    const char* name;
    std::vector<Widths> widths;
  } const cases[] = {
      {"every width 0.5", {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}}},
      {"the last differs", {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.6}}},
      {"the first differs", {{0.6, 0.5}, {0.5, 0.5}, {0.5, 0.5}}},
      {"every width 0", {{0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbPolylinePtr p = OdDbPolyline::createObject();
    for (unsigned i = 0; i < c.widths.size(); ++i) {
      // The zeros are given widths, not missing ones, so each new vertex after a first one of 0.5
      // breaks the agreement until the next line sets its own widths. The constant width has to be
      // found again each time.
      p->addVertexAt(i, OdGePoint2d(i, 0), 0.0, 0.0, 0.0);
      p->setWidthsAt(i, c.widths[i].start, c.widths[i].end);
    }
    EXPECT_EQ(p->getConstantWidth(), walkedConstantWidth(c.widths));
  }
}

TEST(DbPolyline, AnIndexOutsideTheVerticesIsRefused) {
  OdDbPolylinePtr p = lightweight({{0, 0}, {0, 0}});
  double s = 0, e = 0;
  OdGePoint2d pt;
  EXPECT_EQ(errorCodeOf([&] { p->getWidthsAt(2, s, e); }), eInvalidIndex);
  EXPECT_EQ(errorCodeOf([&] { p->setWidthsAt(2, 1, 1); }), eInvalidIndex);
  EXPECT_EQ(errorCodeOf([&] { p->getPointAt(5, pt); }), eInvalidIndex);
  // Adding accepts one index more than reading does: with two vertices, 2 would append, and 3 is
  // the first index that would leave a gap.
  EXPECT_EQ(errorCodeOf([&] { p->addVertexAt(3, OdGePoint2d(1, 1)); }), eInvalidIndex);
  EXPECT_EQ(errorCodeOf([&] { lightweight({})->getWidthsAt(0, s, e); }), eInvalidIndex);
  // The refused insertion has left the number of vertices as it was.
  EXPECT_EQ(p->numVerts(), 2u);
}

TEST(DbPolyline, WorldPointsLieAtTheElevationInThePlaneOfTheNormal) {
  OdDbPolylinePtr p = lightweight({{0, 0}, {0, 0}});
  p->setPointAt(1, OdGePoint2d(1, 2));
  p->setElevation(3);
  OdGePoint3d w;
  p->getPointAt(1, w);
  EXPECT_EQ(w, OdGePoint3d(1, 2, 3));
  // The plane of normal -Z has its X axis along -X.
  p->setNormal(OdGeVector3d(0, 0, -1));
  // The point (1, 2) at elevation 3 now has its x along -X, its y still along Y and its elevation
  // along -Z, which gives (-1, 2, -3).
  p->getPointAt(1, w);
  EXPECT_TRUE(w.isEqualTo(OdGePoint3d(-1, 2, -3))) << w.x << " " << w.y << " " << w.z;
  OdGePoint3d end;
  // A closed polyline ends where it starts, so the end point is vertex 0, at (0, 0) and elevation
  // 3 along -Z, and not vertex 1.
  p->setClosed(true);
  EXPECT_EQ(p->getEndPoint(end), eOk);
  EXPECT_TRUE(end.isEqualTo(OdGePoint3d(0, 0, -3)));
  EXPECT_EQ(lightweight({})->getStartPoint(end), eInvalidIndex);
}

// The square (0,0) (2,0) (2,2) (0,2) with one bulge of 1, a half circle of radius 1 bulging outwards. An open
// polyline is closed by the chord: a bulge on its last vertex draws nothing and adds nothing.
TEST(DbPolylineArea, AnOpenPolylineIsClosedByTheChord) {
  // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle. On a side of
  // length 2 its radius is 1 and its area pi/2, making about 5.571 with the square's 4. The bulge
  // belongs to the side that leaves its vertex: for vertex 3 that is the side back to vertex 0,
  // which only a closed polyline has.
  struct Case {
    const char* name;
    unsigned bulged;
    bool closed;
    double area;
  } const cases[] = {
      {"open, last vertex", 3, false, 4.0},
      {"closed, last vertex", 3, true, 4.0 + M_PI / 2},
      {"open, inner vertex", 1, false, 4.0 + M_PI / 2},
      {"closed, inner vertex", 1, true, 4.0 + M_PI / 2},
  };
  const OdGePoint2d square[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  OdDbDatabasePtr db = vntest::newDrawing();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto light = OdDbPolyline::createObject();
    auto old = OdDb2dPolyline::createObject();
    // The 2D polyline has to be in a drawing before vertices are appended, as they become objects
    // of its database. The lightweight one holds its vertices itself and needs no drawing here.
    vntest::addEntity(db.get(), old.get());
    for (unsigned i = 0; i < 4; ++i) {
      const double bulge = i == c.bulged ? 1.0 : 0.0;
      light->addVertexAt(i, square[i], bulge);
      auto v = OdDb2dVertex::createObject();
      v->setPosition(OdGePoint3d(square[i].x, square[i].y, 0));
      v->setBulge(bulge);
      old->appendVertex(v.get());
    }
    light->setClosed(c.closed);
    c.closed ? old->makeClosed() : old->makeOpen();
    double area = -1;
    EXPECT_EQ(light->getArea(area), eOk);
    EXPECT_NEAR(area, c.area, 1e-12) << "lightweight";
    EXPECT_EQ(old->getArea(area), eOk);
    EXPECT_NEAR(area, c.area, 1e-12) << "2D";
  }
}

// A 2D polyline in a drawing, open for write, with four vertices.
class Db2dPolylineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pline = OdDb2dPolyline::createObject();
    // Added first, because appending a vertex to a polyline outside a database is refused.
    plineId = vntest::addEntity(db.get(), pline.get());
    for (int i = 0; i < 4; ++i) {
      auto v = OdDb2dVertex::createObject();
      v->setPosition(OdGePoint3d(i, 0, 0));
      vertices.push_back(pline->appendVertex(v.get()));
    }
  }
  // Collects ids from wherever the iterator stands and leaves it done. The flags affect only the
  // steps: to walk backwards or to include an erased first vertex, call start with matching flags
  // beforehand.
  std::vector<OdDbObjectId> walk(OdDbObjectIterator* it, bool forward = true, bool skipErased = true) {
    std::vector<OdDbObjectId> out;
    for (; !it->done(); it->step(forward, skipErased)) out.push_back(it->objectId());
    return out;
  }
  void erase(int i) { vertices[i].openObject(OdDb::kForWrite)->erase(); }

  // Declared before the polyline pointer, so it is destroyed after it and the polyline is let go
  // while its database still exists.
  OdDbDatabasePtr db = vntest::newDrawing();
  OdDb2dPolylinePtr pline;
  OdDbObjectId plineId;
  std::vector<OdDbObjectId> vertices;
};

TEST_F(Db2dPolylineTest, VerticesAreObjectsOfThePolylinesDatabase) {
  for (const OdDbObjectId& v : vertices) {
    EXPECT_EQ(v.database(), db.get());
    EXPECT_EQ(v.objectUnopened()->ownerId(), plineId);
    EXPECT_FALSE(v.objectUnopened()->isReadEnabled());
  }
  EXPECT_EQ(pline->vertexIds().size(), 4u);

  // A vertex already in the drawing is taken as it is, under its own handle.
  auto given = OdDb2dVertex::createObject();
  OdDbObjectId givenId = db->addOdDbObject(given.get(), OdDbObjectId(), OdDbHandle(0x400));
  EXPECT_EQ(pline->appendVertex(given.get()), givenId);
  EXPECT_EQ(given->ownerId(), plineId);

  // Three refusals with three different codes: the polyline is in no database, the vertex belongs
  // to another database, or there is no vertex at all.
  auto outside = OdDb2dPolyline::createObject();
  auto v = OdDb2dVertex::createObject();
  EXPECT_EQ(errorCodeOf([&] { outside->appendVertex(v.get()); }), eNullObjectId);
  OdDbDatabasePtr other = vntest::newDrawing();
  auto foreign = OdDb2dVertex::createObject();
  other->addOdDbObject(foreign.get());
  EXPECT_EQ(errorCodeOf([&] { pline->appendVertex(foreign.get()); }), eInvalidInput);
  EXPECT_EQ(errorCodeOf([&] { pline->appendVertex(nullptr); }), eNullPtr);
}

TEST_F(Db2dPolylineTest, TheIteratorPassesOverErasedVerticesWhenStartingAndStepping) {
  // Erasing vertex 0 tests where the iterator starts, and erasing vertex 2 tests how it steps.
  erase(0);
  erase(2);
  OdDbObjectIteratorPtr it = pline->vertexIterator();
  EXPECT_EQ(walk(it.get()), (std::vector<OdDbObjectId>{vertices[1], vertices[3]}));
  EXPECT_TRUE(it->done());
  EXPECT_TRUE(it->objectId().isNull());
  EXPECT_TRUE(it->entity().isNull());
  // Stepping an iterator that is already done leaves it done.
  it->step();
  EXPECT_TRUE(it->done());

  it->start(false);
  EXPECT_EQ(walk(it.get(), false), (std::vector<OdDbObjectId>{vertices[3], vertices[1]}));
  // Both calls must ask for erased vertices: start so that it stands on the erased vertex 0, and
  // the steps so that they stop at vertex 2.
  it->start(true, false);
  EXPECT_EQ(walk(it.get(), true, false), vertices);

  erase(1);
  erase(3);
  EXPECT_TRUE(pline->vertexIterator()->done());
}

// The iterator walks the polyline's own list: it sees a vertex appended while it walks, keeps working once the
// polyline's opener has let go, and closes the polyline when it goes itself.
TEST_F(Db2dPolylineTest, TheIteratorWalksThePolylinesOwnList) {
  OdDbObjectIteratorPtr it = pline->vertexIterator();
  // Moves off vertex 0 before the append, so the walk is expected to give vertices 1 to 3 and then
  // the new one.
  it->step();
  auto added = OdDb2dVertex::createObject();
  vertices.push_back(pline->appendVertex(added.get()));
  added.release();
  // The iterator alone now keeps the polyline open, so releasing it below must leave the polyline
  // closed.
  pline.release();
  EXPECT_EQ(walk(it.get()), (std::vector<OdDbObjectId>(vertices.begin() + 1, vertices.end())));
  it.release();
  EXPECT_EQ(plineId.objectUnopened()->openMode(), OdDb::kNotOpen);
}

TEST_F(Db2dPolylineTest, TheIteratorOpensEachVertexInTheModeAskedFor) {
  OdDbObjectIteratorPtr it = pline->vertexIterator();
  {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity().get());
    ASSERT_FALSE(v.isNull());
    EXPECT_TRUE(v->isReadEnabled());
    EXPECT_EQ(errorCodeOf([&] { v->setStartWidth(1); }), eNotOpenForWrite);
  }
  EXPECT_FALSE(vertices[0].objectUnopened()->isReadEnabled());
  // The iterator has not moved, so this is vertex 0 again, now open for write. The block above let
  // go of its read pointer first.
  OdDb2dVertexPtr w = OdDb2dVertex::cast(it->entity(OdDb::kForWrite).get());
  w->setStartWidth(1);
  EXPECT_EQ(w->startWidth(), 1.0);
}

TEST_F(Db2dPolylineTest, TypesOutsideTheirRangesAreRefused) {
  EXPECT_EQ(errorCodeOf([&] { pline->setPolyType(static_cast<OdDb::Poly2dType>(4)); }), eInvalidInput);
  EXPECT_EQ(errorCodeOf([&] { pline->setPolyType(static_cast<OdDb::Poly2dType>(-1)); }), eInvalidInput);
  // Neither refused value has replaced the type the polyline began with.
  EXPECT_EQ(pline->polyType(), OdDb::k2dSimplePoly);
  pline->setPolyType(OdDb::k2dCubicSplinePoly);
  EXPECT_EQ(pline->polyType(), OdDb::k2dCubicSplinePoly);
  OdDb2dVertexPtr v = OdDb2dVertex::cast(vertices[0].openObject(OdDb::kForWrite).get());
  EXPECT_EQ(errorCodeOf([&] { v->setVertexType(static_cast<OdDb::Vertex2dType>(4)); }), eInvalidInput);
}

}  // namespace

namespace {

// A polyface mesh counts its vertex and face records, erased ones passed over, whatever order they were appended in.
TEST(DbPolyFaceMesh, CountsItsVertexAndFaceRecordsThatAreNotErased) {
  OdDbDatabasePtr db = vntest::newDrawing();
  auto mesh = OdDbPolyFaceMesh::createObject();
  vntest::addEntity(db.get(), mesh.get());
  // Kept apart by kind, since the records are appended in mixed order while the mesh lists
  // vertices before faces.
  std::vector<OdDbObjectId> vertices, faces;
  auto vertex = [&] {
    auto v = OdDbPolyFaceMeshVertex::createObject();
    vertices.push_back(mesh->appendVertex(v.get()));
  };
  auto face = [&] {
    auto f = OdDbFaceRecord::createObject();
    faces.push_back(mesh->appendFaceRecord(f.get()));
  };
  vertex();
  vertex();
  face();
  vertex();
  face();
  EXPECT_EQ(mesh->numVertices(), 3);
  EXPECT_EQ(mesh->numFaces(), 2);
  // Vertex records come first, each kind in the order appended.
  OdDbObjectIdArray order;
  for (const OdDbObjectId& id : vertices) order.append(id);
  for (const OdDbObjectId& id : faces) order.append(id);
  EXPECT_EQ(mesh->vertexIds(), order);

  // The steps add up from 3 vertices and 2 faces. Vertex 0 stays erased to the end, which is why
  // the vertex count returns only to 2.
  const struct {
    OdDbObjectId id;
    bool erased;
    short vertices, faces;
  } steps[] = {
      {vertices[1], true, 2, 2},  {faces[0], true, 2, 1},  {vertices[0], true, 1, 1},
      {vertices[1], false, 2, 1}, {faces[0], false, 2, 2},
  };
  for (const auto& s : steps) {
    // The second argument lets an already erased record be opened, without which the steps that
    // unerase could not reach theirs.
    s.id.openObject(OdDb::kForWrite, true)->erase(s.erased);
    EXPECT_EQ(mesh->numVertices(), s.vertices);
    EXPECT_EQ(mesh->numFaces(), s.faces);
  }
}

}  // namespace
