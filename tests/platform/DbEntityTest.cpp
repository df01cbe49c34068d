// Entity settings: the locked-layer rule, the checks of each setter and the trace of setter calls.
#include <functional>

#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "DbLinetypeTableRecord.h"
#include "DbSymbolTable.h"
#include "PlatformTestUtil.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

// A line, open for write, on a layer of its own that starts unlocked.
class DbEntityTest : public ::testing::Test {
 protected:
  // The line stays open for write through the member pointer after it is added, so a test can call
  // setters on it at once; a test that needs the closed or read-only state has to release that
  // pointer first. The layer is assigned after the line has joined the drawing, and a failure
  // there is fatal, since the lock tests rest on it.
  void SetUp() override {
    layerId = vntest::addLayer(db.get(), L"Work");
    dashedId = addLinetype(L"Dashed");
    line = OdDbLine::createObject();
    lineId = vntest::addEntity(db.get(), line.get());
    ASSERT_EQ(line->setLayer(layerId), eOk);
  }
  // The trace switch and its log are reached through free functions and outlive the fixture, so
  // both are put back here. This also covers a test that stops at a fatal assertion while tracing
  // is on.
  void TearDown() override {
    odTraceEnable(false);
    odTraceLog().clear();
  }

  // Both smart pointers go out of scope on return, so the caller gets just the id and neither the
  // table nor the record is held open.
  OdDbObjectId addLinetype(const wchar_t* name) {
    OdDbLinetypeTableRecordPtr r = OdDbLinetypeTableRecord::createObject();
    r->setName(name);
    OdDbSymbolTablePtr t = OdDbSymbolTable::cast(db->getLinetypeTableId().openObject(OdDb::kForWrite).get());
    return t->add(r.get());
  }
  // Changes the layer alone and lets go of it on return. The entity is not touched, so whatever a
  // setter does differently afterwards comes from looking up its layer.
  void lockLayer(bool locked) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(layerId.openObject(OdDb::kForWrite).get());
    layer->setIsLocked(locked);
  }

  // Members are destroyed in reverse order, so the line pointer declared last is released before
  // the drawing it belongs to.
  OdDbDatabasePtr db = vntest::newDrawing();
  OdDbObjectId layerId, dashedId, lineId;
  OdDbLinePtr line;
};

// One setter with a value unlike the entity's present one, and whether that value is there.
struct SetterCase {
  const char* name;
  // Called twice per case, first with the layer locked and then unlocked, so it must be repeatable
  // and hand back the setter's own result code.
  std::function<OdResult(OdDbEntity*)> write;
  // Takes a const entity, so the check itself cannot go through a setter.
  std::function<bool(const OdDbEntity*)> written;
};

// Each row runs the same write against the same line, first refused and then accepted. The second
// half shows that the value was acceptable, so the first refusal can come from nothing but the
// lock.
TEST_F(DbEntityTest, SettersRefuseOnALockedLayerAndWriteNothing) {
  // The plot style row needs a name the drawing knows; otherwise its write would still fail once
  // the layer is unlocked.
  db->setPlotStyleNames({L"Style1"});
  OdDbObjectId otherLayer = vntest::addLayer(db.get(), L"Other");
  const OdCmColor red = OdCmColor::fromIndex(1);
  const SetterCase cases[] = {
      {"setColor", [&](OdDbEntity* e) { return e->setColor(red); },
       [&](const OdDbEntity* e) { return e->color() == red; }},
      {"setLayer", [&](OdDbEntity* e) { return e->setLayer(otherLayer); },
       [&](const OdDbEntity* e) { return e->layerId() == otherLayer; }},
      {"setLinetype", [this](OdDbEntity* e) { return e->setLinetype(dashedId); },
       [this](const OdDbEntity* e) { return e->linetypeId() == dashedId; }},
      {"setLinetypeScale", [](OdDbEntity* e) { return e->setLinetypeScale(2.5); },
       [](const OdDbEntity* e) { return e->linetypeScale() == 2.5; }},
      {"setPlotStyleName", [](OdDbEntity* e) { return e->setPlotStyleName(L"Style1"); },
       [](const OdDbEntity* e) { return e->plotStyleName() == OdString(L"Style1"); }},
      {"setLineWeight", [](OdDbEntity* e) { return e->setLineWeight(OdDb::kLnWt050); },
       [](const OdDbEntity* e) { return e->lineWeight() == OdDb::kLnWt050; }},
      {"setTransparency", [](OdDbEntity* e) { return e->setTransparency(OdCmTransparency(std::uint8_t(90))); },
       [](const OdDbEntity* e) { return e->transparency() == OdCmTransparency(std::uint8_t(90)); }},
      {"setHyperlink", [](OdDbEntity* e) { return e->setHyperlink(L"https://example.org"); },
       [](const OdDbEntity* e) { return e->hyperlink() == OdString(L"https://example.org"); }},
  };
  // The rows share one line and leave their values on it, which works because each changes a
  // different property. The layer is the exception: after the setLayer row the line sits on the
  // other layer, which lockLayer does not lock, so it has to be moved back.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // If the value were there beforehand, the later check that nothing was written would fail for
    // the wrong reason, so the case stops here.
    ASSERT_FALSE(c.written(line.get()));
    lockLayer(true);
    EXPECT_TRUE(line->isOnLockedLayer());
    EXPECT_EQ(c.write(line.get()), eOnLockedLayer);
    EXPECT_FALSE(c.written(line.get()));
    EXPECT_EQ(line->layerId(), layerId);

    lockLayer(false);
    EXPECT_EQ(c.write(line.get()), eOk);
    EXPECT_TRUE(c.written(line.get()));
    // Back on the test's layer for the next case.
    ASSERT_EQ(line->setLayer(layerId), eOk);
  }
}

// An entity on a locked layer opens for read when asked for write, so every write check refuses it; the layer
// itself still opens for write, and once it is unlocked the entity does too. A holder that had it open for write
// before the lock keeps that open.
TEST_F(DbEntityTest, AnEntityOnALockedLayerOpensForReadOnly) {
  // The lock comes while the fixture still holds the line open for write, to show that an existing
  // write state survives. The release that follows closes the line, so the cases below open it
  // afresh under the lock.
  lockLayer(true);
  EXPECT_TRUE(line->isWriteEnabled());
  line.release();
  struct Case {
    const char* what;
    std::function<OdDbObjectPtr()> open;
  } cases[] = {
      {"open for write", [&] { return lineId.openObject(OdDb::kForWrite); }},
      {"upgrade",
       [&] {
         // The upgrade neither raises nor closes the object: the caller gets back a pointer that
         // is still open for read.
         OdDbObjectPtr p = lineId.openObject(OdDb::kForRead);
         p->upgradeOpen();
         return p;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbObjectPtr p = c.open();
    ASSERT_FALSE(p.isNull());
    EXPECT_TRUE(p->isReadEnabled());
    EXPECT_FALSE(p->isWriteEnabled());
    // This setter raises instead of returning a code, and errorCodeOf turns the raised error into
    // its code so that it can be compared.
    EXPECT_EQ(errorCodeOf([&] { OdDbLine::cast(p.get())->setStartPoint({1, 2, 3}); }), eNotOpenForWrite);
    EXPECT_EQ(OdDbLine::cast(p.get())->startPoint(), OdGePoint3d());
  }
  // The pointer is a temporary, so the layer is closed again before lockLayer opens it to unlock.
  EXPECT_TRUE(layerId.openObject(OdDb::kForWrite)->isWriteEnabled());
  lockLayer(false);
  EXPECT_TRUE(lineId.openObject(OdDb::kForWrite)->isWriteEnabled());
}

// An id of the wrong kind raises, while a null id just returns an error code. Both leave the line
// on its layer.
TEST_F(DbEntityTest, SetLayerRaisesForAnIdThatIsNotALayer) {
  struct Case {
    const char* what;
    OdDbObjectId id;
  } cases[] = {
      {"linetype", dashedId},
      {"the line itself", lineId},
      {"layer table", db->getLayerTableId()},
      {"regapp record", static_cast<OdDbSymbolTable*>(db->getRegAppTableId().objectUnopened())->getAt(L"ACAD")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The lookup of the registered application could come back null, and a null id takes the other
    // path, tested after the loop.
    ASSERT_FALSE(c.id.isNull());
    EXPECT_THROW(line->setLayer(c.id), OdError_NotThatKindOfClass);
    EXPECT_EQ(line->layerId(), layerId);
  }
  EXPECT_NE(line->setLayer(OdDbObjectId()), eOk);
  EXPECT_EQ(line->layerId(), layerId);
}

// ByLayer and ByBlock are accepted without being in the drawing's list. ByLayers is refused, so
// the whole name has to match and not just its beginning.
TEST_F(DbEntityTest, SetPlotStyleNameKnowsOnlyTheDrawingsNames) {
  db->setPlotStyleNames({L"Style1", L"Heavy"});
  struct Case {
    const wchar_t* name;
    bool known;
  } cases[] = {
      {L"ByLayer", true}, {L"ByBlock", true}, {L"Style1", true}, {L"Heavy", true},
      {L"Normal", false}, {L"Style2", false}, {L"", false},      {L"ByLayers", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(OdString(c.name).toUtf8());
    // Every row starts from ByBlock, so a refused name must leave ByBlock behind, not the value of
    // the row before.
    ASSERT_EQ(line->setPlotStyleName(L"ByBlock"), eOk);
    OdResult r = line->setPlotStyleName(c.name);
    EXPECT_EQ(r == eOk, c.known);
    EXPECT_EQ(line->plotStyleName(), OdString(c.known ? c.name : L"ByBlock"));
  }
}

TEST_F(DbEntityTest, SetLineWeightTakesOnlySdkLineweights) {
  const int valid[] = {0,  5,  9,  13,  15,  18,  20,  25,  30,  35,  40, 50, 53, 60,
                       70, 80, 90, 100, 106, 120, 140, 158, 200, 211, -1, -2, -3};
  // Many of these lie right beside an accepted value: 105 and 107 around 106, 210 and 212 around
  // 211, and -4 just below -3. Rounding to the nearest lineweight would therefore show up as a
  // failure.
  const int invalid[] = {1, 4, 10, 14, 16, 24, 26, 51, 105, 107, 210, 212, 250, -4, -5, 1000};
  for (int code : valid) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(OdDb::isValidLineWeight(code));
    EXPECT_EQ(line->setLineWeight(static_cast<OdDb::LineWeight>(code)), eOk);
    EXPECT_EQ(line->lineWeight(), code);
  }
  // A known valid value to fall back on: after each refusal the line must still have it.
  ASSERT_EQ(line->setLineWeight(OdDb::kLnWt025), eOk);
  for (int code : invalid) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(OdDb::isValidLineWeight(code));
    EXPECT_NE(line->setLineWeight(static_cast<OdDb::LineWeight>(code)), eOk);
    EXPECT_EQ(line->lineWeight(), OdDb::kLnWt025);
  }
}

TEST_F(DbEntityTest, SettersNeedTheEntityOpenForWrite) {
  // Without this the line would still be open for write from SetUp, and opening it again for read
  // would keep that state.
  line.release();
  OdDbEntityPtr reader = OdDbEntity::cast(lineId.openObject(OdDb::kForRead).get());
  // A missing write state raises, unlike a locked layer, for which the setter returns its code.
  EXPECT_EQ(errorCodeOf([&] { reader->setColor(OdCmColor::fromIndex(3)); }), eNotOpenForWrite);
  EXPECT_EQ(errorCodeOf([&] { reader->setLineWeight(OdDb::kLnWt050); }), eNotOpenForWrite);
  EXPECT_NE(reader->color(), OdCmColor::fromIndex(3));
}

TEST_F(DbEntityTest, TheTraceRecordsSetterCallsWithTheirSubentityFlag) {
  const std::string handle = line->getDbHandle().ascii().toUtf8();
  // The log is compared as a whole at the end, so it has to start empty.
  odTraceLog().clear();
  odTraceEnable(true);
  line->setColor(OdCmColor::fromIndex(2), false);
  line->setLinetypeScale(3.0, true);
  line->setLineWeight(OdDb::kLnWt030, false);
  // The line is on this layer already, yet the call is expected in the log: calls are recorded,
  // not changes.
  line->setLayer(layerId, true);
  odTraceEnable(false);
  // Made after tracing is off and absent from the expected list, so an entry for it would make the
  // comparison fail.
  line->setColor(OdCmColor::fromIndex(4), true);

  const std::vector<std::string> expected = {
      "OdDbLine::setColor(doSubents=0) " + handle,
      "OdDbLine::setLinetypeScale(doSubents=1) " + handle,
      "OdDbLine::setLineWeight(doSubents=0) " + handle,
      "OdDbLine::setLayer(doSubents=1) " + handle,
  };
  EXPECT_EQ(odTraceLog(), expected);
}

}  // namespace
