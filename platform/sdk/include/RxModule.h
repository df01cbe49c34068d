#pragma once
// Dynamic modules: the module object, its template and the loader.
#include "RxObject.h"

class OD_SDK_API OdRxModule : public OdRxObject {
 public:
  virtual void initApp() = 0;
  virtual void uninitApp() = 0;
  virtual OdString moduleName() const = 0;
  virtual void* sysData() = 0;
  // Clears the module's singleton pointer and destroys the module object.
  virtual void deleteModule() = 0;
  OdRxClass* isA() const override { return desc(); }
  static OdRxClass* desc();
};
using OdRxModulePtr = OdSmartPtr<OdRxModule>;

// The module's own singleton, defined by the module that instantiates OdRxMacModule.
extern OdRxModule* g_pSingletonModule;

// Adds the lock count, the system data and the name to a module class.
template <class T, class TBase>
class OdRxMacModule : public T {
 public:
  OdRxMacModule(void* sysData, const OdString& name) : m_sysData(sysData), m_name(name) {}
  static T* createModule(void* sysData, const OdString& name) { return new OdRxMacModule(sysData, name); }

  void addRef() override { ++m_nLockCount; }
  void release() override { --m_nLockCount; }
  long numRefs() const override { return m_nLockCount; }
  OdString moduleName() const override { return m_name; }
  void* sysData() override { return m_sysData; }
  void deleteModule() override {
    g_pSingletonModule = nullptr;
    delete this;
  }

 private:
  long m_nLockCount = 0;
  void* m_sysData;
  OdString m_name;
};

// Entry points a module file exports.
typedef OdRxModule* (*OdCreateModuleFn)(void* sysData, const wchar_t* name);
typedef void (*OdGetApiVersionFn)(int* major, int* minor, int* build, int* revision);
typedef void (*OdDeleteModuleObjectFn)();

// Loads module files and calls their entry points.
class OD_SDK_API OdRxDynamicLinker {
 public:
  // Opens the file, checks the API version, creates the module and calls initApp.
  // Raises OdError(eLoadFailed) with the reason when any step fails.
  OdRxModule* loadModule(const OdString& path);
  // uninitApp, the module's deleteModule, then closes the file.
  void unloadModule(OdRxModule* module);
  bool isLoaded(const OdString& path) const;
};
OD_SDK_API OdRxDynamicLinker* odrxDynamicLinker();
