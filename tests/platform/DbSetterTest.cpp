// The SDK's setters of one kind behave alike: a good value is stored and traced, a bad one or a closed object
// is refused before anything changes or is traced.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DbArcAlignedText.h"
#include "DbLine.h"
#include "DbMLeader.h"
#include "DbMText.h"
#include "DbPoint.h"
#include "DbText.h"
#include "PlatformTestUtil.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

// One kind of setter, described by functions so that the same three tests can run on any entity
// class. The functions of a case must all cast to the class that its make creates.
struct SetterCase {
  const char* kind;
  // Gives a new entity that is in no database yet; the tests add it to their drawing themselves.
  std::function<OdDbEntityPtr()> make;
  // A good value and the trace it leaves, without the handle.
  std::function<void(OdDbEntity*)> good;
  std::string trace;
  // Must be false for a newly made entity as well as true after the good value, because the
  // read-only test uses it to show that nothing was written. A good value equal to the default
  // would break that test.
  std::function<bool(const OdDbEntity*)> stored;
  // Values the setter must refuse.
  std::vector<std::function<void(OdDbEntity*)>> bad;
};

// The cast is not checked at run time, so T has to be the class that the case's make created.
template <class T>
T* as(OdDbEntity* e) {
  return static_cast<T*>(e);
}
// The const form serves the stored checks, which only read the entity.
template <class T>
const T* as(const OdDbEntity* e) {
  return static_cast<const T*>(e);
}

const double kNaN = std::nan("");

// The bad enumeration values lie just outside the accepted ranges: 0 and 10 around the attachment
// points, -1 and 3 around the leader line types. The normal (0, 3, 0) is stored at unit length as
// (0, 1, 0), while a zero vector has no direction to keep and is refused. The plain value has no
// bad ones, so for it the refusal test only runs the good setter.
std::vector<SetterCase> cases() {
  return {
      {"plain value",
       [] { return OdDbEntityPtr(OdDbLine::createObject()); },
       [](OdDbEntity* e) { as<OdDbLine>(e)->setThickness(2.5); },
       "OdDbLine::setThickness()",
       [](const OdDbEntity* e) { return as<OdDbLine>(e)->thickness() == 2.5; },
       {}},
      {"finite value",
       [] { return OdDbEntityPtr(OdDbArcAlignedText::createObject()); },
       [](OdDbEntity* e) { as<OdDbArcAlignedText>(e)->setRadius(4.0); },
       "OdDbArcAlignedText::setRadius()",
       [](const OdDbEntity* e) { return as<OdDbArcAlignedText>(e)->radius() == 4.0; },
       {[](OdDbEntity* e) { as<OdDbArcAlignedText>(e)->setRadius(kNaN); },
        [](OdDbEntity* e) { as<OdDbArcAlignedText>(e)->setRadius(INFINITY); }}},
      {"finite point",
       [] { return OdDbEntityPtr(OdDbPoint::createObject()); },
       [](OdDbEntity* e) { as<OdDbPoint>(e)->setPosition(OdGePoint3d(1, 2, 3)); },
       "OdDbPoint::setPosition()",
       [](const OdDbEntity* e) { return as<OdDbPoint>(e)->position() == OdGePoint3d(1, 2, 3); },
       {[](OdDbEntity* e) { as<OdDbPoint>(e)->setPosition(OdGePoint3d(kNaN, 0, 0)); },
        [](OdDbEntity* e) { as<OdDbPoint>(e)->setPosition(OdGePoint3d(0, -INFINITY, 0)); }}},
      {"unit normal",
       [] { return OdDbEntityPtr(OdDbLine::createObject()); },
       [](OdDbEntity* e) { as<OdDbLine>(e)->setNormal(OdGeVector3d(0, 3, 0)); },
       "OdDbLine::setNormal()",
       [](const OdDbEntity* e) { return as<OdDbLine>(e)->normal() == OdGeVector3d(0, 1, 0); },
       {[](OdDbEntity* e) { as<OdDbLine>(e)->setNormal(OdGeVector3d(0, 0, 0)); }}},
      {"enumeration",
       [] { return OdDbEntityPtr(OdDbMText::createObject()); },
       [](OdDbEntity* e) { as<OdDbMText>(e)->setAttachment(OdDbMText::kMiddleCenter); },
       "OdDbMText::setAttachment(5)",
       [](const OdDbEntity* e) { return as<OdDbMText>(e)->attachment() == OdDbMText::kMiddleCenter; },
       {[](OdDbEntity* e) { as<OdDbMText>(e)->setAttachment(static_cast<OdDbMText::AttachmentPoint>(0)); },
        [](OdDbEntity* e) { as<OdDbMText>(e)->setAttachment(static_cast<OdDbMText::AttachmentPoint>(10)); }}},
      {"enumeration from zero",
       [] { return OdDbEntityPtr(OdDbMLeader::createObject()); },
       [](OdDbEntity* e) { as<OdDbMLeader>(e)->setLeaderLineType(OdDbMLeaderStyle::kInVisibleLeader); },
       "OdDbMLeader::setLeaderLineType(0)",
       [](const OdDbEntity* e) { return as<OdDbMLeader>(e)->leaderLineType() == OdDbMLeaderStyle::kInVisibleLeader; },
       {[](OdDbEntity* e) { as<OdDbMLeader>(e)->setLeaderLineType(static_cast<OdDbMLeaderStyle::LeaderType>(-1)); },
        [](OdDbEntity* e) { as<OdDbMLeader>(e)->setLeaderLineType(static_cast<OdDbMLeaderStyle::LeaderType>(3)); }}},
  };
}

class DbSetterTest : public ::testing::Test {
 protected:
  // The trace switch and log are shared by the whole process, so they are reset here even when a
  // test stops halfway through traceOf.
  void TearDown() override {
    odTraceEnable(false);
    odTraceLog().clear();
  }
  // Runs f with tracing on and returns just the lines it left. The log is emptied first, so lines
  // from earlier calls do not count.
  std::vector<std::string> traceOf(const std::function<void()>& f) {
    odTraceLog().clear();
    odTraceEnable(true);
    f();
    odTraceEnable(false);
    // A copy, because the next line empties the log itself.
    std::vector<std::string> log = odTraceLog();
    odTraceLog().clear();
    return log;
  }
  OdDbDatabasePtr db = vntest::newDrawing();
};

TEST_F(DbSetterTest, AGoodValueIsStoredAndTracedWithTheHandle) {
  for (const SetterCase& c : cases()) {
    SCOPED_TRACE(c.kind);
    OdDbEntityPtr e = c.make();
    // The entity gets its handle by being added to the drawing, and the expected trace line ends
    // with that handle.
    OdDbObjectId id = vntest::addEntity(db.get(), e.get());
    // Compares the whole log, so a second line would fail the test as surely as a wrong one.
    EXPECT_EQ(traceOf([&] { c.good(e.get()); }),
              std::vector<std::string>{c.trace + " " + id.getHandle().ascii().toUtf8()});
    EXPECT_TRUE(c.stored(e.get()));
  }
}

TEST_F(DbSetterTest, ABadValueIsRefusedBeforeAnythingChanges) {
  for (const SetterCase& c : cases()) {
    SCOPED_TRACE(c.kind);
    OdDbEntityPtr e = c.make();
    vntest::addEntity(db.get(), e.get());
    // Set outside traceOf, so that a known value stands before each bad one is tried and its own
    // trace line is not counted.
    c.good(e.get());
    for (const auto& bad : c.bad) {
      // errorCodeOf sits inside the traced function and turns the refusal into a code, so traceOf
      // runs to its end and returns the log.
      std::vector<std::string> log = traceOf([&] { EXPECT_EQ(errorCodeOf([&] { bad(e.get()); }), eInvalidInput); });
      EXPECT_TRUE(log.empty());
      EXPECT_TRUE(c.stored(e.get())) << "the value before the refused one stays";
    }
  }
}

TEST_F(DbSetterTest, AnObjectOpenForReadIsNotWritten) {
  for (const SetterCase& c : cases()) {
    SCOPED_TRACE(c.kind);
    OdDbEntityPtr e = c.make();
    OdDbObjectId id = vntest::addEntity(db.get(), e.get());
    // Lets go of the entity, which was open for write, so that the next line can open it for read
    // alone.
    e.release();
    OdDbEntityPtr reader = OdDbEntity::cast(id.openObject(OdDb::kForRead).get());
    std::vector<std::string> log =
        traceOf([&] { EXPECT_EQ(errorCodeOf([&] { c.good(reader.get()); }), eNotOpenForWrite); });
    EXPECT_TRUE(log.empty());
    // The good value was never set on this entity, so finding it here would mean that the setter
    // wrote before it refused.
    EXPECT_FALSE(c.stored(reader.get()));
  }
}

}  // namespace
