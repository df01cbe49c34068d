/*
 * Loads shared libraries as modules and remembers them by path. A load checks the entry points and
 * API version before it creates the module object, and records the module once initApp has
 * returned. Unloading runs the steps backwards, closing the library last. The module class
 * descriptor also lives here and needs the root class registered first.
 */
#include "RxModule.h"

#include <dlfcn.h>

#include <map>
#include <string>

namespace {
OdRxClass* g_moduleDesc = nullptr;
struct Loaded {
  void* handle;
  OdRxModule* module;
  OdDeleteModuleObjectFn deleteEntry;
};
std::map<std::string, Loaded>& loaded() {
  static std::map<std::string, Loaded> m;
  return m;
}
}  // namespace

OdRxClass* OdRxModule::desc() {
  return g_moduleDesc;
}

void odRxInitModuleClass() {
  g_moduleDesc = newOdRxClass(L"OdRxModule", OdRxObject::desc());
}
void odRxUninitModuleClass() {
  odrxUnregisterClass(L"OdRxModule");
  g_moduleDesc = nullptr;
}

OdRxModule* OdRxDynamicLinker::loadModule(const OdString& path) {
  std::string p = path.toUtf8();
  auto it = loaded().find(p);
  // The key is the path as spelt. Loads are not counted: a repeated load returns the same module,
  // and one unload ends it for every caller.
  if (it != loaded().end()) return it->second.module;
  // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_LOCAL keeps
  // the module's symbols from libraries loaded afterwards.
  void* h = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) throw OdError(eLoadFailed, dlerror());
  auto create = reinterpret_cast<OdCreateModuleFn>(dlsym(h, "odrxCreateModuleObject"));
  auto version = reinterpret_cast<OdGetApiVersionFn>(dlsym(h, "odrxGetAPIVersion"));
  auto del = reinterpret_cast<OdDeleteModuleObjectFn>(dlsym(h, "deleteModuleObject"));
  if (!create || !version) {
    dlclose(h);
    throw OdError(eLoadFailed, p + ": not a module (entry points missing)");
  }
  int major = 0, minor = 0, build = 0, rev = 0;
  version(&major, &minor, &build, &rev);
  // Only API 4.1 passes; build and revision are not compared.
  if (major != 4 || minor != 1) {
    dlclose(h);
    throw OdError(eInvalidDwgVersion,
                  p + ": module built for API " + std::to_string(major) + "." + std::to_string(minor));
  }
  std::wstring name = path.str();
  auto slash = name.find_last_of(L'/');
  // "/opt/mods/a.tx" is handed to the module as "a.tx".
  if (slash != std::wstring::npos) name = name.substr(slash + 1);
  OdRxModule* m = create(nullptr, name.c_str());
  if (!m) {
    dlclose(h);
    throw OdError(eLoadFailed, p + ": module object not created");
  }
  m->initApp();
  loaded()[p] = Loaded{h, m, del};
  return m;
}

void OdRxDynamicLinker::unloadModule(OdRxModule* module) {
  for (auto it = loaded().begin(); it != loaded().end(); ++it) {
    if (it->second.module != module) continue;
    // Copied because erasing destroys the entry, which goes first so that isLoaded is already
    // false during uninitApp.
    Loaded l = it->second;
    loaded().erase(it);
    l.module->uninitApp();
    l.module->deleteModule();
    // Must come last: uninitApp and deleteModule may run code inside the library.
    dlclose(l.handle);
    return;
  }
  throw OdError(eKeyNotFound, "module not loaded");
}

bool OdRxDynamicLinker::isLoaded(const OdString& path) const {
  return loaded().count(path.toUtf8()) != 0;
}

OdRxDynamicLinker* odrxDynamicLinker() {
  static OdRxDynamicLinker l;
  return &l;
}
