/*
 * Wires the module into the host: it attaches extension and printer objects to the drawing classes
 * at start-up and takes them off at shut-down. Both directions work from the table that wiring()
 * builds out of the served list, filtered and ordered by separate name lists, because the order of
 * attaching and registering differs from that of the table. A key class has to be registered
 * before anything is attached under it, and everything must be detached before that key is
 * unregistered.
 */
#include "module/VnPropertiesModule.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "module/VnFrameDispatch.h"
#include "module/VnRegistrationOrders.h"

// C linkage and default visibility keep these entry points findable by their plain names in the
// built library.
#define VN_EXPORT extern "C" __attribute__((visibility("default")))

OdRxModule* g_pSingletonModule = nullptr;

namespace {
// The served classes found in the list, in the list's order.
template <size_t N, class Name>
std::vector<VnWiring> inOrder(const std::vector<VnWiring>& served, const char* const (&list)[N], Name name) {
  std::vector<VnWiring> out;
  // The list drives the order: a served class it does not name is left out, and a name that no
  // class bears adds nothing.
  for (size_t i = 0; i < N; ++i)
    for (const auto& w : served)
      if (std::strcmp(name(w), list[i]) == 0) out.push_back(w);
  return out;
}
const char* sdkName(const VnWiring& w) {
  return w.sdkName;
}
const char* rxName(const VnWiring& w) {
  return w.extensionName;
}

// Takes the first pass in order, except that the moved class is pulled out and put straight after
// its anchor, then adds the second pass. With A, B, C, moved class A and anchor B, the result is
// B, A, C. The anchor must stand in the first pass, or the moved class is lost from it.
std::vector<VnWiring> detachOrder(const std::vector<VnWiring>& served) {
  std::vector<const char*> order;
  for (const char* c : kVnFirstPass) {
    if (std::strcmp(c, kVnDetachMovedClass) == 0) continue;
    order.push_back(c);
    if (std::strcmp(c, kVnDetachMovedAfter) == 0) order.push_back(kVnDetachMovedClass);
  }
  order.insert(order.end(), std::begin(kVnSecondPass), std::end(kVnSecondPass));
  std::vector<VnWiring> out;
  for (const char* c : order)
    for (const auto& w : served)
      if ((w.kind == VnServeKind::Extension || w.kind == VnServeKind::Record) && std::strcmp(w.sdkName, c) == 0)
        out.push_back(w);
  return out;
}

void attach(OdRxClass* sdkClass, OdRxClass* key, OdRxObject* x) {
  // The extension it replaces is released with the returned pointer.
  sdkClass->addX(key, x);
}

template <size_t N>
void registerIn(const std::vector<VnWiring>& served, const char* const (&list)[N]) {
  for (const auto& w : inOrder(served, list, rxName))
    if (w.rxInit) w.rxInit();
}
template <size_t N>
void unregisterIn(const std::vector<VnWiring>& served, const char* const (&list)[N]) {
  for (const auto& w : inOrder(served, list, rxName))
    if (w.rxUninit) w.rxUninit();
}

template <class Extension, VnServeKind K>
constexpr void (*rxInitOf())() {
  // Must be decided at compile time: a record extension has no rxInit to name, and the discarded
  // branch is not instantiated.
  if constexpr (K == VnServeKind::Record)
    return nullptr;
  else
    return &Extension::rxInit;
}
template <class Extension, VnServeKind K>
constexpr void (*rxUninitOf())() {
  if constexpr (K == VnServeKind::Record)
    return nullptr;
  else
    return &Extension::rxUninit;
}
}  // namespace

std::vector<VnWiring> CVnPropertiesModule::wiring() {
  // The pointers lead to the module's own members, so a table is valid only as long as the module
  // lives.
  return {
#define VN_SERVED(folder, Sdk, Extension, Printer, Kind) \
  {#Sdk,                                                 \
   Sdk::desc(),                                          \
   #Extension,                                           \
   m_##Extension.extensionObject(),                      \
   m_##Extension.printerObject(),                        \
   VnServeKind::Kind,                                    \
   rxInitOf<Extension, VnServeKind::Kind>(),             \
   rxUninitOf<Extension, VnServeKind::Kind>()},
#include "module/VnServedClasses.inc"
#undef VN_SERVED
  };
}

void CVnPropertiesModule::initApp() {
  // Comes first because its desc() is the key for both underBase passes.
  CVnPropertyBase::rxInit();
  CVnPropertyPEClassFactory::create();
  // Does nothing when no Qt application exists yet; texts are then translated anew on each call.
  vnStartTranslationCache();

  std::vector<VnWiring> served = wiring();
  auto underBase = [](const std::vector<VnWiring>& list) {
    for (const auto& w : list)
      if (w.kind == VnServeKind::Extension || w.kind == VnServeKind::Record)
        attach(w.sdkClass, CVnPropertyBase::desc(), w.extension);
  };
  underBase(inOrder(served, kVnFirstPass, sdkName));
  registerIn(served, kVnBases);
  registerIn(served, kVnConcrete);
  registerIn(served, kVnLast);
  underBase(inOrder(served, kVnSecondPass, sdkName));

  CVnPrintObjectInfoPE::rxInit();
  for (const auto& w : inOrder(served, kVnPrinters, sdkName))
    if (w.printer) attach(w.sdkClass, CVnPrintObjectInfoPE::desc(), w.printer);

  // These extensions use their own class as the key, found by name in the class dictionary, so it
  // must be registered there by now.
  for (const auto& w : served)
    if (w.kind == VnServeKind::OwnKey)
      attach(w.sdkClass, odrxClassDictionary().getAt(OdString(w.extensionName)), w.extension);
  registerIn(served, kVnPrimitives);
}

void CVnPropertiesModule::uninitApp() {
  std::vector<VnWiring> served = wiring();
  // Runs while the base class is still registered, since its desc() is the key to remove.
  for (const auto& w : detachOrder(served)) w.sdkClass->delX(CVnPropertyBase::desc());
  // The lookup by name has to precede the unregistering below, which takes classes out of the
  // dictionary.
  for (const auto& w : served)
    if (w.kind == VnServeKind::OwnKey) w.sdkClass->delX(odrxClassDictionary().getAt(OdString(w.extensionName)));

  unregisterIn(served, kVnConcrete);
  unregisterIn(served, kVnLast);
  unregisterIn(served, kVnBasesUnregistered);
  CVnPropertyBase::rxUninit();

  // Printers hang under a different key, which stays registered until they are all off.
  for (const auto& w : inOrder(served, kVnPrinters, sdkName))
    if (w.printer) w.sdkClass->delX(CVnPrintObjectInfoPE::desc());

  CVnPropertyPEClassFactory::destroy();
  CVnPrintObjectInfoPE::rxUninit();
  vnStopTranslationCache();

  unregisterIn(served, kVnPrimitives);
}

// Creates the module on the first call and returns the same one afterwards, until
// deleteModuleObject clears the pointer. A null name becomes an empty string.
VN_EXPORT OdRxModule* odrxCreateModuleObject(void* sysData, const wchar_t* moduleName) {
  if (!g_pSingletonModule)
    g_pSingletonModule = OdRxMacModule<CVnPropertiesModule, CVnPropertiesModule>::createModule(
        sysData, OdString(moduleName ? moduleName : L""));
  return g_pSingletonModule;
}

VN_EXPORT void odrxGetAPIVersion(int* major, int* minor, int* build, int* revision) {
  *major = 4;
  *minor = 1;
  *build = 1;
  *revision = 0;
}

VN_EXPORT void deleteModuleObject() {
  g_pSingletonModule = nullptr;
}
