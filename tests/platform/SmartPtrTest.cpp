// Smart pointers: casting construction, T::cast and balanced reference counts.
#include "DbCamera.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "PlatformTestUtil.h"
#include "RxObject.h"

namespace {

// How a cast to T of one object turns out, through both ways of casting.
struct CastOutcome {
  bool constructed;  // OdSmartPtr<T>(object) gave a pointer, without raising
  bool raisedKind;   // it raised OdError_NotThatKindOfClass
  bool castNonNull;  // T::cast(object) answered a pointer
  bool sameObject;   // both answered the object itself
};

template <class T>
CastOutcome castTo(const OdRxObject* object) {
  // sameObject starts true and can only be cleared, so a refused or null cast leaves it true and
  // it speaks only of pointers actually given.
  CastOutcome out{false, false, false, true};
  try {
    // p lives inside the try block, so its reference is dropped before the second way of casting
    // starts. An error of another type is not caught and fails the test.
    OdSmartPtr<T> p(object);
    out.constructed = !p.isNull();
    // Both sides are compared as OdRxObject pointers, because T differs from call to call.
    out.sameObject = out.sameObject && static_cast<const OdRxObject*>(p.get()) == object;
  } catch (const OdError_NotThatKindOfClass&) {
    out.raisedKind = true;
  }
  // cast() must not raise, so it stands outside the try block. Its pointer ends with the function,
  // before the caller compares counts.
  OdSmartPtr<T> c = T::cast(object);
  out.castNonNull = !c.isNull();
  if (out.castNonNull) out.sameObject = out.sameObject && static_cast<const OdRxObject*>(c.get()) == object;
  return out;
}

// Names the target class as a value, so a table row can choose the template argument that must be
// known at compile time.
enum Target { kToLine, kToCurve, kToEntity, kToObject, kToLayer, kToDatabase };

CastOutcome castTo(Target t, const OdRxObject* o) {
  switch (t) {
    case kToLine:
      return castTo<OdDbLine>(o);
    case kToCurve:
      return castTo<OdDbCurve>(o);
    case kToEntity:
      return castTo<OdDbEntity>(o);
    case kToObject:
      return castTo<OdDbObject>(o);
    case kToLayer:
      return castTo<OdDbLayerTableRecord>(o);
    case kToDatabase:
      return castTo<OdDbDatabase>(o);
  }
  // No enumerator gets here. The value is false in every member, sameObject included, so a target
  // without a case would fail the test.
  return {};
}

class SmartPtrTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so each object starts with exactly one reference, the
  // member's own.
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  OdDbLinePtr line = OdDbLine::createObject();
  OdDbCameraPtr camera = OdDbCamera::createObject();
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
};

TEST_F(SmartPtrTest, CastingConstructionRaisesForAnotherClassAndCastAnswersNull) {
  enum Obj { kLine, kCamera, kLayer, kDb };
  struct Case {
    Obj object;
    Target target;
    // True where the object's class is the target or derives from it. A camera is an entity but
    // not a curve, a layer is an object but not an entity, and a database is not an OdDbObject.
    bool matches;
  } cases[] = {
      {kLine, kToLine, true},     {kLine, kToCurve, true},     {kLine, kToEntity, true},  {kLine, kToObject, true},
      {kLine, kToLayer, false},   {kLine, kToDatabase, false}, {kCamera, kToLine, false}, {kCamera, kToCurve, false},
      {kCamera, kToEntity, true}, {kLayer, kToEntity, false},  {kLayer, kToObject, true}, {kLayer, kToLayer, true},
      {kDb, kToObject, false},    {kDb, kToDatabase, true},    {kDb, kToLine, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "object " << c.object << " to " << c.target);
    OdRxObject* o = c.object == kLine     ? static_cast<OdRxObject*>(line.get())
                    : c.object == kCamera ? static_cast<OdRxObject*>(camera.get())
                    : c.object == kLayer  ? static_cast<OdRxObject*>(layer.get())
                                          : static_cast<OdRxObject*>(db.get());
    // Read after o is chosen and before any cast, so the comparison at the end covers both ways of
    // casting together.
    long before = o->numRefs();
    CastOutcome r = castTo(c.target, o);
    EXPECT_EQ(r.constructed, c.matches);
    EXPECT_EQ(r.raisedKind, !c.matches);
    EXPECT_EQ(r.castNonNull, c.matches);
    EXPECT_TRUE(r.sameObject);
    // Neither a successful nor a refused cast leaves a reference behind.
    EXPECT_EQ(o->numRefs(), before);
  }
}

TEST_F(SmartPtrTest, NullCastsToNullWithoutRaising) {
  EXPECT_TRUE(OdDbLine::cast(nullptr).isNull());
  EXPECT_NO_THROW({
    OdDbLinePtr p(static_cast<const OdRxObject*>(nullptr));
    EXPECT_TRUE(p.isNull());
  });
  OdDbLinePtr empty;
  // Using an empty pointer raises an OdError instead of reading through null.
  EXPECT_THROW(empty->startPoint(), OdError);
}

TEST_F(SmartPtrTest, ConvertingBetweenPointerTypesChecksTheClass) {
  // A line is known to be an entity, so this converts implicitly and adds a reference, from 1 to
  // 2.
  OdDbEntityPtr asEntity = line;
  EXPECT_EQ(line->numRefs(), 2);
  // Going down to the curve class needs a check at run time, since an entity pointer may hold
  // something else. On success it holds the same object and the count is 3.
  OdDbCurvePtr asCurve(asEntity);
  EXPECT_EQ(asCurve.get(), line.get());
  EXPECT_EQ(line->numRefs(), 3);

  OdDbEntityPtr cameraEntity = camera;
  EXPECT_THROW(OdDbCurvePtr{cameraEntity}, OdError_NotThatKindOfClass);
  // The refused construction left nothing behind: the two references are those of camera and
  // cameraEntity.
  EXPECT_EQ(camera->numRefs(), 2);
}

TEST_F(SmartPtrTest, CopyMoveAssignAndDetachBalanceTheCount) {
  ASSERT_EQ(line->numRefs(), 1);
  {
    // The count goes to 2 here and to 3 with the assignment below.
    OdDbLinePtr copy(line);
    OdDbLinePtr assigned;
    assigned = copy;
    EXPECT_EQ(line->numRefs(), 3);
    // A move hands over the reference and leaves the source null, so the count stays at 3.
    OdDbLinePtr moved(std::move(copy));
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(line->numRefs(), 3);
    // Assigns the pointer to itself through a second name; the count must neither grow nor shrink.
    const OdDbLinePtr& self = assigned;
    assigned = self;
    EXPECT_EQ(line->numRefs(), 3);
    assigned = nullptr;
    EXPECT_EQ(line->numRefs(), 2);
    // detach() empties moved without releasing, so raw now carries a reference that somebody must
    // take over.
    OdDbLine* raw = moved.detach();
    EXPECT_EQ(line->numRefs(), 2);
    // kOdRxObjAttach takes over that reference without adding one. A plain construction would make
    // the count 3 and leave one reference behind after the block.
    OdDbLinePtr attached(raw, kOdRxObjAttach);
    EXPECT_EQ(line->numRefs(), 2);
  }
  EXPECT_EQ(line->numRefs(), 1);
}

// A chain link: the pointer to the next link lives in the object that assignment releases.
struct Link : OdRxObject {
  OdSmartPtr<Link> next;
  int value = 0;
};

// Builds from the tail: for n = 3 it makes the links 3, 2 and 1, and the head holds value 1. For n
// = 0 it returns a null pointer.
OdSmartPtr<Link> chain(int n) {
  OdSmartPtr<Link> head;
  for (int i = n; i > 0; --i) {
    // A new object already has one reference, so it is attached and not counted again.
    OdSmartPtr<Link> l(new OdRxObjectImpl<Link>(), kOdRxObjAttach);
    l->value = i;
    // next adds a reference to the old head, and the assignment below drops the one head had. Each
    // link but the first thus ends up held only by its predecessor.
    l->next = head;
    head = l;
  }
  return head;
}

TEST(SmartPtrAliasingTest, AssigningFromAMemberOfTheReleasedObjectWalksTheChain) {
  struct Case {
    const char* what;
    // One step replaces p by its successor, which frees the link that p->next is stored in.
    void (*step)(OdSmartPtr<Link>&);
  } cases[] = {
      {"copy", [](OdSmartPtr<Link>& p) { p = p->next; }},
      {"move", [](OdSmartPtr<Link>& p) { p = std::move(p->next); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The walker holds the only reference to each link it leaves.
    OdSmartPtr<Link> p = chain(3);
    ASSERT_EQ(p->numRefs(), 1);
    std::vector<int> seen;
    while (!p.isNull()) {
      seen.push_back(p->value);
      // The assignment has to secure the new pointer before it releases the old link, or it would
      // read next from freed memory. For a copy the successor goes to 2 references and back to 1
      // when the old link dies; a move leaves it at 1 throughout.
      c.step(p);
      if (!p.isNull()) {
        EXPECT_EQ(p->numRefs(), 1);
      }
    }
    // The full sequence shows that no link was skipped and that the walk ended at the null after
    // link 3.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  }
}

}  // namespace
