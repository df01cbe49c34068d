// Each curve printer lists the header only for an object of another class.
#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbHelix.h"
#include "DbLine.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "DbXline.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Takes the printer of seven curve classes in turn and hands it a line, then counts what it lists.
// Running the same printer on its own curve afterwards must give more lines, so a printer that
// stops at the header for everything cannot pass.
class Foreign : public ModuleTest {};

TEST_F(Foreign, PrintersListTheHeaderOnly) {
  OdDbObjectPtr line = addEntity(db.get(), OdDbLine::createObject().get()).openObject();
  const size_t header = 2;
  OdDbEntityPtr curves[] = {OdDbCircle::createObject(), OdDbArc::createObject(), OdDbEllipse::createObject(),
                            OdDbHelix::createObject(),  OdDbRay::createObject(), OdDbXline::createObject(),
                            OdDbSpline::createObject()};
  for (const OdDbEntityPtr& curve : curves) {
    OdDbObjectPtr o = addEntity(db.get(), curve.get()).openObject();
    CVnPrintObjectInfoPE* printer = printerOf(o.get());
    // The line is foreign only if its printer is a different one; a shared printer would make the
    // count below meaningless.
    ASSERT_NE(printer, printerOf(line.get())) << o->isA()->name().toUtf8();
    CVnPrintInfoContext ctx;
    printer->PrintObjectInfo(line.get(), ctx);
    EXPECT_EQ(ctx.lines().size(), header) << o->isA()->name().toUtf8();
    EXPECT_GT(listing(o.get(), false).size(), header) << o->isA()->name().toUtf8();
  }
}

}  // namespace
