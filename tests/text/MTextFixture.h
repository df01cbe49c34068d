#pragma once
// Multiline text in a drawing, with the module loaded under no catalogue or under the test catalogue, and
// the host's active document when a test sets one.
#include <memory>

#include "DbDatabase.h"
#include "DbMText.h"
#include "TextFixture.h"
#include "VnDocument.h"
#include "VnSystemServices.h"

namespace vntest {

class MTextTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    GetVnSystemServices()->clearRecords();
  }
  void TearDown() override {
    vnSetActiveDocument(nullptr);
    document.reset();
    activeDb.release();
    GetVnSystemServices()->clearRecords();
    TextTest::TearDown();
  }
  // Two paragraphs: a box 20 wide and 10 high, top left at (0, 10, 0) when attached top left.
  OdDbObjectId addMText(const wchar_t* s = L"ab\\Pc") {
    auto t = OdDbMText::createObject();
    t->setContents(s);
    t->setTextHeight(3.75);
    t->setWidth(20.0);
    t->setLocation(OdGePoint3d(0, 10, 0));
    t->setTextStyle(standard);
    return addEntity(db.get(), t.get());
  }
  OdDbMTextPtr mtext(const OdDbObjectId& id) { return OdDbMText::cast(id.objectUnopened()); }
  OdDbMTextPtr writable(const OdDbObjectId& id) { return OdDbMText::cast(id.openObject(OdDb::kForWrite).get()); }
  // The host's active document: a drawing of its own whose working plane has these axes.
  void activate(const OdGeVector3d& x, const OdGeVector3d& y) {
    activeDb = newDrawing(OdGePoint3d(3, 4, 5), x, y);
    document = std::make_unique<CVnDocument>(activeDb.get());
    vnSetActiveDocument(document.get());
  }
  const std::vector<VnMessageRecord>& messages() { return GetVnSystemServices()->messages(); }

  OdDbDatabasePtr activeDb;
  std::unique_ptr<CVnDocument> document;
};

}  // namespace vntest
