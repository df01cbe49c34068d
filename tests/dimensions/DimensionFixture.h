#pragma once
// Dimensions in a drawing whose working plane is rotated and shifted, with the helpers their tests share: the
// dimension variables set and read directly, the SDK writes of a step, the message boxes shown.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DbBlockTable.h"
#include "DbDimStyleTable.h"
#include "DbDimension.h"
#include "DbLinetypeTable.h"
#include "DmUtil.h"
#include "VnSystemServices.h"
#include "VnTestSupport.h"

namespace vndimtest {
using namespace vntest;

class DimensionTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    GetVnSystemServices()->clearRecords();
  }
  template <class D>
  OdDbObjectId add() {
    auto d = D::createObject();
    return addEntity(db.get(), d.get());
  }
  OdDbObjectId addDimension() { return add<OdDbDimension>(); }
  // Changes the dimension directly, as another command would.
  void edit(const OdDbObjectId& id, const std::function<void(OdDbDimension*)>& f) {
    OdDbDimensionPtr d = OdDbDimension::cast(id.openObject(OdDb::kForWrite).get());
    f(d.get());
  }
  OdDbDimensionPtr dim(const OdDbObjectId& id) { return OdDbDimension::cast(id.openObject().get()); }
  OdDbObjectId addStyle(const wchar_t* name) {
    OdDbSymbolTablePtr styles = OdDbSymbolTable::cast(
        db->tableIdForRecordClass(OdDbDimStyleTableRecord::desc()).openObject(OdDb::kForWrite).get());
    auto style = OdDbDimStyleTableRecord::createObject();
    style->setName(name);
    return styles->add(style.get());
  }
  OdDbObjectId addBlock(const wchar_t* name) {
    OdDbSymbolTablePtr blocks = OdDbSymbolTable::cast(db->getBlockTableId().openObject(OdDb::kForWrite).get());
    auto block = OdDbBlockTableRecord::createObject();
    block->setName(name);
    return blocks->add(block.get());
  }
  OdDbObjectId addLinetype(const wchar_t* name) {
    OdDbSymbolTablePtr types = OdDbSymbolTable::cast(db->getLinetypeTableId().openObject(OdDb::kForWrite).get());
    auto t = OdDbLinetypeTableRecord::createObject();
    t->setName(name);
    return types->add(t.get());
  }
  // The SDK writes during f, without class prefix and handle: "setDimzin()".
  template <class F>
  std::vector<std::string> writesDuring(F f) {
    return callsDuring(f);
  }
  // The texts of the message boxes shown since the last call.
  std::vector<std::string> messages() { return messageBoxes(); }
};

// The rows of units, tolerance zeros and alternate units that the one-arrow base and the linear kinds show.
inline const std::vector<std::string>& linearRowNames() {
  static const std::vector<std::string> kNames = {"Fractional type",
                                                  "Measurement",
                                                  "Dim scale linear",
                                                  "Dim UnitSystem",
                                                  "Precision",
                                                  "Suppress zero feet",
                                                  "Suppress zero inches",
                                                  "Tolerance suppress zero feet",
                                                  "Tolerance suppress zero inches",
                                                  "Alt tolerance precision",
                                                  "Alt tolerance suppress leading zeros",
                                                  "Alt tolerance suppress trailing zeros",
                                                  "Alt tolerance suppress zero feet",
                                                  "Alt tolerance suppress zero inches",
                                                  "Alt enabled",
                                                  "Alt format",
                                                  "Alt precision",
                                                  "Alt round",
                                                  "Alt scale",
                                                  "Alt prefix",
                                                  "Alt suffix",
                                                  "Alt suppress leading zeros",
                                                  "Alt suppress trailing zeros",
                                                  "Alt suppress zeros feet",
                                                  "Alt suppress zeros inches"};
  return kNames;
}

// The current entry's text of a value list.
inline std::string current(const CVnVariant& list) {
  CVnVariantCollection c = list.GetCollection();
  int i = c.GetCurrentIndex();
  if (i < 0 || i >= c.GetCount()) return "(none)";
  return c.GetAt(i).GetValue().GetString().toUtf8();
}
// The texts of a value list.
inline std::vector<std::string> texts(const CVnVariant& list) {
  CVnVariantCollection c = list.GetCollection();
  std::vector<std::string> out;
  for (int i = 0; i < c.GetCount(); ++i) out.push_back(c.GetAt(i).GetValue().GetString().toUtf8());
  return out;
}
// A list element as the palette hands it over.
inline CVnVariant element(const wchar_t* text, int tag) {
  return CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(text)), CVnVariant(tag)));
}

}  // namespace vndimtest
