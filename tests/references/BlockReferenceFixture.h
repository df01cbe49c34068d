/*
 * Builds the drawing content that the block reference tests work on and resets the global state
 * around them. Data passes along by object id: a block's id makes a reference, and the reference's
 * id takes attributes or a cloud record. The helpers open objects by id for the one change they
 * make, so tests can open them again afterwards. Application names are registered during set-up,
 * before a test attaches data under them. The remaining helpers look up rows and turn translated
 * or listed values into plain strings for comparison.
 */
#pragma once
// Block references in a drawing whose working plane is turned and shifted: blocks with insertion units, scaling
// rules and annotative flags, references with attributes, revision clouds and the dynamic-block view.
#include <string>
#include <vector>

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbRegAppTableRecord.h"
#include "DbSymbolTable.h"
#include "VnAnnotationContext.h"
#include "VnCloudBase.h"
#include "VnDocument.h"
#include "VnSystemServices.h"
#include "VnTestCatalogue.h"
#include "VnTestSupport.h"

namespace vnreftest {
using namespace vntest;

// Tests fill this by position, as in {L"Tag", 0, 0, false, true, 1}, so the order of the fields
// must stay. An orientation flag of 0 is still written to the block; a negative one writes
// nothing.
struct BlockSpec {
  const wchar_t* name = L"Door";
  int insertUnits = 0;
  int scaling = 0;
  bool external = false;
  bool annotative = false;
  int orientationFlag = -1;  // the "AcadAnnoPO" 1070 value; -1 for none
};

// The active document, the service records and the cloud builder's failure switch are global, so
// they are reset both before and after a test. A derived fixture must run this `SetUp` before
// adding anything.
class BlockReferenceTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    GetVnSystemServices()->clearRecords();
    CVnCloudBase::clearRecord();
    CVnCloudBase::setFails(false);
    document = std::make_unique<CVnDocument>(db.get());
    vnSetActiveDocument(document.get());
    for (const wchar_t* app : {L"PE_CLOUD", L"AcadAnnoPO"}) addApp(app);
  }
  void TearDown() override {
    // The active document is cleared here because `document` is destroyed with the fixture, after
    // this method, and the global pointer must not outlive it.
    vnSetActiveDocument(nullptr);
    GetVnSystemServices()->clearRecords();
    CVnCloudBase::setFails(false);
  }

 public:
  void addApp(const wchar_t* name) {
    OdDbSymbolTablePtr apps = OdDbSymbolTable::cast(db->getRegAppTableId().openObject(OdDb::kForWrite).get());
    // Registering a name twice leaves one record.
    if (apps->has(name)) return;
    auto record = OdDbRegAppTableRecord::createObject();
    record->setName(name);
    apps->add(record.get());
  }
  OdDbObjectId addBlock(const BlockSpec& spec = {}) {
    auto block = OdDbBlockTableRecord::createObject();
    OdDbSymbolTablePtr blocks = OdDbSymbolTable::cast(db->getBlockTableId().openObject(OdDb::kForWrite).get());
    // A name the drawing has already gets a number.
    OdString name(spec.name);
    // The number goes on the name asked for, not on the last attempt: "Door", "Door2", "Door3",
    // and "*U1" becomes "*U12".
    for (int n = 2; blocks->has(name); ++n) name = OdString(spec.name) + OdString::fromUtf8(std::to_string(n));
    block->setName(name);
    block->setBlockInsertUnits(spec.insertUnits);
    block->setBlockScaling(spec.scaling);
    block->setFromExternalReference(spec.external);
    // The id exists from here on, and the orientation data and the annotative flag are set through
    // it, so both have to follow the adding.
    OdDbObjectId id = blocks->add(block.get());
    if (spec.orientationFlag >= 0) {
      OdResBufPtr head = OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(L"AcadAnnoPO"));
      head->setNext(OdResBuf::newRb(OdResBuf::kDxfXdInteger16, spec.orientationFlag));
      open<OdDbBlockTableRecord>(id, OdDb::kForWrite)->setXData(head);
    }
    if (spec.annotative) id.objectUnopened()->setAnnotative(true);
    return id;
  }
  OdDbObjectId addReference(const OdDbObjectId& block, const OdGePoint3d& at = OdGePoint3d(), double rotation = 0.0,
                            const OdGeScale3d& scale = OdGeScale3d(1.0)) {
    auto r = OdDbBlockReference::createObject();
    r->setBlockTableRecord(block);
    r->setPosition(at);
    r->setRotation(rotation);
    r->setScaleFactors(scale);
    return addEntity(db.get(), r.get());
  }
  OdDbObjectId addAttribute(const OdDbObjectId& reference, const wchar_t* tag, const wchar_t* text,
                            const OdGePoint3d& at = OdGePoint3d(), const OdDbObjectId& layer = OdDbObjectId()) {
    auto a = OdDbAttribute::createObject();
    // The attribute joins its reference first and gets its tag, text and height afterwards through
    // the pointer still held. Without a layer argument its layer is left alone.
    OdDbObjectId id = open<OdDbBlockReference>(reference, OdDb::kForWrite)->appendAttribute(a.get());
    a->setTag(tag);
    a->setTextString(text);
    a->setPosition(at);
    a->setHeight(1.0);
    if (!layer.isNull()) a->setLayer(layer);
    return id;
  }
  // The "PE_CLOUD" record: its items after the application name.
  void setCloud(const OdDbObjectId& reference, const std::vector<OdResBufPtr>& items) {
    // Links the given items themselves behind the application name, so an item should go into one
    // record and not be used again for another. An empty list leaves a record with just the name.
    OdResBufPtr head = OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(L"PE_CLOUD"));
    OdResBufPtr last = head;
    for (const OdResBufPtr& rb : items) last = last->setNext(rb);
    open<OdDbBlockReference>(reference, OdDb::kForWrite)->setXData(head);
  }
  static OdResBufPtr style(const wchar_t* s) { return OdResBuf::newRb(OdResBuf::kDxfXdAsciiString, OdString(s)); }
  static OdResBufPtr vertex(double x, double y) {
    return OdResBuf::newRb(OdResBuf::kDxfXdWorldXCoord, OdGePoint3d(x, y, 0));
  }
  static OdResBufPtr radius(double r) { return OdResBuf::newRb(OdResBuf::kDxfXdDist, r); }
  // The outline is 10 by 5 times the scale, with the reference at its middle: scale 2 gives
  // corners up to (20, 10) and the position (10, 5). The radius stays 0.5 at any scale.
  OdDbObjectId addCloud(double scale = 1.0) {
    OdDbObjectId id = addReference(addBlock({L"*U1"}), OdGePoint3d(5 * scale, 2.5 * scale, 0), 0.0, OdGeScale3d(scale));
    setCloud(id, {style(L"Freehand"), vertex(0, 0), vertex(10 * scale, 0), vertex(10 * scale, 5 * scale),
                  vertex(0, 5 * scale), radius(0.5)});
    return id;
  }

  template <class T>
  static OdSmartPtr<T> open(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead) {
    return OdSmartPtr<T>(id.openObject(mode));
  }
  static OdDbBlockReferencePtr reference(const OdDbObjectId& id) { return open<OdDbBlockReference>(id); }
  static std::string tr(const char* context, const char* key) { return vnTestTr(context, key).toUtf8(); }
  static std::vector<std::string> trAll(const char* context, const std::vector<const char*>& keys) {
    std::vector<std::string> out;
    for (const char* k : keys) out.push_back(tr(context, k));
    return out;
  }
  // The row of this untranslated name (a row named from the drawing), found among the object's rows.
  static CVnPropertyDescription* named(const Rows& rows, const char* name, int occurrence = 0) {
    // The count goes down on a matching name and not on other rows, so occurrence 1 finds the
    // second match. When none is found the test is marked as failed and the caller gets null.
    for (int i = 0; i < rows.count(); ++i)
      if (rows.at(i)->GetName().toUtf8() == name && occurrence-- == 0) return rows.at(i);
    ADD_FAILURE() << "no row " << name;
    return nullptr;
  }
  std::unique_ptr<CVnDocument> document;
};

// Gives the text of the list's current entry, or "(none)" when the index lies outside the list, so
// a missing selection fails a comparison instead of reading out of range.
inline std::string current(const CVnVariant& list) {
  CVnVariantCollection c = list.GetCollection();
  int i = c.GetCurrentIndex();
  if (i < 0 || i >= c.GetCount()) return "(none)";
  return c.GetAt(i).GetValue().GetString().toUtf8();
}

}  // namespace vnreftest
