#pragma once
// Plays the host for the module's tests: loads the module file through the SDK's loader, opens objects
// as the host does and asks their extensions and printers.
#include <gtest/gtest.h>

#include <QTranslator>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "DbDatabase.h"
#include "DbEntity.h"
#include "RxModule.h"
#include "VnPrintInfo.h"
#include "VnPropertyFramework.h"
#include "VnPropertyType.h"
#include "WorkingPlaneConverter.h"

namespace vntest {

std::string modulePath();
// Loads the module once per test program (initApp); it stays loaded until the program ends.
OdRxModule* loadedModule();
// Unloads it (uninitApp, deleteModule, close) so a test can check the state after shut-down.
void unloadModule();

// Loads the module afresh for the scope's life, under the test catalogue when asked: class-wide rows are translated
// when first built, so each catalogue needs a freshly loaded module.
class CatalogueScope {
 public:
  explicit CatalogueScope(bool withCatalogue);
  ~CatalogueScope();
  CatalogueScope(const CatalogueScope&) = delete;
  CatalogueScope& operator=(const CatalogueScope&) = delete;

 private:
  std::unique_ptr<QTranslator> m_catalogue;
};

// The extension and printer attached to the object's class, found along the class tree.
CVnPropertyPEImpl* extensionOf(const OdDbObject* object);
CVnPrintObjectInfoPE* printerOf(const OdDbObject* object);

// A new drawing with its default records; the working plane given by origin and X/Y axes.
OdDbDatabasePtr newDrawing(const OdGePoint3d& ucsOrigin = OdGePoint3d::kOrigin,
                           const OdGeVector3d& ucsX = OdGeVector3d::kXAxis,
                           const OdGeVector3d& ucsY = OdGeVector3d::kYAxis);
// Adds an entity to model space with the database's defaults; answers its id.
OdDbObjectId addEntity(OdDbDatabase* db, OdDbEntity* entity);
OdDbObjectId addLayer(OdDbDatabase* db, const wchar_t* name, bool locked = false, bool dependent = false);

// Every entity's palette starts with the eight "General" rows.
constexpr int kGeneralRows = 8;

// The container of one request for descriptions, owned.
struct Rows {
  std::unique_ptr<CVnPropertiesContainer> container;
  int count() const { return container ? container->GetCount() : 0; }
  CVnPropertyDescription* at(int i) const { return container->GetAt(i); }
  // By name and, where names repeat, by category; fails the test when absent.
  CVnPropertyDescription* find(const CVnString& name, const CVnString& category = CVnString()) const;
  // By key in "property_types" and, where names repeat, category key in "property_groups", as the installed
  // catalogue translates them; fails the test when absent.
  CVnPropertyDescription* byKey(const char* key, const char* category = nullptr) const;
  // The row of this name, or null without failing.
  CVnPropertyDescription* lookup(const CVnString& name) const;
  std::vector<std::string> names() const;
  // The names from row `from` on; after the "General" rows by default.
  std::vector<std::string> namesFrom(int from = kGeneralRows) const;
  // The names of the rows marked dynamic, in order.
  std::vector<std::string> dynamicNames() const;
};
Rows requestRows(OdDbObject* object, const OdRxClass* requested = nullptr, bool flag = false);

CVnVariant get(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& extra = CVnVariant());
int set(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& value, const CVnVariant& extra = CVnVariant());

// The texts of the keys of one context under the installed catalogue.
std::vector<std::string> trKeys(const char* context, std::initializer_list<const char*> keys);

// One row of the object, found as Rows::byKey finds it, asked as the palette asks: read opens the object for read
// and calls the getter, write opens it for write and calls the setter, readOnly calls the read-only test.
CVnVariant read(const OdDbObjectId& id, const char* key, const char* category = nullptr);
int write(const OdDbObjectId& id, const char* key, const CVnVariant& value, const char* category = nullptr);
bool readOnly(const OdDbObjectId& id, const char* key, const char* category = nullptr);
// The element of a value-list row with this tag, as the palette hands it to the setter; an element of that tag and
// a made-up text when the list lacks it.
CVnVariant choice(const OdDbObjectId& id, const char* key, int tag, const char* category = nullptr);

// The SDK writes and annotation-service calls made during f, each without its class prefix and its trailing
// handle: "setRotation()", "setHorizontalMode(3)".
std::vector<std::string> tracedDuring(const std::function<void()>& f);
// The same without arguments: "setDimasz", "UpdateDimensionsOverrides".
std::vector<std::string> callsDuring(const std::function<void()>& f);
// The message boxes shown since the last call, as "text / caption"; the record is cleared.
std::vector<std::string> messageBoxes();

// The printer lines of an object, as "Op label" strings and with their values.
std::vector<CVnPrintLine> listing(OdDbObject* object, bool inUcs);

// A fixture with the module loaded and a drawing in a rotated, shifted working plane.
class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  OdDbDatabasePtr db;
};

// Time bounds of the speed tests, stretched in a build with the sanitizers, which runs several times slower.
constexpr double timeBound(double seconds) {
#if defined(__SANITIZE_ADDRESS__)
  return seconds * 10.0;
#else
  return seconds;
#endif
}

}  // namespace vntest
