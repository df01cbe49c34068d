/*
 * Keeps one loaded module behind a global pointer and runs property requests, listings and trace
 * captures against it. A request goes from the object's class to its attached extension, which
 * fills a container of row descriptions; the getter, setter and read-only test are then called
 * through those descriptions. Rows are found by translated text, so the catalogue installed at
 * lookup must be the one under which the module built them. The program's entry point starts Qt
 * and the SDK before the tests and unloads the module before the SDK shuts down.
 */
#include "VnTestSupport.h"

#include <QCoreApplication>
#include <cstdlib>

#include "DbLayerTableRecord.h"
#include "DbSymbolTable.h"
#include "SdkInit.h"
#include "VnSystemServices.h"
#include "VnTestCatalogue.h"

namespace vntest {

std::string modulePath() {
  // An empty VN_MODULE counts as unset and falls back to the path fixed at build time.
  const char* env = std::getenv("VN_MODULE");
  return env && *env ? env : VN_MODULE_FILE;
}

namespace {
OdRxModule* g_module = nullptr;
}

OdRxModule* loadedModule() {
  // A load that answers null is not remembered, so the next call tries again.
  if (!g_module) g_module = odrxDynamicLinker()->loadModule(OdString(modulePath().c_str()));
  return g_module;
}

void unloadModule() {
  if (!g_module) return;
  odrxDynamicLinker()->unloadModule(g_module);
  // Cleared so that the next loadedModule() loads again instead of returning the unloaded module.
  g_module = nullptr;
}

CatalogueScope::CatalogueScope(bool withCatalogue) {
  if (withCatalogue) {
    m_catalogue = std::make_unique<VnTestCatalogue>();
    QCoreApplication::installTranslator(m_catalogue.get());
  }
  // loadedModule() alone would return a module already in memory, with rows built under the
  // earlier catalogue; hence the unload first, after the translator is in place.
  unloadModule();
  loadedModule();
}

CatalogueScope::~CatalogueScope() {
  // Leaves no module loaded, so rows in this catalogue's texts cannot reach a later test;
  // ModuleTest::SetUp loads it again.
  unloadModule();
  if (m_catalogue) QCoreApplication::removeTranslator(m_catalogue.get());
}

CVnPropertyPEImpl* extensionOf(const OdDbObject* object) {
  if (!object || !object->isA() || !CVnPropertyBase::desc()) return nullptr;
  OdRxObjectPtr x = object->isA()->getX(CVnPropertyBase::desc());
  // The smart pointer lets go on return, so the raw pointer is good only while the class keeps the
  // extension attached. Do not hold it across unloadModule().
  return dynamic_cast<CVnPropertyPEImpl*>(x.get());
}

CVnPrintObjectInfoPE* printerOf(const OdDbObject* object) {
  if (!object || !object->isA() || !CVnPrintObjectInfoPE::desc()) return nullptr;
  OdRxObjectPtr x = object->isA()->getX(CVnPrintObjectInfoPE::desc());
  return dynamic_cast<CVnPrintObjectInfoPE*>(x.get());
}

OdDbDatabasePtr newDrawing(const OdGePoint3d& o, const OdGeVector3d& x, const OdGeVector3d& y) {
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  db->setUCS(o, x, y);
  return db;
}

OdDbObjectId addEntity(OdDbDatabase* db, OdDbEntity* e) {
  e->setDatabaseDefaults(db);
  return db->appendToModelSpace(e);
}

OdDbObjectId addLayer(OdDbDatabase* db, const wchar_t* name, bool locked, bool dependent) {
  auto layer = OdDbLayerTableRecord::createObject();
  layer->setName(name);
  layer->setIsLocked(locked);
  layer->setIsDependent(dependent);
  OdDbSymbolTablePtr t = OdDbSymbolTable::cast(db->getLayerTableId().openObject(OdDb::kForWrite).get());
  return t->add(layer.get());
}

// The first match in container order wins, and an empty category matches every row of that name.
CVnPropertyDescription* Rows::find(const CVnString& name, const CVnString& category) const {
  for (int i = 0; i < count(); ++i) {
    CVnPropertyDescription* d = at(i);
    if (d->GetName() == name && (category.isEmpty() || d->GetCategory() == category)) return d;
  }
  // This failure does not stop the test: the caller goes on with null, which get, set and readOnly
  // all accept.
  ADD_FAILURE() << "no row " << name.toUtf8();
  return nullptr;
}

CVnPropertyDescription* Rows::byKey(const char* key, const char* category) const {
  return find(vnTestTr("property_types", key), category ? vnTestTr("property_groups", category) : CVnString());
}

CVnPropertyDescription* Rows::lookup(const CVnString& name) const {
  for (int i = 0; i < count(); ++i)
    if (at(i)->GetName() == name) return at(i);
  return nullptr;
}

std::vector<std::string> Rows::names() const {
  return namesFrom(0);
}

std::vector<std::string> Rows::namesFrom(int from) const {
  std::vector<std::string> out;
  for (int i = from; i < count(); ++i) out.push_back(at(i)->GetName().toUtf8());
  return out;
}

std::vector<std::string> Rows::dynamicNames() const {
  std::vector<std::string> out;
  for (int i = 0; i < count(); ++i)
    if (at(i)->IsDynamic()) out.push_back(at(i)->GetName().toUtf8());
  return out;
}

std::vector<std::string> trKeys(const char* context, std::initializer_list<const char*> keys) {
  std::vector<std::string> out;
  for (const char* k : keys) out.push_back(vnTestTr(context, k).toUtf8());
  return out;
}

CVnVariant read(const OdDbObjectId& id, const char* key, const char* category) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  Rows rows = requestRows(o.get());
  // For a missing row the answer is an empty variant, after find has recorded the failure.
  return get(o.get(), rows.byKey(key, category));
}

int write(const OdDbObjectId& id, const char* key, const CVnVariant& value, const char* category) {
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  Rows rows = requestRows(o.get());
  return set(o.get(), rows.byKey(key, category), value);
}

bool readOnly(const OdDbObjectId& id, const char* key, const char* category) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  Rows rows = requestRows(o.get());
  CVnPropertyDescription* d = rows.byKey(key, category);
  if (!d || !d->GetIsReadOnlyMethod()) {
    ADD_FAILURE() << key << " has no read-only test";
    return false;
  }
  return d->GetIsReadOnlyMethod()(o.get(), d);
}

CVnVariant choice(const OdDbObjectId& id, const char* key, int tag, const char* category) {
  CVnVariantCollection list = read(id, key, category).GetCollection();
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetAt(i).GetTag().GetInt32() == tag) return CVnVariant(list.GetAt(i));
  return CVnVariant(CVnVariantCollectionElement(CVnVariant(CVnString(L"?")), CVnVariant(tag)));
}

Rows requestRows(OdDbObject* object, const OdRxClass* requested, bool flag) {
  Rows r;
  CVnPropertyPEImpl* pe = extensionOf(object);
  if (!pe) return r;
  // As the host does: the override the extension answers for the object serves the request, then is released.
  CVnPropertyPEImpl* chosen = pe->GetPropertyPEOverride(object);
  // The extension hands its container back through c. If c stays null, the result counts zero
  // rows, just as for an object without an extension.
  CVnPropertiesContainer* c = nullptr;
  (chosen ? chosen : pe)->GetPropertyNames(object, c, object ? object->isA() : nullptr, requested, flag);
  // Released only after the request is served. The extension itself is not released, since
  // extensionOf passes no reference to its caller.
  if (chosen) chosen->release();
  r.container.reset(c);
  return r;
}

CVnVariant get(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& extra) {
  return d && d->GetGetMethod() ? d->GetGetMethod()(object, d, extra) : CVnVariant();
}

int set(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& value, const CVnVariant& extra) {
  if (!d || !d->GetSetMethod()) {
    ADD_FAILURE() << "row without setter";
    return 0;
  }
  return d->GetSetMethod()(object, d, value, extra);
}

std::vector<CVnPrintLine> listing(OdDbObject* object, bool inUcs) {
  CVnPrintInfoContext ctx(inUcs, vnWorldToWorkingPlane(object ? object->database() : nullptr));
  CVnPrintObjectInfoPE* printer = printerOf(object);
  if (printer) printer->PrintObjectInfo(object, ctx);
  return ctx.lines();
}

std::vector<std::string> tracedDuring(const std::function<void()>& f) {
  // Clears whatever was logged before, and tracing ends switched off whatever its earlier state,
  // so these captures cannot be nested.
  odTraceLog().clear();
  odTraceEnable(true);
  f();
  odTraceEnable(false);
  std::vector<std::string> out;
  for (const auto& l : odTraceLog()) {
    // "OdDbText::setHorizontalMode(3) 2A" becomes "setHorizontalMode(3)". The cut is at the last
    // blank, so blanks between arguments survive, and a line without "::" keeps its start.
    auto colon = l.find("::");
    std::string s = colon == std::string::npos ? l : l.substr(colon + 2);
    out.push_back(s.substr(0, s.rfind(' ')));
  }
  return out;
}

std::vector<std::string> callsDuring(const std::function<void()>& f) {
  std::vector<std::string> out = tracedDuring(f);
  for (std::string& s : out) s = s.substr(0, s.find('('));
  return out;
}

std::vector<std::string> messageBoxes() {
  std::vector<std::string> out;
  for (const VnMessageRecord& m : GetVnSystemServices()->messages())
    out.push_back(m.text.toUtf8() + " / " + m.caption.toUtf8());
  GetVnSystemServices()->clearRecords();
  return out;
}

// World (12, 23, 7) lies (2, 3, 2) from this origin and reads (3, -2, 2) in the working plane: X
// is the world Y offset, Y the negated world X offset.
void ModuleTest::SetUp() {
  loadedModule();
  // Working plane rotated 90 degrees about world Z and shifted.
  db = newDrawing(OdGePoint3d(10, 20, 5), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
}

}  // namespace vntest

int main(int argc, char** argv) {
  // Qt's application object comes first, because translators are installed on it.
  QCoreApplication app(argc, argv);
  odInitialize();
  ::testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  // Goes through the SDK's linker, so it must precede odUninitialize(); it does nothing when a
  // CatalogueScope has already unloaded the module.
  vntest::unloadModule();
  odUninitialize();
  return rc;
}
