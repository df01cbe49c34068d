#pragma once
// The module's served list as the tests read it: what the module must attach, and nothing else.
#include <string>
#include <vector>

struct VnServedEntry {
  std::string sdk, extension, printer, kind;
  bool hasPrinter() const { return printer != "VnNoPrinter"; }
  bool underPropertyBase() const { return kind == "Extension" || kind == "Record"; }
  // A base has a run-time class only; its SDK class is served by the extension below it.
  bool isBase() const { return kind == "Base"; }
};

inline const std::vector<VnServedEntry>& vnServedList() {
  static const std::vector<VnServedEntry> list = {
#define VN_SERVED(folder, Sdk, Extension, Printer, Kind) {#Sdk, #Extension, #Printer, #Kind},
#include "module/VnServedClasses.inc"
#undef VN_SERVED
  };
  return list;
}
