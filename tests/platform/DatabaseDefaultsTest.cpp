// An object added to a drawing takes the drawing's defaults: layer and linetype, and the current text or
// dimension style for the classes that have one, unless it names a style already.
#include <functional>

#include "DbAlignedDimension.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbDimStyleTableRecord.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "DbMText.h"
#include "DbSymbolTable.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "PlatformTestUtil.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

class DatabaseDefaults : public vntest::ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    notes = addRecord<OdDbTextStyleTableRecord>(db->getTextStyleTableId(), L"Notes");
    metric = addRecord<OdDbDimStyleTableRecord>(db->getDimStyleTableId(), L"Metric");
  }
  template <class R>
  OdDbObjectId addRecord(const OdDbObjectId& tableId, const wchar_t* name) {
    auto r = R::createObject();
    r->setName(name);
    return OdDbSymbolTable::cast(tableId.openObject(OdDb::kForWrite).get())->add(r.get());
  }
  static std::vector<std::string> labels(const std::vector<CVnPrintLine>& lines) {
    std::vector<std::string> out;
    for (const CVnPrintLine& l : lines) out.push_back(l.label.toUtf8());
    return out;
  }
  OdDbObjectId notes, metric;
};

struct StyledCase {
  const char* name;
  std::function<OdDbEntityPtr()> make;
  std::function<OdDbObjectId(const OdDbEntity*)> style;
  std::function<void(OdDbEntity*, const OdDbObjectId&)> setStyle;
  bool textStyle;  // else a dimension style
};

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
    const OdDbObjectId current = c.textStyle ? notes : metric;
    OdDbEntityPtr fresh = c.make();
    vntest::addEntity(db.get(), fresh.get());
    EXPECT_EQ(c.style(fresh.get()), current);
    EXPECT_EQ(fresh->layerId(), db->getLayerZeroId());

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
  ASSERT_EQ(notes.openObject(OdDb::kForWrite)->erase(), eOk);
  EXPECT_EQ(db->getTEXTSTYLE(), db->getTextStyleStandardId());

  OdDbDatabasePtr other = vntest::newDrawing();
  const OdDbObjectId refused[] = {OdDbObjectId(), db->getLayerZeroId(), metric, other->getTextStyleStandardId(), notes};
  for (const OdDbObjectId& id : refused) {
    EXPECT_EQ(errorCodeOf([&] { db->setTEXTSTYLE(id); }), eInvalidInput);
    EXPECT_EQ(db->getTEXTSTYLE(), db->getTextStyleStandardId());
  }
  EXPECT_EQ(errorCodeOf([&] { db->setDIMSTYLE(db->getTextStyleStandardId()); }), eInvalidInput);
  EXPECT_EQ(db->getDIMSTYLE(), db->getDimStyleStandardId());
}

TEST_F(DatabaseDefaults, TheDefaultsAreNotSetterCalls) {
  OdDbTextPtr t = OdDbText::createObject();
  odTraceLog().clear();
  odTraceEnable(true);
  vntest::addEntity(db.get(), t.get());
  odTraceEnable(false);
  EXPECT_TRUE(odTraceLog().empty());
  EXPECT_EQ(t->textStyle(), db->getTextStyleStandardId());
}

// A text made without a style lists as one given the current style does, to the end.
TEST_F(DatabaseDefaults, TheListingOfATextWithoutStyleRunsToTheEnd) {
  db->setTEXTSTYLE(notes);
  for (const StyledCase& c : kStyled) {
    if (!c.textStyle) continue;
    SCOPED_TRACE(c.name);
    OdDbEntityPtr bare = c.make();
    OdDbEntityPtr styled = c.make();
    c.setStyle(styled.get(), notes);
    vntest::addEntity(db.get(), bare.get());
    vntest::addEntity(db.get(), styled.get());
    std::vector<CVnPrintLine> lines;
    EXPECT_NO_THROW(lines = vntest::listing(bare.get(), true));
    EXPECT_EQ(labels(lines), labels(vntest::listing(styled.get(), true)));
  }
}

}  // namespace
