#pragma once
// Tables in a drawing whose working plane is turned and shifted, with the module loaded under no catalogue or
// under the test catalogue; the table editor's selection is set as the host sets it.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DbLine.h"
#include "DbTable.h"
#include "VnSystemServices.h"
#include "VnTableUtils.h"
#include "VnTestCatalogue.h"
#include "VnTestSupport.h"

namespace vntabletest {
using namespace vntest;

class TableTest : public ModuleTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    catalogue.emplace(GetParam());
    ModuleTest::SetUp();
    GetVnSystemServices()->clearRecords();
  }
  void TearDown() override {
    CVnTableUtils::SetEditSelection(OdDbObjectId(), {});
    CVnTableUtils::ClearExecutedCellFormats();
    GetVnSystemServices()->queueAnswers({});
    GetVnSystemServices()->clearRecords();
    catalogue.reset();
  }

 public:
  // A table of rows x columns, each row 1 high and each column 2 wide, at (10, 20, 0); edit sets its cells.
  OdDbObjectId addTable(unsigned rows = 4, unsigned columns = 3, const std::function<void(OdDbTable*)>& edit = {}) {
    OdDbTablePtr t = OdDbTable::createObject();
    t->setPosition(OdGePoint3d(10, 20, 0));
    t->setRowHeights(std::vector<double>(rows, 1.0));
    t->setColumnWidths(std::vector<double>(columns, 2.0));
    OdDbObjectId id = addEntity(db.get(), t.get());
    if (edit) edit(writable(id).get());
    return id;
  }
  OdDbObjectId addLine() {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setEndPoint(OdGePoint3d(1, 1, 0));
    return addEntity(db.get(), l.get());
  }
  static OdDbTablePtr writable(const OdDbObjectId& id) { return OdDbTablePtr(id.openObject(OdDb::kForWrite)); }
  static OdDbTablePtr readable(const OdDbObjectId& id) { return OdDbTablePtr(id.openObject(OdDb::kForRead)); }
  // The table editor has these cells of the table in edit.
  static void select(const OdDbObjectId& table, const std::vector<std::pair<int, int>>& cells) {
    CVnTableUtils::SetEditSelection(table, cells);
  }
  static std::string tr(const char* context, const char* key) { return vnTestTr(context, key).toUtf8(); }
  static std::string varies() { return tr("CVnVariant", CVnVariant::varies); }
  // "category/name" of every row of the palette.
  static std::vector<std::string> rowNames(const OdDbObjectId& id) {
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    std::vector<std::string> out;
    for (int i = 0; i < rows.count(); ++i)
      out.push_back(rows.at(i)->GetCategory().toUtf8() + "/" + rows.at(i)->GetName().toUtf8());
    return out;
  }
  static std::vector<std::string> keyed(const char* group, const std::vector<const char*>& names) {
    std::vector<std::string> out;
    for (const char* n : names) out.push_back(tr("property_groups", group) + "/" + tr("property_types", n));
    return out;
  }
  // The current element's text of a list, or a string value as it is.
  static std::string shown(const CVnVariant& v) {
    if (v.GetType() == CVnVariant::kString) return v.GetString().toUtf8();
    if (v.GetType() != CVnVariant::kCollection) return "?";
    CVnVariantCollection c = v.GetCollection();
    int i = c.GetCurrentIndex();
    return i >= 0 && i < c.GetCount() ? c.GetAt(i).GetValue().GetString().toUtf8() : "(none)";
  }
  static CVnVariant element(const char* text, const CVnVariant& tag) {
    return CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(QString::fromUtf8(text))), tag));
  }
  static CVnVariant mixedEntry(const CVnVariant& tag = CVnVariant(0)) {
    return CVnVariant(CVnVariantCollectionElement(CVnVariant(vnTestTr("CVnVariant", CVnVariant::varies)), tag));
  }

  std::optional<CatalogueScope> catalogue;
};

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace vntabletest
