#include "SdkInit.h"

#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbField.h"
#include "DbPoint.h"
#include "DbSymbolTable.h"
#include "ResBuf.h"

void odRxInitRoot();
void odRxUninitRoot();
void odRxInitModuleClass();
void odRxUninitModuleClass();

namespace {
int g_initCount = 0;

struct ClassEntry {
  void (*init)();
  void (*uninit)();
};

// Parents before children.
const ClassEntry kClasses[] = {
    {&OdResBuf::rxInit, &OdResBuf::rxUninit},
    {&OdDbDatabase::rxInit, &OdDbDatabase::rxUninit},
    {&OdDbObject::rxInit, &OdDbObject::rxUninit},
    {&OdDbDictionary::rxInit, &OdDbDictionary::rxUninit},
    {&OdDbField::rxInit, &OdDbField::rxUninit},
    {&OdDbSymbolTable::rxInit, &OdDbSymbolTable::rxUninit},
    {&OdDbSymbolTableRecord::rxInit, &OdDbSymbolTableRecord::rxUninit},
    {&OdDbLayerTable::rxInit, &OdDbLayerTable::rxUninit},
    {&OdDbLinetypeTable::rxInit, &OdDbLinetypeTable::rxUninit},
    {&OdDbRegAppTable::rxInit, &OdDbRegAppTable::rxUninit},
    {&OdDbLayerTableRecord::rxInit, &OdDbLayerTableRecord::rxUninit},
    {&OdDbLinetypeTableRecord::rxInit, &OdDbLinetypeTableRecord::rxUninit},
    {&OdDbRegAppTableRecord::rxInit, &OdDbRegAppTableRecord::rxUninit},
    {&OdDbEntity::rxInit, &OdDbEntity::rxUninit},
    {&OdDbCurve::rxInit, &OdDbCurve::rxUninit},
    {&OdDbLine::rxInit, &OdDbLine::rxUninit},
    {&OdDbCamera::rxInit, &OdDbCamera::rxUninit},
    {&OdDbPolyFaceMesh::rxInit, &OdDbPolyFaceMesh::rxUninit},
    {&OdDbDimension::rxInit, &OdDbDimension::rxUninit},
    {&OdDbPoint::rxInit, &OdDbPoint::rxUninit},
    {&OdDbProxyEntity::rxInit, &OdDbProxyEntity::rxUninit},
    {&OdDbGroup::rxInit, &OdDbGroup::rxUninit},
};
}  // namespace

void odInitialize() {
  if (g_initCount++ > 0) return;
  odRxInitRoot();
  odRxInitModuleClass();
  for (const auto& c : kClasses) c.init();
}

void odUninitialize() {
  if (g_initCount == 0 || --g_initCount > 0) return;
  for (auto it = std::rbegin(kClasses); it != std::rend(kClasses); ++it) it->uninit();
  odRxUninitModuleClass();
  odRxUninitRoot();
}
