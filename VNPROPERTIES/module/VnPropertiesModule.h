#pragma once
// The module object: one instance of every served extension and printer, and their registration.
#include <vector>

#include "RxModule.h"
#include "module/VnPropertyPE.h"
#include "module/VnServedHeaders.h"

// The printer column of a class without a printer of its own.
struct VnNoPrinter {};

enum class VnServeKind { Extension, Record, OwnKey, Base };

// The extension of a served class and its printer.
template <class Extension, class Printer, VnServeKind K>
struct VnServedSlot {
  OdStaticRxObject<Extension> extension;
  OdStaticRxObject<Printer> printer;
  OdRxObject* extensionObject() { return &extension; }
  OdRxObject* printerObject() { return &printer; }
};
template <class Extension, VnServeKind K>
struct VnServedSlot<Extension, VnNoPrinter, K> {
  OdStaticRxObject<Extension> extension;
  OdRxObject* extensionObject() { return &extension; }
  OdRxObject* printerObject() { return nullptr; }
};
// A base extension: its run-time class only.
template <class Extension>
struct VnServedSlot<Extension, VnNoPrinter, VnServeKind::Base> {
  OdRxObject* extensionObject() { return nullptr; }
  OdRxObject* printerObject() { return nullptr; }
};

// One served class as start-up and shut-down see it.
struct VnWiring {
  const char* sdkName;
  OdRxClass* sdkClass;
  const char* extensionName;
  OdRxObject* extension;  // null for a base, which is attached to nothing
  OdRxObject* printer;    // null: the class has no printer of its own
  VnServeKind kind;
  void (*rxInit)();  // null for a record extension, which has no run-time class
  void (*rxUninit)();
};

class CVnPropertiesModule : public OdRxModule {
 public:
  void initApp() override;
  void uninitApp() override;

  // Every served class, in the served list's order.
  std::vector<VnWiring> wiring();

 private:
#define VN_SERVED(folder, Sdk, Extension, Printer, Kind) \
  VnServedSlot<Extension, Printer, VnServeKind::Kind> m_##Extension;
#include "module/VnServedClasses.inc"
#undef VN_SERVED
};
