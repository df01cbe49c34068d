// Dimension styles: the variable table, a style record's values, and the overrides of the objects that use
// styles (dimensions, leaders, tolerance frames).
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "DbRotatedDimension.h"
#include "DbSymbolTable.h"
#include "DbTextStyleTableRecord.h"
#include "PlatformTestUtil.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

// Walks the table by index and looks each name up again, so that position, name and enumeration
// value must agree. A new variable also changes the totals below.
TEST(DbDimVarTable, ListsEachVariableOnceWithItsKind) {
  const OdDbDimVarInfo* table = odDbDimVarTable();
  std::set<std::string> names;
  std::map<OdDb::DimVarKind, int> kinds;
  for (int i = 0; i < OdDb::kDimVarCount; ++i) {
    const std::string name = table[i].name;
    // rfind() with start 0 can match only at the beginning, so this is a test for the prefix.
    EXPECT_EQ(name.rfind("dim", 0), 0u) << name;
    EXPECT_TRUE(names.insert(name).second) << name;
    ++kinds[table[i].kind];
    OdDb::DimVar found;
    ASSERT_TRUE(odDbDimVarFind(OdString(name.c_str()), found)) << name;
    EXPECT_EQ(found, i);
  }
  // The kinds add up to the same number: 22 + 22 + 16 + 4 + 4 + 8 + 2 = 78. The three names below
  // pin entries at the start, inside and at the end, so an insertion that shifts the table is
  // noticed.
  EXPECT_EQ(OdDb::kDimVarCount, 78);
  EXPECT_EQ(std::string(table[0].name), "dimadec");
  EXPECT_EQ(std::string(table[63].name), "dimzin");
  EXPECT_EQ(std::string(table[77].name), "dimaltmzs");
  const std::map<OdDb::DimVarKind, int> expected = {
      {OdDb::kDimVarInt, 22},  {OdDb::kDimVarReal, 22}, {OdDb::kDimVarFlag, 16},      {OdDb::kDimVarText, 4},
      {OdDb::kDimVarColor, 4}, {OdDb::kDimVarId, 8},    {OdDb::kDimVarLineWeight, 2},
  };
  EXPECT_EQ(kinds, expected);

  OdDb::DimVar v;
  // The lookup wants the full name in lower case: the name without its prefix, the name in
  // capitals and the empty name are not found.
  EXPECT_FALSE(odDbDimVarFind(L"asz", v));
  EXPECT_FALSE(odDbDimVarFind(L"DIMASZ", v));
  EXPECT_FALSE(odDbDimVarFind(L"", v));
}

TEST(DbDimStyleRecord, ByNameAndTypedAccessorsAgree) {
  auto r = OdDbDimStyleTableRecord::createObject();
  // Defaults of a new record.
  EXPECT_EQ(r->dimasz(), 0.18);
  EXPECT_EQ(r->dimtxt(), 0.18);
  EXPECT_EQ(r->dimgap(), 0.09);
  EXPECT_EQ(r->dimscale(), 1.0);
  EXPECT_TRUE(r->dimtih());
  EXPECT_EQ(r->dimdsep(), L'.');
  EXPECT_EQ(r->dimclrd(), OdCmColor(OdCmEntityColor::kByBlock));
  EXPECT_EQ(r->dimlwd(), OdDb::kLnWtByBlock);
  EXPECT_TRUE(r->dimtxsty().isNull());

  OdDbDatabasePtr db = vntest::newDrawing();
  // A linetype's id stands in for a block here: the variable accepts an id without its class being
  // checked.
  const OdDbObjectId someId = db->getLinetypeContinuousId();
  // The C++ type of the value decides the variable's kind: -1 is an integer, 0.25 a real, true a
  // flag. The cases take in all seven kinds.
  struct Case {
    const wchar_t* name;
    OdDbDimVarValue value;
  } cases[] = {
      {L"dimadec", -1},       {L"dimtolj", 2},
      {L"dimasz", 0.25},      {L"dimtofl", true},
      {L"dimpost", L"<> mm"}, {L"dimclrt", OdCmColor::fromIndex(3)},
      {L"dimblk1", someId},   {L"dimlwe", OdDb::kLnWt035},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(OdString(c.name).toUtf8());
    EXPECT_EQ(r->setDimVar(c.name, c.value), eOk);
    EXPECT_EQ(r->getDimVar(c.name), c.value);
  }
  // The values written by name are read back through the typed accessors, which shows that both
  // ways reach the same storage.
  EXPECT_EQ(r->dimadec(), -1);
  EXPECT_EQ(r->dimtolj(), 2);
  EXPECT_EQ(r->dimasz(), 0.25);
  EXPECT_TRUE(r->dimtofl());
  EXPECT_EQ(r->dimpost(), OdString(L"<> mm"));
  EXPECT_EQ(r->dimclrt(), OdCmColor::fromIndex(3));
  EXPECT_EQ(r->dimblk1(), someId);
  EXPECT_EQ(r->dimlwe(), OdDb::kLnWt035);

  // Another kind, nothing, or an unknown name write nothing.
  EXPECT_EQ(r->setDimVar(L"dimasz", 1), eInvalidInput);
  EXPECT_EQ(r->setDimVar(L"dimtofl", 0.5), eInvalidInput);
  EXPECT_EQ(r->setDimVar(L"dimasz", OdDbDimVarValue()), eInvalidInput);
  EXPECT_EQ(r->setDimVar(L"dimfoo", 1.0), eKeyNotFound);
  EXPECT_EQ(r->dimasz(), 0.25);
  // Reading an unknown name gives an empty value and raises nothing, while asking a value for the
  // wrong kind does raise.
  EXPECT_TRUE(r->getDimVar(L"dimfoo").isEmpty());
  EXPECT_EQ(errorCodeOf([&] { r->getDimVar(L"dimasz").getInt(); }), eInvalidInput);
}

// A dimension, a leader and a tolerance frame in the style "Big" (dimasz 0.5), none of them held open.
class DimStyled : public ::testing::Test {
 protected:
  // The three kinds share accessors but no class.
  template <class F>
  static auto onStyled(OdDbEntity* e, F&& f) {
    // The casts are tried in turn and a failed one gives null. The last is not tested, so the
    // entity must be one of the three kinds. The function passed has to return the same type for
    // each of them.
    if (OdDbDimensionPtr d = OdDbDimension::cast(e)) return f(d.get());
    if (OdDbLeaderPtr l = OdDbLeader::cast(e)) return f(l.get());
    return f(OdDbFcf::cast(e).get());
  }
  void SetUp() override {
    auto r = OdDbDimStyleTableRecord::createObject();
    r->setName(L"Big");
    r->setDimasz(0.5);
    OdDbSymbolTablePtr t = OdDbSymbolTable::cast(db->getDimStyleTableId().openObject(OdDb::kForWrite).get());
    big = t->add(r.get());
    for (OdDbEntityPtr e : {OdDbEntityPtr(OdDbRotatedDimension::createObject()),
                            OdDbEntityPtr(OdDbLeader::createObject()), OdDbEntityPtr(OdDbFcf::createObject())}) {
      ids.push_back(vntest::addEntity(db.get(), e.get()));
      onStyled(e.get(), [&](auto* o) { o->setDimensionStyle(big); });
    }
  }
  // Opens the style anew on each call. The tests use the result within one statement, so a style
  // opened for writing is let go before the next line reads through it.
  OdDbDimStyleTableRecordPtr style(OdDb::OpenMode mode = OdDb::kForRead) {
    return OdDbDimStyleTableRecord::cast(big.openObject(mode).get());
  }

  OdDbDatabasePtr db = vntest::newDrawing();
  OdDbObjectId big;
  std::vector<OdDbObjectId> ids;
};

TEST_F(DimStyled, AVariableFollowsTheStyleUntilOverridden) {
  for (const OdDbObjectId& id : ids) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
    SCOPED_TRACE(e->isA()->name().toUtf8());
    onStyled(e.get(), [&](auto* o) {
      EXPECT_EQ(o->dimasz(), 0.5);
      // The style changes while the object is open, and the object must show the new value at
      // once: it looks the value up and holds no copy.
      style(OdDb::kForWrite)->setDimasz(0.6);
      EXPECT_EQ(o->dimasz(), 0.6);
      EXPECT_FALSE(o->isDimVarOverridden(L"dimasz"));

      // An override equal to the style's value is still an override.
      o->setDimasz(0.6);
      EXPECT_TRUE(o->isDimVarOverridden(L"dimasz"));
      // With an override in place, the later change of the style to 0.8 must not reach the object,
      // nor may the override of 0.7 reach the style.
      o->setDimasz(0.7);
      style(OdDb::kForWrite)->setDimasz(0.8);
      EXPECT_EQ(o->dimasz(), 0.7);
      EXPECT_EQ(o->getDimVar(L"dimasz"), OdDbDimVarValue(0.7));
      EXPECT_EQ(style()->dimasz(), 0.8);

      EXPECT_EQ(o->removeDimVarOverride(L"dimasz"), eOk);
      EXPECT_EQ(o->dimasz(), 0.8);
      // Without a style the defaults apply.
      o->setDimensionStyle(OdDbObjectId());
      EXPECT_EQ(o->dimasz(), 0.18);
      // The three objects share one style, so it is put back to 0.5, the value the next round
      // expects at its start.
      o->setDimensionStyle(big);
      style(OdDb::kForWrite)->setDimasz(0.5);
    });
  }
}

TEST_F(DimStyled, DimstyleDataCarriesTheEffectiveValues) {
  OdDbEntityPtr e = OdDbEntity::cast(ids[0].openObject(OdDb::kForWrite).get());
  OdDbDimensionPtr d = OdDbDimension::cast(e.get());
  // One override on top of the style lets the record show all three sources: 0.5 comes from the
  // style, 0.3 from the override, and 0.09 is the default the style never changed.
  d->setDimtxt(0.3);
  auto record = OdDbDimStyleTableRecord::createObject();
  d->getDimstyleData(record.get());
  EXPECT_EQ(record->dimasz(), 0.5);
  EXPECT_EQ(record->dimtxt(), 0.3);
  EXPECT_EQ(record->dimgap(), 0.09);

  // Written back: overrides exactly where the record differs from the style.
  record->setDimtxt(0.18);
  record->setDimgap(std::numeric_limits<double>::quiet_NaN());
  record->setDimdle(-0.0);
  record->setDimzin(8);
  d->setDimstyleData(record.get());
  EXPECT_FALSE(d->isDimVarOverridden(L"dimtxt"));
  EXPECT_FALSE(d->isDimVarOverridden(L"dimasz"));
  EXPECT_FALSE(d->isDimVarOverridden(L"dimdle"));  // -0.0 equals 0.0
  EXPECT_TRUE(d->isDimVarOverridden(L"dimgap"));   // a NaN differs from everything
  EXPECT_TRUE(std::isnan(d->dimgap()));
  EXPECT_TRUE(d->isDimVarOverridden(L"dimzin"));
  EXPECT_EQ(d->dimzin(), 8);

  // The form with an id opens the record; only dimension styles will do.
  d->setDimstyleData(big);
  EXPECT_FALSE(d->isDimVarOverridden(L"dimgap"));
  // An id of another class, a null id and a null record each raise their own error.
  EXPECT_EQ(errorCodeOf([&] { d->setDimstyleData(db->getLayerZeroId()); }), eNotThatKindOfClass);
  EXPECT_EQ(errorCodeOf([&] { d->setDimstyleData(OdDbObjectId()); }), eNullObjectId);
  EXPECT_EQ(errorCodeOf([&] { d->getDimstyleData(nullptr); }), eNullPtr);
}

TEST_F(DimStyled, OverridesNeedTheObjectOpenForWrite) {
  for (const OdDbObjectId& id : ids) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead).get());
    SCOPED_TRACE(e->isA()->name().toUtf8());
    onStyled(e.get(), [&](auto* o) {
      // Writing to an object opened for reading raises an error, whichever way the variable or the
      // style is set.
      EXPECT_EQ(errorCodeOf([&] { o->setDimasz(1.0); }), eNotOpenForWrite);
      EXPECT_EQ(errorCodeOf([&] { o->setDimVar(L"dimasz", 1.0); }), eNotOpenForWrite);
      EXPECT_EQ(errorCodeOf([&] { o->setDimensionStyle(OdDbObjectId()); }), eNotOpenForWrite);
      // The name is checked before the open mode: an unknown variable returns its result code even
      // on an object that is open for reading.
      EXPECT_EQ(o->setDimVar(L"dimfoo", 1.0), eKeyNotFound);
      // None of the refused calls may leave anything behind, neither an override nor a changed
      // style.
      EXPECT_FALSE(o->isDimVarOverridden(L"dimasz"));
      EXPECT_EQ(o->dimensionStyle(), big);
    });
  }
}

TEST(DbStyleTables, EveryDrawingHasTheStandardStyles) {
  OdDbDatabasePtr db = vntest::newDrawing();
  // The style tables have fixed handles in a new drawing, and the lookup by record class must lead
  // to the same tables.
  EXPECT_EQ(db->getTextStyleTableId().getHandle(), OdDbHandle(0x3));
  EXPECT_EQ(db->getDimStyleTableId().getHandle(), OdDbHandle(0xA));
  EXPECT_EQ(db->tableIdForRecordClass(OdDbTextStyleTableRecord::desc()), db->getTextStyleTableId());
  EXPECT_EQ(db->tableIdForRecordClass(OdDbDimStyleTableRecord::desc()), db->getDimStyleTableId());

  OdDbTextStyleTableRecordPtr text = OdDbTextStyleTableRecord::cast(db->getTextStyleStandardId().openObject().get());
  ASSERT_FALSE(text.isNull());
  EXPECT_EQ(text->getName(), OdString(L"Standard"));
  EXPECT_EQ(text->xScale(), 1.0);
  OdDbDimStyleTableRecordPtr dim = OdDbDimStyleTableRecord::cast(db->getDimStyleStandardId().openObject().get());
  ASSERT_FALSE(dim.isNull());
  EXPECT_EQ(dim->getName(), OdString(L"Standard"));
  // The default dimension style is tied to the default text style, so that one has to exist when
  // the link is made.
  EXPECT_EQ(dim->dimtxsty(), db->getTextStyleStandardId());

  // A drawing that names its own Standard style keeps it.
  OdDbDatabasePtr bare = OdDbDatabase::createObject(false);
  auto own = OdDbDimStyleTableRecord::createObject();
  own->setName(L"Standard");
  own->setDimasz(1.0);
  OdDbSymbolTablePtr t = OdDbSymbolTable::cast(bare->getDimStyleTableId().openObject(OdDb::kForWrite).get());
  OdDbObjectId ownId = t->add(own.get());
  // The record and its table are let go before the defaults are made, so that neither is still
  // held open for writing by the test.
  own.release();
  t.release();
  bare->ensureDefaultRecords();
  EXPECT_EQ(bare->getDimStyleStandardId(), ownId);
  OdDbDimStyleTableRecordPtr kept = OdDbDimStyleTableRecord::cast(ownId.openObject().get());
  EXPECT_EQ(kept->dimasz(), 1.0);
  // The existing style is not completed either: its text style stays null, unlike that of the
  // Standard style a new drawing makes for itself.
  EXPECT_TRUE(kept->dimtxsty().isNull());
}

}  // namespace
