// The module attaches exactly what its served list names, under the keys the list's kinds give.
#include <set>

#include "VnServedList.h"
#include "VnTestSupport.h"

namespace {

// Collects the classes attached under exactly this key. The result is a set, so order and
// repetition are lost and only membership is compared.
std::set<std::string> attachedUnder(const std::vector<std::string>& log, const std::string& key) {
  std::set<std::string> out;
  const std::string prefix = "addX ";
  for (const auto& l : log) {
    if (l.compare(0, prefix.size(), prefix) != 0) continue;
    std::string rest = l.substr(prefix.size());
    size_t space = rest.find(' ');
    if (space != std::string::npos && rest.substr(space + 1) == key) out.insert(rest.substr(0, space));
  }
  return out;
}

TEST(ServedList, AttachedSetsEqualTheServedList) {
  // Attachments are logged while the module starts, so one that is already loaded has to be
  // unloaded first.
  vntest::unloadModule();
  odTraceLog().clear();
  odTraceEnable(true);
  vntest::loadedModule();
  std::vector<std::string> log = odTraceLog();
  odTraceEnable(false);
  odTraceLog().clear();

  std::set<std::string> extensions, printers;
  for (const VnServedEntry& e : vnServedList()) {
    if (e.underPropertyBase()) extensions.insert(e.sdk);
    if (e.hasPrinter()) printers.insert(e.sdk);
    // A base serves as a parent for other extensions, so nothing may be attached under its name.
    if (e.isBase()) {
      EXPECT_TRUE(attachedUnder(log, e.extension).empty()) << e.extension;
    } else if (!e.underPropertyBase()) {
      // An extension outside the property base is its own key, and exactly one class must be
      // attached under it.
      EXPECT_EQ(attachedUnder(log, e.extension), std::set<std::string>{e.sdk});
    }
  }
  EXPECT_EQ(attachedUnder(log, "CVnPropertyBase"), extensions);
  EXPECT_EQ(attachedUnder(log, "CVnPrintObjectInfoPE"), printers);
}

TEST(ServedList, NamesEachClassOnce) {
  std::set<std::string> sdk, extensions;
  for (const VnServedEntry& e : vnServedList()) {
    // Bases are left out of this check, so they may share a drawing class with another entry.
    // Extension names must differ throughout.
    if (!e.isBase()) {
      EXPECT_TRUE(sdk.insert(e.sdk).second) << e.sdk;
    }
    EXPECT_TRUE(extensions.insert(e.extension).second) << e.extension;
  }
}

}  // namespace
