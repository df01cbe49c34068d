#pragma once
// Single-line text in a drawing, with the module loaded under no catalogue or under the test catalogue.
#include <memory>

#include "DbSymbolTable.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "VnTestCatalogue.h"
#include "VnTestSupport.h"

namespace vntest {

class TextTest : public ModuleTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // Class-wide rows are translated when first built, so each catalogue gets a freshly loaded module.
    if (GetParam()) {
      catalogue = std::make_unique<VnTestCatalogue>();
      QCoreApplication::installTranslator(catalogue.get());
    }
    unloadModule();
    ModuleTest::SetUp();
    db->setCANNOSCALE(L"1:2");
    auto style = OdDbTextStyleTableRecord::createObject();
    style->setName(L"Tilted");
    style->setObliquingAngle(0.25);
    style->setXScale(0.8);
    style->setIsUpsideDown(true);
    OdDbSymbolTablePtr styles = OdDbSymbolTable::cast(db->tableIdForRecordClass(OdDbTextStyleTableRecord::desc())
                                                          .openObject(OdDb::kForWrite).get());
    tilted = styles->add(style.get());
    standard = styles->getAt(L"Standard");
  }
  void TearDown() override {
    if (catalogue) QCoreApplication::removeTranslator(catalogue.get());
  }
  OdDbObjectId addText(const wchar_t* s = L"Hello", double height = 2.0) {
    auto t = OdDbText::createObject();
    t->setTextString(s);
    t->setHeight(height);
    t->setPosition(OdGePoint3d(10, 20, 5));
    t->setAlignmentPoint(OdGePoint3d(14, 22, 5));
    t->setTextStyle(standard);
    return addEntity(db.get(), t.get());
  }
  OdDbTextPtr text(const OdDbObjectId& id) { return OdDbText::cast(id.objectUnopened()); }
  static CVnString tr(const char* ctx, const char* key) { return vnTestTr(ctx, key); }
  CVnPropertyDescription* row(const Rows& rows, const char* key) { return rows.find(tr("property_types", key)); }
  CVnVariant read(const OdDbObjectId& id, const char* key) {
    OdDbObjectPtr o = id.openObject();
    Rows rows = requestRows(o.get());
    return get(o.get(), row(rows, key));
  }
  int write(const OdDbObjectId& id, const char* key, const CVnVariant& v) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    Rows rows = requestRows(o.get());
    return set(o.get(), row(rows, key), v);
  }
  // The element of a value-list row with this tag, as the palette hands it to the setter.
  CVnVariant choice(const OdDbObjectId& id, const char* key, int tag) {
    CVnVariantCollection list = read(id, key).GetCollection();
    for (int i = 0; i < list.GetCount(); ++i)
      if (list.GetAt(i).GetTag().GetInt32() == tag) return CVnVariant(list.GetAt(i));
    return CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(L"?")), CVnVariant(tag)));
  }
  // SDK writes during f, without class prefix and handle: "setRotation()", "setHorizontalMode(3)".
  template <class F>
  std::vector<std::string> writesDuring(F f) {
    odTraceLog().clear();
    odTraceEnable(true);
    f();
    odTraceEnable(false);
    std::vector<std::string> out;
    for (const auto& l : odTraceLog()) {
      auto colon = l.find("::");
      std::string s = colon == std::string::npos ? l : l.substr(colon + 2);
      out.push_back(s.substr(0, s.rfind(' ')));
    }
    return out;
  }
  std::unique_ptr<VnTestCatalogue> catalogue;
  OdDbObjectId standard, tilted;
};

}  // namespace vntest
