// The kept converters: each drawing's answer is its present plane's, at once after a change, never another
// drawing's, and the same converter while the plane stays.
#include <thread>
#include <vector>

#include "VnTestSupport.h"

namespace {

struct Plane {
  OdGePoint3d origin;
  OdGeVector3d x, y;
};

// The axes need be neither of unit length nor perpendicular: the third pair is skewed, and the
// last has lengths 250 and 50.
const Plane kPlanes[] = {
    {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
    {{10, 20, 5}, {0, 1, 0}, {-1, 0, 0}},
    {{-3.5, 7, 120}, {1, 1, 0}, {0, 1, 2}},
    {{0.25, -4, -9}, {1, 0, 0}, {0, -1, 0}},
    {{1e4, -2e4, 3e3}, {0, 0, 250}, {40, 30, 0}},
};
constexpr int kPlaneCount = sizeof kPlanes / sizeof kPlanes[0];

OdDbDatabasePtr drawingIn(const Plane& p) {
  return vntest::newDrawing(p.origin, p.x, p.y);
}

// The kept converter of the drawing equals one built afresh for it.
void expectCurrent(const OdDbDatabase* db) {
  const WorkingPlaneConverter& kept = WorkingPlaneConverter::ForDatabase(db);
  const WorkingPlaneConverter fresh(db);
  // Tolerance zero asks for exactly the same matrices, so a plane that is merely close does not
  // pass.
  EXPECT_TRUE(kept.worldToPlane().isEqualTo(fresh.worldToPlane(), OdGeTol(0.0)));
  EXPECT_TRUE(kept.planeToWorld().isEqualTo(fresh.planeToWorld(), OdGeTol(0.0)));
}

TEST(WorkingPlaneCache, EveryDrawingGetsItsOwnPlaneWhateverTheOrderOfAsking) {
  std::vector<OdDbDatabasePtr> drawings;
  for (const Plane& p : kPlanes) drawings.push_back(drawingIn(p));
  // More drawings than the thread keeps, asked in turn and back again.
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < kPlaneCount; ++i) {
      SCOPED_TRACE(round * 100 + i);
      // The middle round runs backwards, so the drawing asked last is asked again at each turn,
      // while others come back after several different ones.
      expectCurrent(drawings[round == 1 ? kPlaneCount - 1 - i : i].get());
    }
  // Without a drawing the answer is the identity matrix.
  EXPECT_TRUE(WorkingPlaneConverter::ForDatabase(nullptr).worldToPlane().isEqualTo(OdGeMatrix3d()));
}

TEST(WorkingPlaneCache, AChangeOfThePlaneIsSeenAtOnce) {
  OdDbDatabasePtr db = drawingIn(kPlanes[1]);
  // Starts in the same plane as db and never changes, so a converter shared because two planes
  // were equal would show up once db moves.
  OdDbDatabasePtr other = drawingIn(kPlanes[1]);
  expectCurrent(db.get());
  for (int i = 2; i < kPlaneCount; ++i) {
    SCOPED_TRACE(i);
    db->setUCS(kPlanes[i].origin, kPlanes[i].x, kPlanes[i].y);
    expectCurrent(db.get());
    expectCurrent(other.get());
  }
  // The same origin, one axis other.
  const Plane& last = kPlanes[kPlaneCount - 1];
  // Only Y changes, so comparing just the origin and the X axis would miss it.
  db->setUCS(last.origin, last.x, -last.y);
  expectCurrent(db.get());
  // Turned half about its Y axis: only X (and the normal) change.
  db->setUCS(last.origin, -db->getUCSXDIR(), db->getUCSYDIR());
  expectCurrent(db.get());
  OdGePoint3d p(1, 2, 3);
  // Converts the point in place, so the fresh converter below gets a second point with the same
  // coordinates.
  WorkingPlaneConverter::ForDatabase(other.get()).ToWorkingPlane(p);
  OdGePoint3d q(1, 2, 3);
  WorkingPlaneConverter(other.get()).ToWorkingPlane(q);
  EXPECT_EQ(p, q) << "the other drawing kept its plane";
}

TEST(WorkingPlaneCache, ADrawingMadeWhereAFreedOneWasGetsItsOwnPlane) {
  for (int i = 1; i < kPlaneCount; ++i) {
    SCOPED_TRACE(i);
    OdDbDatabasePtr before = drawingIn(kPlanes[i - 1]);
    expectCurrent(before.get());
    // Drops the only reference and frees the drawing, so the next one may be given the same
    // address. Recognizing a drawing by its address alone would then answer the old plane.
    before = nullptr;
    OdDbDatabasePtr after = drawingIn(kPlanes[i]);
    expectCurrent(after.get());
  }
}

TEST(WorkingPlaneCache, ThePlaneIsNotBuiltAgainWhileItStays) {
  OdDbDatabasePtr a = drawingIn(kPlanes[2]);
  OdDbDatabasePtr b = drawingIn(kPlanes[3]);
  const WorkingPlaneConverter* first = &WorkingPlaneConverter::ForDatabase(a.get());
  EXPECT_NE(&WorkingPlaneConverter::ForDatabase(b.get()), first);
  // The same address means the same kept object: asking for b in between neither replaced nor
  // moved it.
  EXPECT_EQ(&WorkingPlaneConverter::ForDatabase(a.get()), first);
}

TEST(WorkingPlaneCache, EachThreadKeepsItsOwn) {
  std::vector<OdDbDatabasePtr> drawings;
  for (const Plane& p : kPlanes) drawings.push_back(drawingIn(p));
  // One counter for each thread, which writes no other, so no lock is needed.
  std::vector<int> wrong(kPlaneCount, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kPlaneCount; ++t)
    threads.emplace_back([&, t] {
      const OdDbDatabase* db = drawings[t].get();
      const WorkingPlaneConverter fresh(db);
      for (int i = 0; i < 2000; ++i) {
        // Two of three requests are for the thread's own drawing. Every third goes round the
        // others, for example thread 1 at i = 3 asks for drawing 4, so the kept converters are
        // mixed constantly.
        const OdDbDatabase* asked = i % 3 ? db : drawings[(t + i) % kPlaneCount].get();
        const WorkingPlaneConverter& kept = WorkingPlaneConverter::ForDatabase(asked);
        // Only answers for the thread's own drawing are judged, because fresh was built for that
        // one.
        if (asked == db && !kept.worldToPlane().isEqualTo(fresh.worldToPlane(), OdGeTol(0.0))) ++wrong[t];
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong, std::vector<int>(kPlaneCount, 0));
}

}  // namespace
