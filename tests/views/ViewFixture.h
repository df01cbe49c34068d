/*
 * Sets up the shared drawing for the view tests and reads list values back as plain text. SetUp
 * makes the document active, builds the layout with viewports 1 and 2, and leaves 2 current;
 * TearDown resets the active document, the plot settings manager and the plot tables. Tests add
 * more viewports, a tile or coordinate systems through the helpers, which return ids, and reopen
 * the objects by id. The free functions unpack list variants for comparison and build the elements
 * that list setters take.
 */
#pragma once
// A drawing with a layout of viewports (the sheet's own, the active one and others), a model view tile and layers,
// shown in an active document; the working plane is turned and shifted.
#include <memory>
#include <string>
#include <vector>

#include "DbDictionary.h"
#include "DbLayerTableRecord.h"
#include "DbLayout.h"
#include "DbSymbolTable.h"
#include "DbUCSTableRecord.h"
#include "DbViewport.h"
#include "DbViewportTableRecord.h"
#include "VnDocument.h"
#include "VnPlotSettings.h"
#include "VnSystemServices.h"
#include "VnTestSupport.h"

namespace vnviewtest {
using namespace vntest;

class ViewTest : public ModuleTest {
 protected:
  // The base comes first because it supplies db. The layout must exist before setLayoutViewports,
  // which opens it through the member id.
  void SetUp() override {
    ModuleTest::SetUp();
    doc = std::make_unique<CVnDocument>(db.get());
    vnSetActiveDocument(doc.get());
    layout = addLayout(L"Layout1");
    overall = addViewport(1);
    active = addViewport(2);
    setLayoutViewports(overall, active);
    db->setCurrentLayout(layout);
    db->setTILEMODE(false);
    // Matches the number given to the active viewport. Tests set 1 to move to the sheet.
    db->setCVPORT(2);
    // Comes last, so that nothing recorded during setup shows up in a test's own expectations.
    GetVnSystemServices()->clearRecords();
  }
  void TearDown() override {
    // Done while doc still exists, so the global pointer never outlasts the document.
    vnSetActiveDocument(nullptr);
    CVnPlotSettingsManager::SetManager(nullptr);
    plotTables({});
    GetVnSystemServices()->clearRecords();
  }

 public:
  // The layout dictionary is made the owner, and the new id is then filed in it under the layout's
  // name.
  OdDbObjectId addLayout(const wchar_t* name) {
    auto l = OdDbLayout::createObject();
    l->setLayoutName(name);
    OdDbObjectId dictId = db->getLayoutDictionaryId();
    auto* dict = static_cast<OdDbDictionary*>(dictId.objectUnopened());
    return dict->setAt(name, db->addOdDbObject(l.get(), dictId));
  }
  void setLayoutViewports(const OdDbObjectId& sheet, const OdDbObjectId& current) {
    OdDbLayoutPtr l = OdDbLayout::cast(layout.openObject(OdDb::kForWrite).get());
    l->setOverallVportId(sheet);
    l->setActiveViewportId(current);
  }
  // The view height of 40 in a 100 by 80 frame gives a view width of 40 * 100 / 80 = 50. View
  // centre (10, 5) plus target (100, 200) gives the shown centre (110, 205).
  OdDbObjectId addViewport(int number, double customScale = 1.0) {
    auto v = OdDbViewport::createObject();
    v->setNumber(static_cast<std::int16_t>(number));
    v->setCenterPoint(OdGePoint3d(40, 30, 0));
    v->setHeight(80);
    v->setWidth(100);
    v->setViewCenter(OdGePoint2d(10, 5));
    v->setViewTarget(OdGePoint3d(100, 200, 30));
    v->setViewHeight(40);
    v->setCustomScale(customScale);
    return addEntity(db.get(), v.get());
  }
  // Uses the same view centre and target as addViewport, but stores its own width, 60, instead of
  // deriving one from a frame.
  OdDbObjectId addTile() {
    auto t = OdDbViewportTableRecord::createObject();
    t->setName(L"*Active");
    t->setCenterPoint(OdGePoint2d(10, 5));
    t->setTarget(OdGePoint3d(100, 200, 30));
    t->setHeight(40);
    t->setWidth(60);
    return table(db->getViewportTableId())->add(t.get());
  }
  OdDbObjectId addUcs(const wchar_t* name) {
    auto u = OdDbUCSTableRecord::createObject();
    u->setName(name);
    return table(db->getUCSTableId())->add(u.get());
  }
  static OdDbSymbolTablePtr table(const OdDbObjectId& id) {
    return OdDbSymbolTable::cast(id.openObject(OdDb::kForWrite).get());
  }
  // The object stays open as long as the returned pointer lives. Used as a temporary, it is
  // released at the end of the statement; a named one needs release() before other code reopens
  // the object.
  template <class T>
  static OdSmartPtr<T> open(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead) {
    return OdSmartPtr<T>(id.openObject(mode));
  }
  // Replaces the whole list, so an empty argument clears it.
  static void plotTables(const std::vector<const wchar_t*>& names) {
    OdArray<OdString> list;
    for (const wchar_t* n : names) list.append(n);
    GetVnSystemServices()->GetHostApplication()->GetPlotStyleService()->setTables(list);
  }

  std::unique_ptr<CVnDocument> doc;
  OdDbObjectId layout, overall, active;
};

// The text of a list's current element, "(none)" when none is.
inline std::string current(const CVnVariant& list) {
  CVnVariantCollection c = list.GetCollection();
  int i = c.GetCurrentIndex();
  if (i < 0 || i >= c.GetCount()) return "(none)";
  return c.GetAt(i).GetValue().GetString().toUtf8();
}
inline std::vector<std::string> texts(const CVnVariant& list) {
  std::vector<std::string> out;
  CVnVariantCollection c = list.GetCollection();
  for (int i = 0; i < c.GetCount(); ++i) out.push_back(c.GetAt(i).GetValue().GetString().toUtf8());
  return out;
}
// Text and tag are free of each other, so a test can pair a meaningless text with a good tag, or
// the reverse, to show which one a setter goes by.
inline CVnVariant element(const CVnString& text, int tag) {
  return CVnVariant(CVnVariantCollectionElement(CVnVariant(text), CVnVariant(tag)));
}

}  // namespace vnviewtest
