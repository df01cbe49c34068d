// An object added to a drawing takes the drawing's defaults: layer and linetype, and the current text or
// dimension style for the classes that have one, unless it names a style already.
#include <functional>

#include "DbAlignedDimension.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDimStyleTableRecord.h"
#include "DbFcf.h"
#include "DbLayerTableRecord.h"
#include "DbLeader.h"
#include "DbLinetypeTableRecord.h"
#include "DbMText.h"
#include "DbSymbolTable.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "PlatformTestUtil.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

// Adds a text style and a dimension style beside the Standard ones. Neither is made current here;
// a test that needs that does it itself.
class DatabaseDefaults : public vntest::ModuleTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because the lines below already use the drawing it
    // provides.
    ModuleTest::SetUp();
    notes = addRecord<OdDbTextStyleTableRecord>(db->getTextStyleTableId(), L"Notes");
    metric = addRecord<OdDbDimStyleTableRecord>(db->getDimStyleTableId(), L"Metric");
  }
  // Makes a record of class R, names it and adds it to the given table, returning its new id. The
  // table has to be one that holds records of class R; the cast checks only that it is a symbol
  // table.
  template <class R>
  OdDbObjectId addRecord(const OdDbObjectId& tableId, const wchar_t* name) {
    auto r = R::createObject();
    r->setName(name);
    return OdDbSymbolTable::cast(tableId.openObject(OdDb::kForWrite).get())->add(r.get());
  }
  // Keeps the labels and drops the values, so that two objects can be compared by which lines they
  // list and in what order.
  static std::vector<std::string> labels(const std::vector<CVnPrintLine>& lines) {
    std::vector<std::string> out;
    for (const CVnPrintLine& l : lines) out.push_back(l.label.toUtf8());
    return out;
  }
  OdDbObjectId notes, metric;
};

// One class that uses a style, reached through functions so that a single loop can cover classes
// whose style accessors are unrelated. The accessors cast without a check, so they may be given
// only entities made by the same case.
struct StyledCase {
  const char* name;
  std::function<OdDbEntityPtr()> make;
  std::function<OdDbObjectId(const OdDbEntity*)> style;
  std::function<void(OdDbEntity*, const OdDbObjectId&)> setStyle;
  bool textStyle;  // else a dimension style
};

// Builds the case for a class with a text style. The lambdas capture nothing; T alone decides what
// they create and cast to.
template <class T>
StyledCase text(const char* name) {
  return {name, [] { return OdDbEntityPtr(T::createObject()); },
          [](const OdDbEntity* e) { return static_cast<const T*>(e)->textStyle(); },
          [](OdDbEntity* e, const OdDbObjectId& id) { static_cast<T*>(e)->setTextStyle(id); }, true};
}
template <class T>
StyledCase dimensioned(const char* name) {
  return {name, [] { return OdDbEntityPtr(T::createObject()); },
          [](const OdDbEntity* e) { return static_cast<const T*>(e)->dimensionStyle(); },
          [](OdDbEntity* e, const OdDbObjectId& id) { static_cast<T*>(e)->setDimensionStyle(id); }, false};
}

// The table is built before the tests run, but it stores functions, so no drawing object is
// created until a test calls make.
const StyledCase kStyled[] = {
    text<OdDbText>("text"),
    text<OdDbMText>("multiline text"),
    text<OdDbAttributeDefinition>("attribute definition"),
    text<OdDbAttribute>("attribute"),
    dimensioned<OdDbAlignedDimension>("aligned dimension"),
    dimensioned<OdDbLeader>("leader"),
    dimensioned<OdDbFcf>("tolerance frame"),
};

TEST_F(DatabaseDefaults, ANewObjectTakesTheCurrentStyleUnlessItNamesOne) {
  db->setTEXTSTYLE(notes);
  db->setDIMSTYLE(metric);
  for (const StyledCase& c : kStyled) {
    SCOPED_TRACE(c.name);
    // Both current styles differ from Standard, so an object that merely fell back to Standard
    // would be noticed.
    const OdDbObjectId current = c.textStyle ? notes : metric;
    OdDbEntityPtr fresh = c.make();
    // Adding the object is what gives it the defaults, so style and layer are read after this
    // call.
    vntest::addEntity(db.get(), fresh.get());
    EXPECT_EQ(c.style(fresh.get()), current);
    EXPECT_EQ(fresh->layerId(), db->getLayerZeroId());

    // The style named beforehand is Standard, which is not the current one. If adding the object
    // overwrote it, the comparison below would fail.
    const OdDbObjectId own = c.textStyle ? db->getTextStyleStandardId() : db->getDimStyleStandardId();
    OdDbEntityPtr named = c.make();
    c.setStyle(named.get(), own);
    vntest::addEntity(db.get(), named.get());
    EXPECT_EQ(c.style(named.get()), own);
  }
}

TEST_F(DatabaseDefaults, TheCurrentStylesAreStandardUntilSetAndAgainOnceErased) {
  EXPECT_EQ(db->getTEXTSTYLE(), db->getTextStyleStandardId());
  EXPECT_EQ(db->getDIMSTYLE(), db->getDimStyleStandardId());
  db->setTEXTSTYLE(notes);
  EXPECT_EQ(db->getTEXTSTYLE(), notes);
  // The drawing is not told of a new current style here: once the style is erased, the getter
  // answers Standard again.
  ASSERT_EQ(notes.openObject(OdDb::kForWrite)->erase(), eOk);
  EXPECT_EQ(db->getTEXTSTYLE(), db->getTextStyleStandardId());

  OdDbDatabasePtr other = vntest::newDrawing();
  // Refused in turn are a null id, a layer, a dimension style, a text style of another drawing,
  // and the style that has just been erased. After each refusal the current style must be
  // unchanged.
  const OdDbObjectId refused[] = {OdDbObjectId(), db->getLayerZeroId(), metric, other->getTextStyleStandardId(), notes};
  for (const OdDbObjectId& id : refused) {
    EXPECT_EQ(errorCodeOf([&] { db->setTEXTSTYLE(id); }), eInvalidInput);
    EXPECT_EQ(db->getTEXTSTYLE(), db->getTextStyleStandardId());
  }
  // The dimension style setter checks the kind of record too: an id that is valid as a text style
  // is refused.
  EXPECT_EQ(errorCodeOf([&] { db->setDIMSTYLE(db->getTextStyleStandardId()); }), eInvalidInput);
  EXPECT_EQ(db->getDIMSTYLE(), db->getDimStyleStandardId());
}

TEST_F(DatabaseDefaults, TheDefaultsAreNotSetterCalls) {
  // The text is created before tracing starts, so the log covers nothing but its joining the
  // drawing.
  OdDbTextPtr t = OdDbText::createObject();
  odTraceLog().clear();
  odTraceEnable(true);
  vntest::addEntity(db.get(), t.get());
  odTraceEnable(false);
  // An empty log shows that the style was filled in without a traced call, while the next line
  // shows that it was filled in.
  EXPECT_TRUE(odTraceLog().empty());
  EXPECT_EQ(t->textStyle(), db->getTextStyleStandardId());
}

// A layer joins the drawing with its "Continuous" linetype unless it names another; layer "0" has it from the
// start. A layer added before the drawing has its linetypes takes it when they are made.
TEST_F(DatabaseDefaults, ALayerTakesTheContinuousLinetype) {
  const OdDbObjectId continuous = db->getLinetypeContinuousId();
  ASSERT_FALSE(continuous.isNull());
  EXPECT_EQ(OdDbLayerTableRecordPtr(db->getLayerZeroId().openObject())->linetypeObjectId(), continuous);
  // A linetype other than the default, so that a layer keeping its own can be told from one given
  // the default.
  const OdDbObjectId dashed = addRecord<OdDbLinetypeTableRecord>(db->getLinetypeTableId(), L"Dashed");
  auto named = OdDbLayerTableRecord::createObject();
  named->setName(L"Named");
  named->setLinetypeObjectId(dashed);
  auto bare = OdDbLayerTableRecord::createObject();
  bare->setName(L"Bare");
  EXPECT_TRUE(bare->linetypeObjectId().isNull()) << "outside a drawing";
  OdSmartPtr<OdDbSymbolTable> layers = OdDbSymbolTable::cast(db->getLayerTableId().openObject(OdDb::kForWrite).get());
  layers->add(named.get());
  layers->add(bare.get());
  EXPECT_EQ(named->linetypeObjectId(), dashed);
  EXPECT_EQ(bare->linetypeObjectId(), continuous);

  // The argument false gives a drawing without its default records, so there is no linetype yet
  // for the early layer to take.
  OdDbDatabasePtr empty = OdDbDatabase::createObject(false);
  auto early = OdDbLayerTableRecord::createObject();
  early->setName(L"Early");
  OdDbSymbolTable::cast(empty->getLayerTableId().openObject(OdDb::kForWrite).get())->add(early.get());
  EXPECT_TRUE(early->linetypeObjectId().isNull());
  // This call makes the missing records and also goes back to layers added earlier, so the early
  // layer need not be added again.
  empty->ensureDefaultRecords();
  EXPECT_EQ(early->linetypeObjectId(), empty->getLinetypeContinuousId());
  EXPECT_EQ(OdDbLayerTableRecordPtr(empty->getLayerZeroId().openObject())->linetypeObjectId(),
            empty->getLinetypeContinuousId());
}

// Layer "0" and the current layer cannot be erased; any other layer can, and the current one once it is no
// longer current.
TEST_F(DatabaseDefaults, LayerZeroAndTheCurrentLayerStay) {
  // Two extra layers are needed: one becomes current and is protected, the other shows that an
  // ordinary layer can be erased.
  const OdDbObjectId walls = vntest::addLayer(db.get(), L"Walls"), doors = vntest::addLayer(db.get(), L"Doors");
  db->setCLAYER(walls);
  for (const OdDbObjectId& id : {db->getLayerZeroId(), walls}) {
    // The refusal comes back as a result code and not as an exception, so a caller has to look at
    // the return value.
    EXPECT_EQ(id.openObject(OdDb::kForWrite)->erase(), eCannotBeErasedByCaller);
    EXPECT_FALSE(id.isErased());
  }
  EXPECT_EQ(doors.openObject(OdDb::kForWrite)->erase(), eOk);
  EXPECT_TRUE(doors.isErased());
  // An erased object opens only when the second argument asks for erased ones too; erase(false)
  // then brings it back.
  EXPECT_EQ(doors.openObject(OdDb::kForWrite, true)->erase(false), eOk);
  // Making the other layer current lifts the protection from the first, whose erasure was refused
  // above and now succeeds.
  db->setCLAYER(doors);
  EXPECT_EQ(walls.openObject(OdDb::kForWrite)->erase(), eOk);
  EXPECT_EQ(odResultText(eCannotBeErasedByCaller), OdString(L"eCannotBeErasedByCaller"));
}

// A block reference names its own block as its dynamic block definition until it is given another.
TEST_F(DatabaseDefaults, ABlockReferencesDefinitionIsItsOwnBlockUnlessItNamesAnother) {
  const OdDbObjectId own = addRecord<OdDbBlockTableRecord>(db->getBlockTableId(), L"*U1");
  const OdDbObjectId other = addRecord<OdDbBlockTableRecord>(db->getBlockTableId(), L"Door");
  auto r = OdDbBlockReference::createObject();
  // With no block set there is nothing to fall back on, so the definition is null.
  EXPECT_TRUE(r->dynamicBlockTableRecord().isNull());
  r->setBlockTableRecord(own);
  EXPECT_EQ(r->dynamicBlockTableRecord(), own);
  r->setDynamicBlockTableRecord(other);
  EXPECT_EQ(r->dynamicBlockTableRecord(), other);
  // Setting a null id does not leave the definition null: it drops the separate one, and the
  // reference names its own block again.
  r->setDynamicBlockTableRecord(OdDbObjectId());
  EXPECT_EQ(r->dynamicBlockTableRecord(), own);
}

// A text made without a style lists as one given the current style does, to the end.
TEST_F(DatabaseDefaults, TheListingOfATextWithoutStyleRunsToTheEnd) {
  db->setTEXTSTYLE(notes);
  for (const StyledCase& c : kStyled) {
    if (!c.textStyle) continue;
    SCOPED_TRACE(c.name);
    OdDbEntityPtr bare = c.make();
    OdDbEntityPtr styled = c.make();
    // The second text is given by hand the style that the first should receive on being added, so
    // both should list alike.
    c.setStyle(styled.get(), notes);
    vntest::addEntity(db.get(), bare.get());
    vntest::addEntity(db.get(), styled.get());
    std::vector<CVnPrintLine> lines;
    // The listing is assigned inside the check, so if it throws the lines stay empty and the
    // comparison below fails as well.
    EXPECT_NO_THROW(lines = vntest::listing(bare.get(), true));
    // The lists must agree in length as well as in order, so a listing that stopped early at the
    // missing style would be caught.
    EXPECT_EQ(labels(lines), labels(vntest::listing(styled.get(), true)));
  }
}

}  // namespace
