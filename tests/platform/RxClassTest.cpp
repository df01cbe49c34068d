// Run-time classes: registration by name, unregistration, the class tree and construction.
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbLine.h"
#include "PlatformTestUtil.h"
#include "RxObject.h"

// A named namespace: the macros define members that the tests do not all call.
namespace rxclasstest {

// A class registered through the macros, as the module's own classes are.
class TestRxThing : public OdRxObject {
  // The macro adds the static members that the tests call on this class, among them desc(),
  // rxInit(), rxUninit(), pseudoConstructor() and cast().
  OD_RX_DECLARE_MEMBERS(TestRxThing);

 public:
  ~TestRxThing() override { s_destroyed = true; }
  // One flag for all instances, so a test can still read it once the object is gone. The
  // destructor only ever sets it, so whoever checks it must clear it first.
  static bool s_destroyed;
};
bool TestRxThing::s_destroyed = false;

// A class registered without a constructor.
class TestRxAbstract : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(TestRxAbstract);
};

// The quoted text is the name rxInit() puts in the dictionary, and the tests look it up in that
// spelling. The NOCTOR form below leaves constructor() null.
OD_RX_DEFINE_MEMBERS(TestRxThing, OdRxObject, "TestRxThing")
OD_RX_DEFINE_MEMBERS_NOCTOR(TestRxAbstract, OdRxObject, "TestRxAbstract")

}  // namespace rxclasstest

namespace {

using rxclasstest::TestRxAbstract;
using rxclasstest::TestRxThing;
using vnplat::errorCodeOf;

// Names for descriptors that the tests make directly with newOdRxClass. A name added here must
// also join the list in unregisterTestClasses, or it stays registered for the tests that follow.
const OdString kA = L"TestRxA";
const OdString kB = L"TestRxB";
const OdString kC = L"TestRxC";

bool isRegistered(const OdString& name) {
  return odrxClassDictionary().has(name);
}

// Leaves none of the test's names registered, whatever a test did.
void unregisterTestClasses() {
  // rxUninit() raises eNotInitializedYet on a class that was not initialized, so desc() is asked
  // first.
  if (TestRxThing::desc()) TestRxThing::rxUninit();
  if (TestRxAbstract::desc()) TestRxAbstract::rxUninit();
  // Unregistering an absent name raises as well, hence the check before each call. The order takes
  // children first, since the tree test hangs kC under kB and kB under kA. The two macro names are
  // listed for descriptors still found by name after the calls above.
  for (const OdString& n : {kC, kB, kA, OdString(L"TestRxThing"), OdString(L"TestRxAbstract")})
    if (isRegistered(n)) odrxUnregisterClass(n);
}

// The class dictionary is shared by the whole process, so names are cleared on both sides of a
// test. TearDown also runs when a failed ASSERT has left the body early.
class RxClassTest : public ::testing::Test {
 protected:
  void SetUp() override { unregisterTestClasses(); }
  void TearDown() override { unregisterTestClasses(); }
};

// A constructor function with an address of its own. The registration test compares that address
// and never calls the function.
OdRxObjectPtr makeThing() {
  return TestRxThing::pseudoConstructor();
}

TEST_F(RxClassTest, RegistrationRecordsNameParentAndConstructorUntilUnregistered) {
  ASSERT_FALSE(isRegistered(kA));
  // newOdRxClass makes the descriptor and registers it in one step, so the pointer it returns is
  // the one the dictionary answers for the name.
  OdRxClass* cls = newOdRxClass(kA, OdRxObject::desc(), &makeThing);
  EXPECT_EQ(odrxClassDictionary().getAt(kA), cls);
  EXPECT_EQ(cls->name(), kA);
  EXPECT_EQ(cls->myParent(), OdRxObject::desc());
  EXPECT_EQ(cls->constructor(), &makeThing);

  odrxUnregisterClass(kA);
  EXPECT_FALSE(isRegistered(kA));
  EXPECT_EQ(odrxClassDictionary().getAt(kA), nullptr);
}

TEST_F(RxClassTest, RegisteringATakenNameRaisesAlreadyInitializedAndKeepsTheFirst) {
  OdRxClass* first = newOdRxClass(kA, OdRxObject::desc());
  // The second attempt differs in its parent, and the address check afterwards shows that the
  // refused call replaced nothing.
  EXPECT_EQ(errorCodeOf([] { newOdRxClass(kA, nullptr); }), eAlreadyInitialized);
  EXPECT_EQ(odrxClassDictionary().getAt(kA), first);

  TestRxThing::rxInit();
  // Taken before the second rxInit(), so the dictionary is compared with the descriptor of the
  // first one.
  OdRxClass* macroFirst = TestRxThing::desc();
  EXPECT_EQ(errorCodeOf([] { TestRxThing::rxInit(); }), eAlreadyInitialized);
  EXPECT_EQ(odrxClassDictionary().getAt(L"TestRxThing"), macroFirst);
}

// A descriptor kept alive by the test after its name went to another descriptor.
OdRxClass* g_stale = nullptr;

// arrange brings the dictionary into the wanted state and must not raise. Only act runs under
// errorCodeOf, so only its error is judged.
struct UnregisterCase {
  const char* what;
  void (*arrange)();
  void (*act)();
};

const UnregisterCase kNotRegistered[] = {
    {"name never registered", [] {}, [] { odrxUnregisterClass(kA); }},
    {"name unregistered twice",
     [] {
       newOdRxClass(kA, nullptr);
       odrxUnregisterClass(kA);
     },
     [] { odrxUnregisterClass(kA); }},
    {"null descriptor", [] {}, [] { deleteOdRxClass(nullptr); }},
    {"descriptor whose name was registered again",
     [] {
       g_stale = newOdRxClass(kA, nullptr);
       // Unregistering gives up the dictionary's hold on the descriptor. This extra reference
       // keeps g_stale valid until the test loop releases it.
       g_stale->addRef();
       odrxUnregisterClass(kA);
       // The name now belongs to a second descriptor. A deletion that went by name alone would
       // find kA and remove the wrong one instead of raising.
       newOdRxClass(kA, nullptr);
     },
     [] { deleteOdRxClass(g_stale); }},
    {"rxUninit without rxInit", [] {}, [] { TestRxThing::rxUninit(); }},
    {"rxUninit twice",
     [] {
       TestRxThing::rxInit();
       TestRxThing::rxUninit();
     },
     [] { TestRxThing::rxUninit(); }},
    {"rxUninit after the name was unregistered",
     [] {
       TestRxThing::rxInit();
       // Takes the class out by name, behind the back of rxUninit(), which then finds nothing of
       // its own to unregister.
       odrxUnregisterClass(L"TestRxThing");
     },
     [] { TestRxThing::rxUninit(); }},
};

TEST_F(RxClassTest, UnregisteringWhatIsNotRegisteredRaisesNotInitializedYet) {
  for (const auto& c : kNotRegistered) {
    SCOPED_TRACE(c.what);
    // Non-null after arrange only for the row that keeps an old descriptor, which is how the
    // checks below know that they apply.
    g_stale = nullptr;
    c.arrange();
    EXPECT_EQ(errorCodeOf(c.act), eNotInitializedYet);
    if (g_stale) {
      // The name's present owner is untouched.
      EXPECT_TRUE(isRegistered(kA));
      EXPECT_NE(odrxClassDictionary().getAt(kA), g_stale);
      // Pays back the addRef() made in arrange.
      g_stale->release();
      g_stale = nullptr;
    }
    // All rows work on one dictionary, and the row with the old descriptor ends with kA still
    // registered, so each row cleans up before the next.
    unregisterTestClasses();
  }
}

TEST_F(RxClassTest, DeleteAndRxUninitUnregisterTheirOwnDescriptor) {
  OdRxClass* a = newOdRxClass(kA, nullptr);
  // Goes by descriptor instead of by name. The test holds no reference of its own, so it does not
  // use the pointer after this call.
  deleteOdRxClass(a);
  EXPECT_FALSE(isRegistered(kA));

  TestRxThing::rxInit();
  EXPECT_TRUE(isRegistered(L"TestRxThing"));
  TestRxThing::rxUninit();
  EXPECT_FALSE(isRegistered(L"TestRxThing"));
  // unregisterTestClasses relies on this null to tell whether rxUninit() may be called.
  EXPECT_EQ(TestRxThing::desc(), nullptr);
}

TEST_F(RxClassTest, IsDerivedFromFollowsTheParentChain) {
  // Builds the chain kC, kB, kA, OdRxObject, each class registered after its parent because the
  // parent's descriptor is an argument.
  OdRxClass* a = newOdRxClass(kA, OdRxObject::desc());
  OdRxClass* b = newOdRxClass(kB, a);
  OdRxClass* c = newOdRxClass(kC, b);
  struct Case {
    // The question runs from cls up to of. A class counts as derived from itself, a parent is not
    // derived from its child, and a null class answers false.
    const OdRxClass* cls;
    const OdRxClass* of;
    bool expected;
  } cases[] = {
      {c, c, true},
      {c, b, true},
      {c, a, true},
      {c, OdRxObject::desc(), true},
      {a, c, false},
      {b, c, false},
      {c, nullptr, false},
      {OdDbLine::desc(), OdDbCurve::desc(), true},
      {OdDbLine::desc(), OdDbEntity::desc(), true},
      {OdDbLine::desc(), OdDbObject::desc(), true},
      {OdDbEntity::desc(), OdDbLine::desc(), false},
      {OdDbLine::desc(), OdDbDatabase::desc(), false},
      {OdDbLine::desc(), a, false},
  };
  for (const auto& k : cases) {
    // One row has a null class to compare with, so its name is read only when there is one.
    SCOPED_TRACE(k.cls->name().toUtf8() + " of " + (k.of ? k.of->name().toUtf8() : std::string("null")));
    EXPECT_EQ(k.cls->isDerivedFrom(k.of), k.expected);
  }
}

TEST_F(RxClassTest, ParentStaysValidWhileAChildIsRegistered) {
  OdRxClass* parent = newOdRxClass(kA, OdRxObject::desc());
  OdRxClass* child = newOdRxClass(kB, parent);
  OdRxClass* key = newOdRxClass(kC, OdRxObject::desc());
  OdRxObjectPtr ext = OdRxObjectImpl<OdRxObject>::createObject();
  // The extension is added to the parent alone. It then has two references, the test's ext and the
  // parent's.
  parent->addX(key, ext.get());

  odrxUnregisterClass(kA);
  EXPECT_FALSE(isRegistered(kA));
  // Unregistering took kA from the dictionary, but the registered child still holds its parent, so
  // the pointer can be used here.
  ASSERT_EQ(child->myParent(), parent);
  EXPECT_EQ(parent->name(), kA);
  EXPECT_TRUE(child->isDerivedFrom(parent));
  // The child has no extension under this key itself, so the answer must come from its parent. The
  // pointer getX returns ends with the statement and does not disturb the count of 2 checked next.
  EXPECT_EQ(child->getX(key).get(), ext.get());
  EXPECT_EQ(ext->numRefs(), 2);

  // The last child lets the parent go, and the parent its extension.
  odrxUnregisterClass(kB);
  // From 2 to 1: only ext is left, which shows that the parent descriptor was really freed.
  EXPECT_EQ(ext->numRefs(), 1);
}

TEST_F(RxClassTest, CreateMakesAHeapObjectWithOneReferenceThatReleaseFrees) {
  TestRxThing::rxInit();
  // The same class reached in two ways, through its static descriptor and by name.
  for (const OdRxClass* cls : {static_cast<const OdRxClass*>(TestRxThing::desc()),
                               static_cast<const OdRxClass*>(odrxClassDictionary().getAt(L"TestRxThing"))}) {
    // The first pass leaves the flag true, so without this the second pass would fail its check
    // that the object is still alive.
    TestRxThing::s_destroyed = false;
    OdRxObjectPtr p = cls->create();
    ASSERT_FALSE(p.isNull());
    // The reference the object is born with passes to p; a count of 2 would mean one that nobody
    // releases.
    EXPECT_EQ(p->numRefs(), 1);
    EXPECT_EQ(p->isA(), TestRxThing::desc());
    EXPECT_TRUE(p->isKindOf(OdRxObject::desc()));
    {
      // typed takes a second reference and drops it at the end of the block, before the count is
      // checked again.
      OdSmartPtr<TestRxThing> typed = TestRxThing::cast(p.get());
      ASSERT_FALSE(typed.isNull());
      EXPECT_EQ(p->numRefs(), 2);
    }
    EXPECT_EQ(p->numRefs(), 1);
    EXPECT_FALSE(TestRxThing::s_destroyed);
    // This is the smart pointer's own release(), called with a dot: it drops the last reference
    // and so runs the destructor.
    p.release();
    EXPECT_TRUE(TestRxThing::s_destroyed);
  }
}

TEST_F(RxClassTest, ClassesWithoutConstructorCreateNothing) {
  TestRxAbstract::rxInit();
  EXPECT_EQ(TestRxAbstract::desc()->constructor(), nullptr);
  EXPECT_TRUE(TestRxAbstract::desc()->create().isNull());
  EXPECT_TRUE(newOdRxClass(kA, nullptr)->create().isNull());
  // The library's classes follow the same rule: the entity class has no constructor and makes
  // nothing, the line class makes an object.
  EXPECT_TRUE(OdDbEntity::desc()->create().isNull());
  EXPECT_FALSE(OdDbLine::desc()->create().isNull());
}

}  // namespace
