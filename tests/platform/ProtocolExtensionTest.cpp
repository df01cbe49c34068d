// Protocol extensions: objects attached to a class under a key class and found along the class tree.
#include "DbCamera.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbLine.h"
#include "PlatformTestUtil.h"
#include "RxObject.h"

namespace {

OdRxObjectPtr newExtension() {
  // The returned pointer holds the sole reference, so the tests can count from 1.
  return OdRxObjectImpl<OdRxObject>::createObject();
}

// Base <- Derived <- Leaf, and two key classes.
class ProtocolExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each class is created after its parent, because the parent's descriptor is passed in.
    base = newOdRxClass(L"TestXBase", OdRxObject::desc());
    derived = newOdRxClass(L"TestXDerived", base);
    leaf = newOdRxClass(L"TestXLeaf", derived);
    key1 = newOdRxClass(L"TestXKey1", OdRxObject::desc());
    key2 = newOdRxClass(L"TestXKey2", OdRxObject::desc());
  }
  void TearDown() override {
    // Registered names outlive the fixture object, so they are removed for the next SetUp to use
    // again. Children go before their parents.
    for (const wchar_t* n : {L"TestXLeaf", L"TestXDerived", L"TestXBase", L"TestXKey1", L"TestXKey2"})
      odrxUnregisterClass(n);
  }

  OdRxClass* base = nullptr;
  OdRxClass* derived = nullptr;
  OdRxClass* leaf = nullptr;
  OdRxClass* key1 = nullptr;
  OdRxClass* key2 = nullptr;
  // The fixture keeps one reference to each extension, so a count of 1 later means that no class
  // holds it any more.
  OdRxObjectPtr a = newExtension();
  OdRxObjectPtr b = newExtension();
};

TEST_F(ProtocolExtensionTest, AddAnswersTheReplacedExtensionAndDelTheRemovedOne) {
  EXPECT_TRUE(base->addX(key1, a.get()).isNull());
  // One reference belongs to the fixture and one to the class: 1 + 1 = 2.
  EXPECT_EQ(a->numRefs(), 2);
  // The replaced extension comes back in a temporary smart pointer that lets go at the end of the
  // statement, which brings its count down to 1.
  EXPECT_EQ(base->addX(key1, b.get()).get(), a.get());
  EXPECT_EQ(a->numRefs(), 1);
  EXPECT_EQ(base->getX(key1).get(), b.get());

  EXPECT_EQ(base->delX(key1).get(), b.get());
  EXPECT_EQ(b->numRefs(), 1);
  EXPECT_TRUE(base->getX(key1).isNull());
  // Removing under a key that is no longer there answers null and raises no error.
  EXPECT_TRUE(base->delX(key1).isNull());
}

// The lookup tries the class itself first and then its parents. With A on the base and B on the
// derived class, the base answers A while the derived class and the leaf, which has none of its
// own, answer B.
TEST_F(ProtocolExtensionTest, LookupWalksUpTheClassTreeAndTheNearestWins) {
  enum Ext { kNone, kA, kB };
  struct Case {
    Ext onBase, onDerived;
    Ext fromBase, fromDerived, fromLeaf;
  } cases[] = {
      {kNone, kNone, kNone, kNone, kNone},
      {kA, kNone, kA, kA, kA},
      {kNone, kB, kNone, kB, kB},
      {kA, kB, kA, kB, kB},
  };
  auto ptr = [&](Ext e) { return e == kA ? a.get() : (e == kB ? b.get() : nullptr); };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "base " << c.onBase << ", derived " << c.onDerived);
    if (c.onBase != kNone) base->addX(key1, ptr(c.onBase));
    if (c.onDerived != kNone) derived->addX(key1, ptr(c.onDerived));
    EXPECT_EQ(base->getX(key1).get(), ptr(c.fromBase));
    EXPECT_EQ(derived->getX(key1).get(), ptr(c.fromDerived));
    EXPECT_EQ(leaf->getX(key1).get(), ptr(c.fromLeaf));
    // Both deletions run in every row, even where nothing was added, so that the next row starts
    // with bare classes.
    base->delX(key1);
    derived->delX(key1);
  }
  EXPECT_EQ(a->numRefs(), 1);
  EXPECT_EQ(b->numRefs(), 1);
}

TEST_F(ProtocolExtensionTest, KeysOnOneClassAreIndependent) {
  base->addX(key1, a.get());
  base->addX(key2, b.get());
  EXPECT_EQ(base->getX(key1).get(), a.get());
  EXPECT_EQ(base->getX(key2).get(), b.get());

  // Overriding one key on a child leaves the other inherited.
  OdRxObjectPtr c = newExtension();
  derived->addX(key2, c.get());
  EXPECT_EQ(leaf->getX(key1).get(), a.get());
  EXPECT_EQ(leaf->getX(key2).get(), c.get());

  EXPECT_EQ(base->delX(key1).get(), a.get());
  // The leaf had this extension by inheritance alone, so removing it from the base takes it away
  // here too.
  EXPECT_TRUE(leaf->getX(key1).isNull());
  EXPECT_EQ(base->getX(key2).get(), b.get());
  EXPECT_EQ(leaf->getX(key2).get(), c.get());
  base->delX(key2);
  derived->delX(key2);
}

TEST_F(ProtocolExtensionTest, AnExtensionOnAnSdkBaseClassIsFoundFromAnInstance) {
  OdDbLinePtr line = OdDbLine::createObject();
  OdDbCameraPtr camera = OdDbCamera::createObject();
  EXPECT_TRUE(OdDbEntity::desc()->addX(key1, a.get()).isNull());
  for (OdDbEntity* e : {static_cast<OdDbEntity*>(line.get()), static_cast<OdDbEntity*>(camera.get())}) {
    SCOPED_TRACE(e->isA()->name().toUtf8());
    EXPECT_EQ(e->isA()->getX(key1).get(), a.get());
    // x() returns a raw pointer whose reference is already counted. Attaching takes that reference
    // over; counting it again would leave the total above 1 at the end of the test.
    OdRxObjectPtr viaX(e->x(key1), kOdRxObjAttach);
    EXPECT_EQ(viaX.get(), a.get());
  }
  // The database class does not derive from the entity class, so the extension must not be found
  // there.
  EXPECT_TRUE(OdDbDatabase::desc()->getX(key1).isNull());
  // The entity class is shared with other tests in the process, so its extension has to be removed
  // here.
  EXPECT_EQ(OdDbEntity::desc()->delX(key1).get(), a.get());
  EXPECT_TRUE(line->isA()->getX(key1).isNull());
  EXPECT_EQ(a->numRefs(), 1);
}

TEST_F(ProtocolExtensionTest, StaticObjectsIgnoreReferenceCounting) {
  // Lives on the stack: any delete through release would be fatal.
  OdStaticRxObject<OdRxObject> s;
  for (int i = 0; i < 3; ++i) s.addRef();
  // Five releases against three addRefs would take a counting object to zero and delete it; here
  // the count stays at 1.
  for (int i = 0; i < 5; ++i) s.release();
  EXPECT_EQ(s.numRefs(), 1);
  { OdRxObjectPtr p(&s); }

  OdRxClass* holder = newOdRxClass(L"TestXStaticHolder", OdRxObject::desc());
  holder->addX(key1, &s);
  EXPECT_EQ(holder->getX(key1).get(), &s);
  EXPECT_EQ(holder->delX(key1).get(), &s);
  // Attached again and left in place on purpose, so that unregistering the class has something to
  // release.
  holder->addX(key1, &s);
  // The unregistered class releases the extension it still holds.
  odrxUnregisterClass(L"TestXStaticHolder");
  EXPECT_EQ(s.numRefs(), 1);
  EXPECT_EQ(s.isA(), OdRxObject::desc());
}

}  // namespace
