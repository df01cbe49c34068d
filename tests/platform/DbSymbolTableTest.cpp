// Records found by name: a table's case-folded lookups through renames, erasing and unerasing, and a dictionary's
// exact names through replacing and removing.
#include <string>
#include <vector>

#include "DbDictionary.h"
#include "DbLayerTableRecord.h"
#include "DbSymbolTable.h"
#include "PlatformTestUtil.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

class DbSymbolTableTest : public ::testing::Test {
 public:
  OdDbSymbolTable* layers() const { return static_cast<OdDbSymbolTable*>(db->getLayerTableId().objectUnopened()); }
  OdDbObjectId add(const wchar_t* name) { return vntest::addLayer(db.get(), name); }
  OdResult rename(const OdDbObjectId& id, const wchar_t* name) {
    return OdDbSymbolTableRecord::cast(id.openObject(OdDb::kForWrite, true).get())->setName(name);
  }
  OdResult erase(const OdDbObjectId& id, bool erasing = true) {
    return id.openObject(OdDb::kForWrite, true)->erase(erasing);
  }
  // The names a walk of the table gives, erased records included.
  std::vector<std::wstring> walk() const {
    std::vector<std::wstring> names;
    for (auto it = layers()->newIterator(true, false); !it->done(); it->step())
      names.push_back(static_cast<OdDbSymbolTableRecord*>(it->getRecordId().objectUnopened())->getName().str());
    return names;
  }
  // Whether getAt finds what a walk of the table in order finds: the first record not erased of an equal name.
  void expectLookupsAsAWalk(const std::vector<const wchar_t*>& names) const {
    for (const wchar_t* name : names) {
      SCOPED_TRACE(OdString(name).toUtf8());
      OdDbObjectId walked;
      for (auto it = layers()->newIterator(); !it->done() && walked.isNull(); it->step())
        if (it->getRecord()->getName().iCompare(name) == 0) walked = it->getRecordId();
      EXPECT_EQ(layers()->getAt(name), walked);
      EXPECT_EQ(layers()->has(name), !walked.isNull());
    }
  }

  OdDbDatabasePtr db = vntest::newDrawing();
};

TEST_F(DbSymbolTableTest, LookupsFollowRenamesErasingAndUnerasing) {
  const OdDbObjectId walls = add(L"Walls"), doors = add(L"Doors");
  const std::vector<const wchar_t*> asked{L"Walls", L"WALLS", L"walls", L"Doors", L"dOORS", L"Roof",
                                          L"ROOF",  L"Wall",  L"0",     L"Door ", L"Ä",     L"ä"};
  struct Step {
    const char* what;
    OdResult (*apply)(DbSymbolTableTest&, const OdDbObjectId&, const OdDbObjectId&);
    OdResult result;
  } steps[] = {
      {"rename Walls to Roof", [](auto& t, auto& w, auto&) { return t.rename(w, L"Roof"); }, eOk},
      {"rename Roof by case only", [](auto& t, auto& w, auto&) { return t.rename(w, L"ROOF"); }, eOk},
      {"an empty name is refused", [](auto& t, auto& w, auto&) { return t.rename(w, L""); }, eInvalidInput},
      {"rename Doors to Ä", [](auto& t, auto&, auto& d) { return t.rename(d, L"Ä"); }, eOk},
      {"erase Ä", [](auto& t, auto&, auto& d) { return t.erase(d); }, eOk},
      {"rename erased Ä to Walls", [](auto& t, auto&, auto& d) { return t.rename(d, L"Walls"); }, eOk},
      {"unerase Walls", [](auto& t, auto&, auto& d) { return t.erase(d, false); }, eOk},
      // Two records of one folded name: the earlier in the table is found, and after it is renamed away, the other.
      {"rename Walls to roof", [](auto& t, auto&, auto& d) { return t.rename(d, L"roof"); }, eOk},
      {"rename ROOF to Doors", [](auto& t, auto& w, auto&) { return t.rename(w, L"Doors"); }, eOk},
      {"erase Doors", [](auto& t, auto& w, auto&) { return t.erase(w); }, eOk},
      {"unerase Doors", [](auto& t, auto& w, auto&) { return t.erase(w, false); }, eOk},
  };
  expectLookupsAsAWalk(asked);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(s.apply(*this, walls, doors), s.result);
    expectLookupsAsAWalk(asked);
  }
  EXPECT_EQ(layers()->getAt(L"DOORS"), walls);
  EXPECT_EQ(layers()->getAt(L"Roof"), doors);
  // Renames keep the table's order.
  EXPECT_EQ(walk(), (std::vector<std::wstring>{L"0", L"Doors", L"roof"}));
}

TEST_F(DbSymbolTableTest, TwoRecordsOfOneFoldedNameAreFoundInTableOrder) {
  // An erased record leaves its name free; unerased, it comes first again as it is earlier in the table.
  const OdDbObjectId first = add(L"Site");
  ASSERT_EQ(erase(first), eOk);
  EXPECT_TRUE(layers()->getAt(L"site").isNull());
  const OdDbObjectId second = add(L"SITE");
  const OdDbObjectId third = add(L"Other");
  EXPECT_EQ(layers()->getAt(L"Site"), second);
  ASSERT_EQ(erase(first, false), eOk);
  EXPECT_EQ(layers()->getAt(L"site"), first);
  // A later record renamed into the name goes after the earlier ones.
  ASSERT_EQ(rename(third, L"sItE"), eOk);
  EXPECT_EQ(layers()->getAt(L"SiTe"), first);
  ASSERT_EQ(rename(first, L"Gone"), eOk);
  EXPECT_EQ(layers()->getAt(L"SiTe"), second);
  ASSERT_EQ(erase(second), eOk);
  EXPECT_EQ(layers()->getAt(L"SiTe"), third);
  EXPECT_TRUE(layers()->getAt(L"Other").isNull());
  EXPECT_EQ(walk(), (std::vector<std::wstring>{L"0", L"Gone", L"SITE", L"sItE"}));
}

TEST_F(DbSymbolTableTest, ANameTakenInAnyCaseIsRefusedAndNothingIsAdded) {
  const OdDbObjectId walls = add(L"Walls");
  const OdDbObjectId renamed = add(L"Beams");
  ASSERT_EQ(rename(renamed, L"Columns"), eOk);
  struct Case {
    const wchar_t* name;
    OdResult result;
  } cases[] = {
      {L"walls", eDuplicateKey}, {L"WALLS", eDuplicateKey}, {L"columns", eDuplicateKey},
      {L"0", eDuplicateKey},     {L"Beams", eOk},           {L"Walls2", eOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(OdString(c.name).toUtf8());
    const size_t before = walk().size();
    EXPECT_EQ(errorCodeOf([&] { add(c.name); }), c.result);
    EXPECT_EQ(walk().size(), before + (c.result == eOk ? 1 : 0));
  }
  EXPECT_EQ(layers()->getAt(L"WALLS"), walls);
  EXPECT_EQ(layers()->getAt(L"COLUMNS"), renamed);
}

TEST(DbDictionary, NamesAreExactAndKeepTheirOrderThroughReplacingAndRemoving) {
  OdDbDatabasePtr db = vntest::newDrawing();
  OdDbDictionaryPtr dict = OdDbDictionary::createObject();
  std::vector<OdDbObjectId> ids;
  for (int i = 0; i < 4; ++i) {
    OdDbDictionaryPtr entry = OdDbDictionary::createObject();
    ids.push_back(db->addOdDbObject(entry.get()));
  }
  dict->setAt(L"A", ids[0]);
  dict->setAt(L"b", ids[1]);
  dict->setAt(L"C", ids[2]);
  // Setting a name again replaces its object in place.
  dict->setAt(L"A", ids[3]);
  EXPECT_EQ(dict->remove(L"B"), eKeyNotFound);
  EXPECT_EQ(dict->remove(L"b"), eOk);
  EXPECT_EQ(dict->remove(L"b"), eKeyNotFound);
  dict->setAt(L"b", ids[1]);
  struct Case {
    const wchar_t* name;
    OdDbObjectId expected;
  } cases[] = {{L"A", ids[3]}, {L"a", OdDbObjectId()}, {L"C", ids[2]}, {L"b", ids[1]}, {L"B", OdDbObjectId()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(OdString(c.name).toUtf8());
    EXPECT_EQ(dict->getAt(c.name), c.expected);
    EXPECT_EQ(dict->has(c.name), !c.expected.isNull());
  }
  ASSERT_EQ(dict->numEntries(), 3u);
  const wchar_t* order[] = {L"A", L"C", L"b"};
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_EQ(dict->nameAt(i), OdString(order[i]));
    EXPECT_EQ(dict->idAt(i), dict->getAt(order[i]));
  }
  // An id's name follows the replacing and removing; the first name of an id kept twice.
  EXPECT_EQ(dict->nameAt(ids[0]), OdString());
  EXPECT_EQ(dict->nameAt(ids[3]), OdString(L"A"));
  dict->setAt(L"D", ids[2]);
  EXPECT_EQ(dict->nameAt(ids[2]), OdString(L"C"));
  EXPECT_EQ(dict->remove(L"C"), eOk);
  EXPECT_EQ(dict->nameAt(ids[2]), OdString(L"D"));
  EXPECT_EQ(dict->nameAt(ids[1]), OdString(L"b"));
}

}  // namespace
