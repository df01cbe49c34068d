/*
 * Prepares a drawing with two text styles and adds single-line texts to it for parameterised
 * tests. The bool parameter chooses the catalogue, which is set up before the base class runs its
 * own SetUp(), so that translation is already decided by then. Tests keep object ids and look at
 * the stored text through text().
 */
#pragma once
// Single-line text in a drawing, with the module loaded under no catalogue or under the test catalogue.
#include <optional>

#include "DbSymbolTable.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "VnTestCatalogue.h"
#include "VnTestSupport.h"

namespace vntest {

class TextTest : public ModuleTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    catalogue.emplace(GetParam());
    ModuleTest::SetUp();
    db->setCANNOSCALE(L"1:2");
    auto style = OdDbTextStyleTableRecord::createObject();
    style->setName(L"Tilted");
    // The style's values differ from the defaults, so that a copy into a text shows.
    style->setObliquingAngle(0.25);
    style->setXScale(0.8);
    style->setIsUpsideDown(true);
    OdDbSymbolTablePtr styles = OdDbSymbolTable::cast(
        db->tableIdForRecordClass(OdDbTextStyleTableRecord::desc()).openObject(OdDb::kForWrite).get());
    tilted = styles->add(style.get());
    standard = styles->getAt(L"Standard");
  }
  void TearDown() override { catalogue.reset(); }
  OdDbObjectId addText(const wchar_t* s = L"Hello", double height = 2.0) {
    auto t = OdDbText::createObject();
    t->setTextString(s);
    t->setHeight(height);
    t->setPosition(OdGePoint3d(10, 20, 5));
    // Kept apart from the position, so that mixing up the two points shows.
    t->setAlignmentPoint(OdGePoint3d(14, 22, 5));
    t->setTextStyle(standard);
    return addEntity(db.get(), t.get());
  }
  // Reads without opening, and gives null for another class.
  OdDbTextPtr text(const OdDbObjectId& id) { return OdDbText::cast(id.objectUnopened()); }
  static CVnString tr(const char* ctx, const char* key) { return vnTestTr(ctx, key); }
  // SDK writes during f, without class prefix and handle: "setRotation()", "setHorizontalMode(3)".
  template <class F>
  std::vector<std::string> writesDuring(F f) {
    return tracedDuring(f);
  }
  std::optional<CatalogueScope> catalogue;
  OdDbObjectId standard, tilted;
};

}  // namespace vntest
