// A text printer asked about an object of another class lists the header only.
#include "DbAttributeDefinition.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbText.h"
#include "VnTestSupport.h"

namespace {
using namespace vntest;

// Gives an OdDbLine to the printers found on three text classes and checks that each writes two
// lines, the header and the layer, into a context of its own.
TEST(TextPrinters, AnotherClassGetsTheHeaderOnly) {
  loadedModule();
  OdDbDatabasePtr db = newDrawing();
  auto line = OdDbLine::createObject();
  OdDbObjectId id = addEntity(db.get(), line.get());
  line.release();
  OdDbObjectPtr o = id.openObject();
  for (OdRxClass* cls : {OdDbText::desc(), OdDbMText::desc(), OdDbAttributeDefinition::desc()}) {
    // Looked up on the text class, since a lookup through the line would start from the line's own
    // class.
    OdRxObjectPtr x = cls->getX(CVnPrintObjectInfoPE::desc());
    auto* printer = dynamic_cast<CVnPrintObjectInfoPE*>(x.get());
    ASSERT_NE(printer, nullptr) << cls->name().toUtf8();
    CVnPrintInfoContext ctx;
    printer->PrintObjectInfo(o.get(), ctx);
    // Stops before a shorter list is indexed.
    ASSERT_EQ(ctx.lines().size(), 2u) << cls->name().toUtf8();
    EXPECT_EQ(ctx.lines()[0].op, CVnPrintLine::kHeader);
    EXPECT_EQ(ctx.lines()[1].label, CVnString(L"Layer"));
  }
}

}  // namespace
