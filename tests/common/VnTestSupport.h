#pragma once
// Plays the host for the module's tests: loads the module file through the SDK's loader, opens objects
// as the host does and asks their extensions and printers.
#include <gtest/gtest.h>

#include <QTranslator>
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

// The container of one request for descriptions, owned.
struct Rows {
  std::unique_ptr<CVnPropertiesContainer> container;
  int count() const { return container ? container->GetCount() : 0; }
  CVnPropertyDescription* at(int i) const { return container->GetAt(i); }
  // By name and, where names repeat, by category; fails the test when absent.
  CVnPropertyDescription* find(const CVnString& name, const CVnString& category = CVnString()) const;
  std::vector<std::string> names() const;
};
Rows requestRows(OdDbObject* object, const OdRxClass* requested = nullptr, bool flag = false);

CVnVariant get(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& extra = CVnVariant());
int set(OdDbObject* object, CVnPropertyDescription* d, const CVnVariant& value, const CVnVariant& extra = CVnVariant());

// The printer lines of an object, as "Op label" strings and with their values.
std::vector<CVnPrintLine> listing(OdDbObject* object, bool inUcs);

// A fixture with the module loaded and a drawing in a rotated, shifted working plane.
class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  OdDbDatabasePtr db;
};

}  // namespace vntest
