// The first request of a freshly loaded module builds a class's rows whatever it asks: it adds them whatever the
// flag says, and builds them without adding them for an object of another class.
#include "DbLine.h"
#include "ReferenceFixture.h"

namespace {
using namespace vntest;

class FirstRequest : public reftest::References {};

TEST_F(FirstRequest, BuildsTheRowsOnce) {
  const OdDbObjectId image = addImage(OdGeVector3d(4, 0, 0), OdGeVector3d(0, 2, 0));
  const OdDbObjectId dgn = addUnderlay<OdDbDgnReference>(OdDbObjectId());
  const OdDbObjectId frame = addFrame(OdGePoint3d(0, 1, 0), OdGePoint3d(1, 1, 0), OdGePoint3d(), OdGePoint3d(1, 0, 0));
  struct Case {
    const char* what;
    OdDbObjectId id;
    bool otherClassFirst, flag;
    int first, later;  // rows after the "General" ones on the first request and on one for the object, flag clear
  } const cases[] = {
      {"image, flag set", image, false, true, 15, 15},
      {"underlay, another class first", dgn, true, false, 0, 17},
      {"frame, flag set", frame, false, true, 11, 11},
  };
  for (const Case& c : cases) {
    CatalogueScope fresh(false);
    OdDbObjectPtr o = c.id.openObject();
    CVnPropertiesContainer* container = nullptr;
    extensionOf(o.get())->GetPropertyNames(o.get(), container, c.otherClassFirst ? OdDbLine::desc() : o->isA(), nullptr,
                                           c.flag);
    Rows first;
    first.container.reset(container);
    EXPECT_EQ(first.count(), kGeneralRows + c.first) << c.what;
    EXPECT_EQ(requestRows(o.get()).count(), kGeneralRows + c.later) << c.what;
    // Once built, the flag asks for the object's own rows only.
    EXPECT_EQ(requestRows(o.get(), nullptr, true).count(), c.id == image ? 2 : 0) << c.what;
  }
}

}  // namespace
