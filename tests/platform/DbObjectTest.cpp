// Database objects: open states, erased objects, handles, symbol tables and XData.
#include <cmath>
#include <functional>

#include "DbBlockReference.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "DbRegAppTableRecord.h"
#include "DbSymbolTable.h"
#include "PlatformTestUtil.h"
#include "VnTestSupport.h"

namespace {

using vnplat::errorCodeOf;

// A drawing with one line in model space that nobody holds open.
class DbObjectTest : public ::testing::Test {
 protected:
  // The local pointer is the sole opener, so the line is closed when SetUp returns and each test
  // begins with an object nobody has open.
  void SetUp() override {
    OdDbLinePtr line = OdDbLine::createObject();
    lineId = vntest::addEntity(db.get(), line.get());
  }
  // Reaches the object without opening it, so a test can look at its closed state without changing
  // that state.
  OdDbObject* unopened() const { return lineId.objectUnopened(); }

  OdDbDatabasePtr db = vntest::newDrawing();
  OdDbObjectId lineId;
};

TEST_F(DbObjectTest, AnAddedObjectIsClosedOnceItsCreatorLetsGo) {
  OdDbLinePtr line = OdDbLine::createObject();
  OdDbObjectId id = vntest::addEntity(db.get(), line.get());
  EXPECT_TRUE(line->isWriteEnabled());
  // The raw pointer stays usable after the release because the drawing keeps the object alive;
  // releasing closes it but does not destroy it.
  OdDbLine* raw = line.get();
  line.release();
  EXPECT_EQ(id.objectUnopened(), raw);
  EXPECT_FALSE(raw->isReadEnabled());
  EXPECT_FALSE(raw->isWriteEnabled());
  EXPECT_EQ(raw->openMode(), OdDb::kNotOpen);
  // Being closed is enforced and not just reported: the read check raises as well.
  EXPECT_THROW(raw->assertReadEnabled(), OdError);
}

TEST_F(DbObjectTest, OpenGivesTheModeAskedForAndTheLastReleaseCloses) {
  struct Case {
    OdDb::OpenMode mode;
    bool read, write;
  } cases[] = {{OdDb::kForRead, true, false}, {OdDb::kForWrite, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    OdDbObjectPtr p = lineId.openObject(c.mode);
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p->isReadEnabled(), c.read);
    EXPECT_EQ(p->isWriteEnabled(), c.write);
    EXPECT_EQ(p->openMode(), c.mode);
    // The write check raises nothing when the object is open for write, and errorCodeOf then
    // answers eOk.
    EXPECT_EQ(errorCodeOf([&] { p->assertWriteEnabled(); }), c.write ? eOk : eNotOpenForWrite);
    // Released by hand, not at the end of the loop body, so the closed state can be checked within
    // the same case.
    p.release();
    EXPECT_FALSE(unopened()->isReadEnabled());
    EXPECT_EQ(unopened()->openMode(), OdDb::kNotOpen);
  }
}

// All openers share one object and one open state. Opening it for write therefore makes it
// writable through the reader's pointer too, and just the last of the three releases closes it.
TEST_F(DbObjectTest, AnObjectStaysOpenUntilItsLastOpenerReleases) {
  OdDbObjectPtr reader = lineId.openObject(OdDb::kForRead);
  OdDbObjectPtr writer = lineId.openObject(OdDb::kForWrite);
  EXPECT_TRUE(reader->isWriteEnabled());
  // Opening for read again keeps the write state.
  OdDbObjectPtr second = lineId.openObject(OdDb::kForRead);
  EXPECT_TRUE(second->isWriteEnabled());
  writer.release();
  second.release();
  // Two of three openers are gone here, and the object must still be readable for the one that is
  // left.
  EXPECT_TRUE(reader->isReadEnabled());
  reader.release();
  EXPECT_FALSE(unopened()->isReadEnabled());
}

TEST_F(DbObjectTest, AnObjectOutsideADatabaseIsAlwaysReadableAndWritable) {
  OdDbLinePtr loose = OdDbLine::createObject();
  { OdDbLinePtr other = loose; }
  // A copy of the pointer has come and gone by now. For an object in a drawing the last release
  // closes it; this one has no drawing, and stays readable and writable throughout.
  EXPECT_FALSE(loose->isDBRO());
  EXPECT_TRUE(loose->isReadEnabled());
  EXPECT_TRUE(loose->isWriteEnabled());
  EXPECT_EQ(loose->openMode(), OdDb::kForWrite);
  EXPECT_NO_THROW(loose->setStartPoint(OdGePoint3d(1, 2, 3)));

  // An object the database let go of when it was destroyed is outside it from then on.
  OdDbObjectPtr kept = lineId.openObject(OdDb::kForRead);
  // Drops the fixture's pointer to the drawing, which destroys it while the line is still held.
  // The line had been opened for read, yet it turns writable and its id becomes null, because the
  // open modes apply to objects in a database.
  db.release();
  EXPECT_FALSE(kept->isDBRO());
  EXPECT_TRUE(kept->isWriteEnabled());
  EXPECT_TRUE(kept->objectId().isNull());
}

TEST_F(DbObjectTest, ErasedObjectsOpenOnlyWhenAskedFor) {
  // The opened object is a temporary, so the line is erased and closed again before the cases
  // start.
  ASSERT_EQ(lineId.openObject(OdDb::kForWrite)->erase(), eOk);
  EXPECT_TRUE(lineId.isErased());
  struct Case {
    OdDb::OpenMode mode;
    bool openErased;
    bool opens;
    // What safeOpenObject raises for the same arguments, where openObject answers with a null
    // pointer; eOk means that it opens.
    OdResult safeCode;
  } cases[] = {
      {OdDb::kForRead, false, false, eWasErased},
      {OdDb::kForWrite, false, false, eWasErased},
      {OdDb::kForRead, true, true, eOk},
      {OdDb::kForWrite, true, true, eOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " openErased " << c.openErased);
    OdDbObjectPtr p = lineId.openObject(c.mode, c.openErased);
    EXPECT_EQ(!p.isNull(), c.opens);
    if (!p.isNull()) {
      EXPECT_TRUE(p->isErased());
    }
    // Lets go of the first opening so that the safe one below starts from a closed object too.
    p.release();
    EXPECT_EQ(errorCodeOf([&] { lineId.safeOpenObject(c.mode, c.openErased); }), c.safeCode);
  }

  // Unerasing makes it ordinary again.
  ASSERT_EQ(lineId.openObject(OdDb::kForWrite, true)->erase(false), eOk);
  EXPECT_FALSE(lineId.openObject().isNull());
}

TEST_F(DbObjectTest, SafeOpenRaisesWhereOpenAnswersNull) {
  struct Case {
    const char* what;
    OdDbObjectId id;
    OdResult code;
  } cases[] = {
      {"null id", OdDbObjectId(), eNullObjectId},
      {"live object", lineId, eOk},
      {"table", db->getLayerTableId(), eOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The two ways of opening must agree: null from openObject exactly where safeOpenObject
    // raises.
    EXPECT_EQ(c.id.openObject().isNull(), c.code != eOk);
    EXPECT_EQ(errorCodeOf([&] { c.id.safeOpenObject(); }), c.code);
  }
}

TEST_F(DbObjectTest, AHandleInUseIsRefusedAndNothingIsAdded) {
  const OdDbHandle used = lineId.getHandle();
  const unsigned before = db->allObjectIds().size();
  // The handles in use belong to a line, a table and a layer record, while the object being added
  // is a line. Handles are thus unique across the whole drawing, not within one kind of object.
  for (OdDbHandle h : {used, db->getLayerTableId().getHandle(), db->getLayerZeroId().getHandle()}) {
    SCOPED_TRACE(h.ascii().toUtf8());
    OdDbLinePtr other = OdDbLine::createObject();
    // The null id passed as the second argument names no owner, so the clash of handles is the one
    // thing left to refuse.
    EXPECT_EQ(errorCodeOf([&] { db->addOdDbObject(other.get(), OdDbObjectId(), h); }), eDuplicateKey);
    EXPECT_FALSE(other->isDBRO());
    // The test's own pointer is the one reference left, so the refused addition has not kept hold
    // of the object.
    EXPECT_EQ(other->numRefs(), 1);
  }
  EXPECT_EQ(db->allObjectIds().size(), before);
  // The handle must still lead to the object that had it first.
  EXPECT_EQ(db->getOdDbObjectId(used), lineId);

  // A free handle is taken as given.
  OdDbLinePtr other = OdDbLine::createObject();
  OdDbObjectId id = db->addOdDbObject(other.get(), OdDbObjectId(), OdDbHandle(0x4A2F));
  EXPECT_EQ(id.getHandle(), OdDbHandle(0x4A2F));
  EXPECT_EQ(db->getOdDbObjectId(OdDbHandle(0x4A2F)), id);
}

// Each write check counts for its object and the drawing; a change of the drawing's own settings for the drawing
// alone; an addition is the new object's first write. A refused write still passed the check and counts.
TEST_F(DbObjectTest, WriteCountsTellWhichObjectWasWritten) {
  const OdDbObjectId layer = db->getLayerZeroId();
  struct Case {
    const char* what;
    std::function<void()> write;
    // How far each counter is expected to move: for the line, for the layer record and for the
    // drawing's own settings.
    int line, layer, settings;
  } cases[] = {
      {"a line's point",
       [&] {
         OdDbLine::cast(lineId.openObject(OdDb::kForWrite).get())->setStartPoint({1, 2, 3});
       },
       1, 0, 0},
      {"a refused point",
       [&] {
         OdDbLinePtr l = OdDbLine::cast(lineId.openObject(OdDb::kForWrite).get());
         // The coordinate that is not a number makes the setter raise. errorCodeOf catches that,
         // so the error does not end the test, and its code is ignored because the count alone
         // matters here.
         errorCodeOf([&] { l->setStartPoint({std::nan(""), 0, 0}); });
       },
       1, 0, 0},
      {"a layer's colour",
       [&] { OdSmartPtr<OdDbLayerTableRecord>(layer.openObject(OdDb::kForWrite))->setColor(OdCmColor::fromIndex(3)); },
       0, 1, 0},
      {"the units", [&] { db->setLUNITS(4); }, 0, 0, 1},
      {"opening for write", [&] { lineId.openObject(OdDb::kForWrite); }, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counters are read before each case and compared as differences, since building the
    // drawing and the earlier cases have already moved them.
    const std::uint64_t line = db->writeCount(lineId), record = db->writeCount(layer),
                        settings = db->settingsWriteCount(), total = db->writeCount();
    c.write();
    EXPECT_EQ(db->writeCount(lineId) - line, std::uint64_t(c.line));
    EXPECT_EQ(db->writeCount(layer) - record, std::uint64_t(c.layer));
    EXPECT_EQ(db->settingsWriteCount() - settings, std::uint64_t(c.settings));
    // The drawing's total rises by the sum of the others, so no write is missed or counted twice:
    // the layer's colour gives 0 + 1 + 0 = 1. Opening for write without a change gives 0.
    EXPECT_EQ(db->writeCount() - total, std::uint64_t(c.line + c.layer + c.settings));
  }
  const std::uint64_t total = db->writeCount();
  OdDbLinePtr added = OdDbLine::createObject();
  const OdDbObjectId id = db->addOdDbObject(added.get());
  // Being added counts as one write, both for the new object and in the drawing's total.
  EXPECT_EQ(db->writeCount(id), 1u);
  EXPECT_EQ(db->writeCount() - total, 1u);
  EXPECT_EQ(db->objectIdAt(db->numObjects() - 1), id);
  // The null id is no error here; it has a count of 0.
  EXPECT_EQ(db->writeCount(OdDbObjectId()), 0u);
}

// Thousands of objects: every id stays valid and names its own object, in the order added.
TEST_F(DbObjectTest, ManyObjectsKeepTheirIdsInTheOrderAdded) {
  // The drawing already holds its own objects and the fixture's line, so the object added at step
  // i is expected at position before + i.
  const size_t before = db->numObjects();
  // Keeps each id next to the raw address of its object. The smart pointers end with each pass of
  // the loop, and the drawing keeps the objects alive.
  std::vector<std::pair<OdDbObjectId, OdDbObject*>> added;
  for (int i = 0; i < 2000; ++i) {
    OdDbLinePtr line = OdDbLine::createObject();
    added.emplace_back(vntest::addEntity(db.get(), line.get()), line.get());
  }
  ASSERT_EQ(db->numObjects(), before + added.size());
  const OdDbObjectIdArray all = db->allObjectIds();
  // Fatal on a mismatch, because the loop below indexes this array up to the last added object.
  ASSERT_EQ(all.size(), db->numObjects());
  for (size_t i = 0; i < added.size(); ++i) {
    const OdDbObjectId& id = added[i].first;
    EXPECT_EQ(id.objectUnopened(), added[i].second);
    EXPECT_EQ(db->objectIdAt(before + i), id);
    EXPECT_EQ(all[static_cast<unsigned>(before + i)], id);
    // Goes round through the handle as well: the id gives a handle, and the drawing must lead from
    // it back to the same id.
    EXPECT_EQ(db->getOdDbObjectId(id.getHandle()), id);
    EXPECT_FALSE(id.isErased());
  }
  // Erasing one object in the middle marks that id alone; the ids on either side must not take on
  // its state.
  added[1500].first.openObject(OdDb::kForWrite)->erase();
  EXPECT_TRUE(added[1500].first.isErased());
  EXPECT_FALSE(added[1499].first.isErased());
  EXPECT_FALSE(added[1501].first.isErased());
}

TEST_F(DbObjectTest, HandlesPrintAsUpperCaseHexWithoutLeadingZeros) {
  struct Case {
    std::uint64_t value;
    const wchar_t* text;
  } cases[] = {
      {0x0, L"0"},     {0x1, L"1"},           {0xa, L"A"},         {0x2f, L"2F"},
      {0x00ff, L"FF"}, {0xabcdef, L"ABCDEF"}, {0x10000, L"10000"}, {0xFFFFFFFFFFFFFFFFull, L"FFFFFFFFFFFFFFFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(OdDbHandle(c.value).ascii(), OdString(c.text));
    OdDbHandle back;
    // The parser reports success through its return value and writes the number to its second
    // argument. The last row, with all 64 bits set, checks that nothing is cut off either way.
    ASSERT_TRUE(OdDbHandle::fromAscii(c.text, back));
    EXPECT_EQ(static_cast<std::uint64_t>(back), c.value);
  }

  OdDbLinePtr line = OdDbLine::createObject();
  OdDbObjectId id = db->addOdDbObject(line.get(), OdDbObjectId(), OdDbHandle(0xBEEF));
  // The id and the object must both report the handle the object was added with.
  EXPECT_EQ(id.getHandle().ascii(), OdString(L"BEEF"));
  EXPECT_EQ(line->getDbHandle().ascii(), OdString(L"BEEF"));
}

TEST_F(DbObjectTest, SymbolTableLookupsIgnoreCase) {
  OdDbObjectId walls = vntest::addLayer(db.get(), L"Walls");
  // The tables are reached without being opened, and the lookups work on them in that state.
  auto layers = static_cast<OdDbSymbolTable*>(db->getLayerTableId().objectUnopened());
  auto linetypes = static_cast<OdDbSymbolTable*>(db->getLinetypeTableId().objectUnopened());
  struct Case {
    OdDbSymbolTable* table;
    const wchar_t* name;
    OdDbObjectId expected;
  } cases[] = {
      {layers, L"Walls", walls},
      {layers, L"WALLS", walls},
      {layers, L"walls", walls},
      {layers, L"wALLs", walls},
      {layers, L"Wall", OdDbObjectId()},
      {layers, L"Walls ", OdDbObjectId()},
      {layers, L"0", db->getLayerZeroId()},
      {linetypes, L"CONTINUOUS", db->getLinetypeContinuousId()},
      {linetypes, L"bylayer", db->getLinetypeByLayerId()},
      {linetypes, L"Walls", OdDbObjectId()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(OdString(c.name).toUtf8());
    // An unknown name gives the null id and no error, and has() must agree with it. Matching
    // covers the whole name: neither Wall nor Walls with a space at the end finds Walls, and a
    // layer's name is not found among the linetypes.
    EXPECT_EQ(c.table->getAt(c.name), c.expected);
    EXPECT_EQ(c.table->has(c.name), !c.expected.isNull());
  }

  // A name that differs only in case is taken.
  EXPECT_EQ(errorCodeOf([&] { vntest::addLayer(db.get(), L"WALLS"); }), eDuplicateKey);
}

// The XData chain (1001 app, 1000 text, 1070 number).
OdResBufPtr xdataChain(const OdString& app, const OdString& text, int number) {
  OdResBufPtr head = OdResBuf::newRb(OdResBuf::kDxfRegAppName, app);
  // setNext hands back the entry just attached, not the head, so the second call hangs the number
  // behind the text. That is also why the head is kept in a variable of its own to be returned.
  head->setNext(OdResBuf::newRb(OdResBuf::kDxfXdAsciiString, text))
      ->setNext(OdResBuf::newRb(OdResBuf::kDxfXdInteger16, number));
  return head;
}

// Has to run before XData of that application can be stored. The table is released on return.
void addRegApp(OdDbDatabase* db, const wchar_t* name) {
  OdDbRegAppTableRecordPtr r = OdDbRegAppTableRecord::createObject();
  r->setName(name);
  OdDbSymbolTablePtr t = OdDbSymbolTable::cast(db->getRegAppTableId().openObject(OdDb::kForWrite).get());
  t->add(r.get());
}

TEST_F(DbObjectTest, XDataNeedsTheApplicationRegistered) {
  OdDbObjectPtr line = lineId.openObject(OdDb::kForWrite);
  OdResBufPtr chain = xdataChain(L"TESTAPP", L"hello", 7);
  // An application that is not registered is reported as a returned code, and the object keeps no
  // trace of the chain.
  EXPECT_EQ(line->setXData(chain), eRegappIdNotFound);
  EXPECT_TRUE(line->xData(L"TESTAPP").isNull());
  EXPECT_TRUE(line->xDataApps().isEmpty());

  addRegApp(db.get(), L"TESTAPP");
  // The same chain that was just refused goes through now, so the registration is what made the
  // difference.
  EXPECT_EQ(line->setXData(chain), eOk);
  OdResBufPtr stored = line->xData(L"TESTAPP");
  ASSERT_FALSE(stored.isNull());
  EXPECT_TRUE(stored->isEqualTo(*chain));
  EXPECT_EQ(line->xDataApps().size(), 1u);

  // One unknown application in a chain refuses the whole chain.
  OdResBufPtr two = xdataChain(L"TESTAPP", L"changed", 8);
  // last() is the number entry of the first part, so the second application's entries follow it in
  // one chain.
  two->last()->setNext(xdataChain(L"UNKNOWN", L"x", 1));
  EXPECT_EQ(line->setXData(two), eRegappIdNotFound);
  // The first application is registered and its data in the refused chain was different, with 8 in
  // place of 7. The old values must still be there, so a chain is stored whole or not at all.
  EXPECT_TRUE(line->xData(L"TESTAPP")->isEqualTo(*chain));
}

TEST_F(DbObjectTest, AChainWithOnlyTheNameRemovesTheApplication) {
  addRegApp(db.get(), L"APP1");
  addRegApp(db.get(), L"APP2");
  OdDbObjectPtr line = lineId.openObject(OdDb::kForWrite);
  ASSERT_EQ(line->setXData(xdataChain(L"APP1", L"one", 1)), eOk);
  ASSERT_EQ(line->setXData(xdataChain(L"APP2", L"two", 2)), eOk);

  // A single name entry with nothing after it is the request to remove. The data of the other
  // application stays as it was.
  EXPECT_EQ(line->setXData(OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(L"APP1"))), eOk);
  EXPECT_TRUE(line->xData(L"APP1").isNull());
  EXPECT_TRUE(line->xData(L"APP2")->isEqualTo(*xdataChain(L"APP2", L"two", 2)));
  ASSERT_EQ(line->xDataApps().size(), 1u);
  EXPECT_EQ(line->xDataApps()[0], OdString(L"APP2"));
  // Removing what is not there is no error.
  EXPECT_EQ(line->setXData(OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(L"APP1"))), eOk);
}

TEST_F(DbObjectTest, XDataIsWrittenOnlyWhenOpenForWrite) {
  // Registered first, so that the refusal below can come from the open mode and not from an
  // unknown application.
  addRegApp(db.get(), L"APP1");
  OdDbObjectPtr line = lineId.openObject(OdDb::kForRead);
  // A missing write state raises, whereas an unregistered application is reported through the
  // returned code.
  EXPECT_EQ(errorCodeOf([&] { line->setXData(xdataChain(L"APP1", L"one", 1)); }), eNotOpenForWrite);
  EXPECT_TRUE(line->xData(L"APP1").isNull());
}

// A reference opens its own attributes only, found by their owner: another reference's, an object that is no
// attribute of its, the null id and an erased one (unless asked for) give nothing.
TEST_F(DbObjectTest, AReferenceOpensOnlyItsOwnAttributes) {
  // Returns the id alone; the pointer ends here, so the reference is closed and can be opened in
  // whichever mode a step needs.
  auto addReference = [&] {
    OdDbBlockReferencePtr r = OdDbBlockReference::createObject();
    return vntest::addEntity(db.get(), r.get());
  };
  // Appending writes to the reference, so it is opened for write, and the temporary pointer closes
  // it again afterwards.
  auto addAttribute = [&](const OdDbObjectId& reference) {
    OdDbAttributePtr a = OdDbAttribute::createObject();
    return OdDbBlockReference::cast(reference.openObject(OdDb::kForWrite).get())->appendAttribute(a.get());
  };
  const OdDbObjectId mine = addReference(), other = addReference();
  // One attribute to find, one to erase and one that belongs to the other reference, so that each
  // way of missing has an id of its own.
  const OdDbObjectId own = addAttribute(mine), erased = addAttribute(mine), foreign = addAttribute(other);
  erased.openObject(OdDb::kForWrite)->erase();
  // Opened once with the default arguments and kept for the whole loop, after the attributes have
  // been added and one erased.
  OdDbBlockReferencePtr r = OdDbBlockReference::cast(mine.openObject().get());
  struct Case {
    const char* what;
    OdDbObjectId id;
    bool openErased, opens;
  } const cases[] = {
      {"its own", own, false, true},
      {"another reference's", foreign, false, false},
      {"the other reference itself", other, false, false},
      {"a line", lineId, false, false},
      {"the null id", OdDbObjectId(), false, false},
      {"erased", erased, false, false},
      {"erased, asked for", erased, true, true},
  };
  for (const Case& c : cases) {
    // The mode must make no difference to whether an attribute is found, so every case runs for
    // read and for write.
    for (OdDb::OpenMode mode : {OdDb::kForRead, OdDb::kForWrite})
      EXPECT_EQ(!r->openAttribute(c.id, mode, c.openErased).isNull(), c.opens) << c.what << " " << mode;
  }
  // Outside a database a reference has no attribute to open.
  OdDbBlockReferencePtr loose = OdDbBlockReference::createObject();
  // The id is valid and its attribute exists, but it belongs to a reference in the drawing, so the
  // answer is a null pointer and not an error.
  EXPECT_TRUE(loose->openAttribute(own, OdDb::kForRead).isNull());
}

}  // namespace
