/*
 * Runs tests of leaders and tolerance frames once per bool parameter, which picks the catalogue.
 * Setup puts the catalogue scope in place before the base class sets up, then empties the call
 * records so that a test sees only its own calls; teardown empties them again and ends the scope.
 * The helpers add objects to the drawing and hand back ids, and tests reopen by id what they
 * check. The free functions read and build the list variants that choice rows exchange.
 */
#pragma once
// Leaders and tolerance frames in a drawing whose working plane is turned and shifted, with the module loaded
// under no catalogue or under the test catalogue.
#include <optional>
#include <string>
#include <vector>

#include "DbBlockTable.h"
#include "DbDimStyleTable.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "VnSystemServices.h"
#include "VnTestCatalogue.h"
#include "VnTestSupport.h"

namespace vnleadertest {
using namespace vntest;

class LeaderTest : public ModuleTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    catalogue.emplace(GetParam());
    ModuleTest::SetUp();
    GetVnSystemServices()->clearRecords();
  }
  void TearDown() override {
    GetVnSystemServices()->clearRecords();
    catalogue.reset();
  }

 public:
  // Public, like the helpers after it, because test tables call them through a LeaderTest
  // reference from lambdas outside the class.
  OdDbObjectId addLeader(std::vector<OdGePoint3d> vertices = {{1, 2, 3}, {4, 6, 3}, {9, 6, 0}}) {
    auto l = OdDbLeader::createObject();
    for (const OdGePoint3d& p : vertices) l->appendVertex(p);
    return addEntity(db.get(), l.get());
  }
  OdDbObjectId addFrame() {
    auto f = OdDbFcf::createObject();
    f->setLocation(OdGePoint3d(4, 5, 6));
    f->setText(L"POS|0.05|A");
    return addEntity(db.get(), f.get());
  }
  // The record gets its name before it joins the table, which is opened for write only for this
  // call.
  OdDbObjectId addRecord(OdDbObjectId table, OdDbSymbolTableRecordPtr record, const wchar_t* name) {
    record->setName(name);
    return OdDbSymbolTable::cast(table.openObject(OdDb::kForWrite).get())->add(record.get());
  }
  OdDbObjectId addStyle(const wchar_t* name) {
    return addRecord(db->tableIdForRecordClass(OdDbDimStyleTableRecord::desc()),
                     OdDbDimStyleTableRecord::createObject(), name);
  }
  OdDbObjectId addBlock(const wchar_t* name) {
    return addRecord(db->getBlockTableId(), OdDbBlockTableRecord::createObject(), name);
  }
  template <class T>
  static OdSmartPtr<T> open(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead) {
    return OdSmartPtr<T>(id.openObject(mode));
  }
  static std::string tr(const char* context, const char* key) { return vnTestTr(context, key).toUtf8(); }
  static std::vector<std::string> trAll(const char* context, const std::vector<const char*>& keys) {
    std::vector<std::string> out;
    for (const char* k : keys) out.push_back(tr(context, k));
    return out;
  }
  std::optional<CatalogueScope> catalogue;
};

// An index outside the list, such as -1 where nothing is current, gives "(none)" instead of an
// access past the ends.
inline std::string current(const CVnVariant& list) {
  CVnVariantCollection c = list.GetCollection();
  int i = c.GetCurrentIndex();
  if (i < 0 || i >= c.GetCount()) return "(none)";
  return c.GetAt(i).GetValue().GetString().toUtf8();
}
inline CVnVariant element(const CVnString& text, int tag) {
  return CVnVariant(CVnVariantCollectionElement(CVnVariant(text), CVnVariant(tag)));
}

}  // namespace vnleadertest
