// Start-up and shut-down against the recording registry, and the entry points.
#include <dlfcn.h>

#include <algorithm>
#include <set>

#include "DbCamera.h"
#include "DbGroup.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "Vn3dSolidShape.h"
#include "VnTestSupport.h"
#include "module/VnRegistrationOrders.h"

namespace {

using Log = std::vector<std::string>;

// The orders the module must keep, over every class it may serve; filtered to what is registered.
const auto& kFirstPass = kVnFirstPass;
// These are references because present() deduces a list's length from its array type; a plain auto
// copy would decay to a pointer and no longer match.
const auto& kSecondPass = kVnSecondPass;
const auto& kPrinters = kVnPrinters;
const auto& kBases = kVnBases;
// The bases leave the registry in an order of their own, so shut-down is compared with this list
// and start-up with kBases.
const auto& kBasesUnregistered = kVnBasesUnregistered;
const auto& kConcrete = kVnConcrete;
const auto& kPrimitives = kVnPrimitives;
// Shut-down detaches the first pass with the multileader moved after the wipeout.
Log detachOrder() {
  Log out;
  for (const char* c : kFirstPass) {
    std::string s(c);
    // The multileader is skipped at its start-up place and put back right after the wipeout. A
    // first pass of A, OdDbMLeader, B, OdDbWipeout, C comes out as A, B, OdDbWipeout, OdDbMLeader,
    // C.
    if (s == "OdDbMLeader") continue;
    out.push_back(s);
    if (s == "OdDbWipeout") out.push_back("OdDbMLeader");
  }
  for (const char* c : kSecondPass) out.push_back(c);
  return out;
}

// compare() clamps the range to the string's length, so a string shorter than the prefix is
// unequal and does not throw. An empty prefix matches any string.
bool startsWith(const std::string& s, const std::string& p) {
  return s.compare(0, p.size(), p) == 0;
}

// The log's lines that begin with prefix, with the prefix and the key class cut off.
Log linesOf(const Log& log, const std::string& prefix, const std::string& key = std::string()) {
  Log out;
  for (const auto& l : log) {
    if (!startsWith(l, prefix)) continue;
    // With prefix "addX " and key "CVnPropertyBase", the line "addX OdDbLine CVnPropertyBase"
    // becomes "OdDbLine CVnPropertyBase" here and "OdDbLine" once the key is cut.
    std::string rest = l.substr(prefix.size());
    if (!key.empty()) {
      // The length test comes first: it leaves room for a name and a space before the key, and
      // keeps the unsigned subtractions here and below from wrapping round.
      if (rest.size() <= key.size() + 1 || rest.compare(rest.size() - key.size(), key.size(), key) != 0) continue;
      rest = rest.substr(0, rest.size() - key.size() - 1);
    }
    // Without a key this cuts the details after the class name: "register CVnLinePE parent
    // CVnEntityPE ctor" gives "CVnLinePE". If there is no space, find() returns npos and the whole
    // rest is kept.
    out.push_back(rest.substr(0, rest.find(' ')));
  }
  return out;
}

// Picks from names those that occur in seen, in the order of names. Comparing a log with its own
// present() therefore fails on a wrong order, a repeated line or a class the list lacks, but not
// on a listed class that is missing from the log. That lets one list serve whatever subset is
// registered, and means presence has to be tested separately.
template <size_t N>
Log present(const char* const (&names)[N], const Log& seen) {
  std::set<std::string> s(seen.begin(), seen.end());
  Log out;
  for (const char* n : names)
    if (s.count(n)) out.push_back(n);
  return out;
}

// A line that is not found gets the log's size, an index past every real one. In EXPECT_LT(a, b) a
// missing a fails, but a missing b passes as long as a is there; with EXPECT_GT it is the other
// way round.
size_t indexOf(const Log& log, const std::string& line) {
  auto it = std::find(log.begin(), log.end(), line);
  return it == log.end() ? log.size() : static_cast<size_t>(it - log.begin());
}

Log concat(std::initializer_list<Log> parts) {
  Log out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Each test starts with the module unloaded, so that it can watch or drive the start-up itself,
// and leaves it loaded for the tests that follow.
class Registration : public ::testing::Test {
 protected:
  void SetUp() override { vntest::unloadModule(); }
  void TearDown() override {
    // Tracing goes off before the module is loaded again; otherwise that start-up would fill the
    // log that has just been cleared.
    odTraceEnable(false);
    odTraceLog().clear();
    vntest::loadedModule();
  }
};

// Records one load and one unload as two logs, then checks the order inside each group of lines,
// and after that the order between groups through the positions of single lines.
TEST_F(Registration, StartUpAndShutDownKeepTheirOrders) {
  odTraceLog().clear();
  odTraceEnable(true);
  vntest::loadedModule();
  // A copy is taken because the shared log is cleared before shut-down is recorded into it.
  Log up = odTraceLog();
  odTraceLog().clear();
  vntest::unloadModule();
  Log down = odTraceLog();
  odTraceEnable(false);

  // Start-up.
  ASSERT_FALSE(up.empty());
  // The property key class must come first: the extension bases name it as their parent, and the
  // first pass attaches under it.
  EXPECT_EQ(up[0], "register CVnPropertyBase parent OdRxObject noctor");
  EXPECT_EQ(up[1], "CVnPropertyPEClassFactory::create");
  Log attached = linesOf(up, "addX ", "CVnPropertyBase");
  // The log is compared with its own filtered form, so both passes must keep their list order and
  // the whole first pass must precede the second.
  EXPECT_EQ(attached, concat({present(kFirstPass, attached), present(kSecondPass, attached)}));
  Log registered = linesOf(up, "register ");
  // The first registration is the property key class, already checked above, so it is left out
  // here.
  Log modClasses(registered.begin() + 1, registered.end());
  // The printer key class is registered among the module's classes but stands in none of the
  // lists. It is taken out here and its place is checked separately below.
  modClasses.erase(std::remove(modClasses.begin(), modClasses.end(), "CVnPrintObjectInfoPE"), modClasses.end());
  // Parents come before the classes derived from them: bases, then concrete extensions.
  // CVnMLeaderPE stands between the concrete classes and the primitives, and its braced name binds
  // to present() as an array of one.
  EXPECT_EQ(modClasses, concat({present(kBases, modClasses), present(kConcrete, modClasses),
                                present({"CVnMLeaderPE"}, modClasses), present(kPrimitives, modClasses)}));
  Log printers = linesOf(up, "addX ", "CVnPrintObjectInfoPE");
  EXPECT_EQ(printers, present(kPrinters, printers));
  // The filtered comparison above would also pass with no printers at all, so the entry for the
  // common entity class is asked for by name.
  EXPECT_TRUE(std::find(printers.begin(), printers.end(), "OdDbEntity") != printers.end());
  // Key classes before what is attached under them; classes after the first pass and before the second.
  size_t printerKey = indexOf(up, "register CVnPrintObjectInfoPE parent OdRxObject noctor");
  // The key must exist before a printer can be attached under it. A missing registration would
  // give the log's size and fail here too.
  EXPECT_LT(printerKey, indexOf(up, "addX OdDbEntity CVnPrintObjectInfoPE"));
  EXPECT_LT(indexOf(up, "addX OdDbLine CVnPropertyBase"),
            indexOf(up, "register CVnEntityPE parent CVnPropertyBase noctor"));
  // The whole line has to match, so this also fixes the parent and the constructor flag: CVnLinePE
  // can be created, while its parent CVnEntityPE is registered without a constructor.
  EXPECT_EQ(indexOf(up, "register CVnLinePE parent CVnEntityPE ctor") < up.size(), true);

  // The group under its own class as key, after the printers.
  size_t group = indexOf(up, "addX OdDbGroup CVnGroupPE");
  // Presence is asserted first, because a missing group line would get the log's size and pass the
  // greater-than test below.
  ASSERT_LT(group, up.size());
  EXPECT_GT(group, indexOf(up, "addX OdDbLine CVnPrintObjectInfoPE"));

  // Shut-down.
  Log detached = linesOf(down, "delX ", "CVnPropertyBase");
  // The expected list is drawn from what start-up attached, not from what was detached. A class
  // that was attached but never detached therefore shows up as a difference.
  Log expectDetach;
  for (const auto& c : detachOrder())
    if (std::find(attached.begin(), attached.end(), c) != attached.end()) expectDetach.push_back(c);
  EXPECT_EQ(detached, expectDetach);
  EXPECT_LT(indexOf(down, "delX OdDbGroup CVnGroupPE"), indexOf(down, "unregister CVnGroupPE"));
  // The test above has already shown that the group line is present, so this comparison cannot
  // pass through a missing line.
  EXPECT_GT(indexOf(down, "delX OdDbGroup CVnGroupPE"), indexOf(down, "delX OdDbLine CVnPropertyBase"));
  Log unregistered = linesOf(down, "unregister ");
  // The lists are filtered by the classes registered at start-up, so one left registered makes the
  // comparison fail. Derived classes go before their bases, the two key classes follow, and the
  // primitives come last.
  EXPECT_EQ(unregistered, concat({present(kConcrete, modClasses), present({"CVnMLeaderPE"}, modClasses),
                                  present(kBasesUnregistered, modClasses),
                                  Log{"CVnPropertyBase", "CVnPrintObjectInfoPE"}, present(kPrimitives, modClasses)}));
  // Printers are detached in the order in which they were attached, not in reverse.
  EXPECT_EQ(linesOf(down, "delX ", "CVnPrintObjectInfoPE"), printers);
  // These three tests chain the end of shut-down: the property key class is unregistered, the
  // printers are detached, the factory is destroyed, and then the printer key class goes.
  EXPECT_LT(indexOf(down, "unregister CVnPropertyBase"), indexOf(down, "delX OdDbEntity CVnPrintObjectInfoPE"));
  EXPECT_LT(indexOf(down, "CVnPropertyPEClassFactory::destroy"), indexOf(down, "unregister CVnPrintObjectInfoPE"));
  EXPECT_LT(indexOf(down, "delX OdDbLine CVnPrintObjectInfoPE"), indexOf(down, "CVnPropertyPEClassFactory::destroy"));
}

TEST_F(Registration, NothingStaysAttachedOrRegisteredAfterShutDown) {
  // SetUp leaves the module unloaded, so a full load and unload is run first; otherwise the test
  // would not depend on this shut-down.
  vntest::loadedModule();
  vntest::unloadModule();
  for (const auto& name : odrxClassDictionary().names()) {
    std::string n = name.toUtf8();
    OdRxClass* c = odrxClassDictionary().getAt(name);
    // The drawing-database library's solid history is its own, not the module's.
    const bool library = c->isDerivedFrom(CVn3dSolidShape::desc()) || c == CVn3dSolidShapePE::desc();
    EXPECT_FALSE(startsWith(n, "CVn") && !library) << n << " still registered";
    EXPECT_TRUE(c->getX(c).isNull());
  }
  // After shut-down both key classes answer null from desc(), so a key must be fetched again after
  // each load and not kept across an unload.
  EXPECT_EQ(CVnPropertyBase::desc(), nullptr);
  EXPECT_EQ(CVnPrintObjectInfoPE::desc(), nullptr);
}

// loadedModule() returns a module that has already been initialised, so the call below is the
// second one. It must raise an error and not quietly register the classes twice.
TEST_F(Registration, InitialisingTwiceRaisesTheRegistryError) {
  OdRxModule* m = vntest::loadedModule();
  try {
    m->initApp();
    FAIL() << "second initApp did not raise";
  } catch (const OdError& e) {
    EXPECT_EQ(e.code(), 313);
  }
}

// Which extension and printer each class finds, along the class tree.
TEST(Lookup, ExtensionsAndPrintersByClass) {
  vntest::loadedModule();
  // Gives the run-time class name of the extension found, "-" when none is found, and "?" when the
  // extension found has no class description.
  auto nameOf = [](OdRxClass* cls, OdRxClass* key) {
    OdRxObjectPtr x = cls->getX(key);
    OdRxClass* c = x.isNull() ? nullptr : x->isA();
    return c ? c->name().toUtf8() : std::string(x.isNull() ? "-" : "?");
  };
  EXPECT_EQ(nameOf(OdDbLine::desc(), CVnPropertyBase::desc()), "CVnLinePE");
  // The camera has no extension of its own here: the lookup climbs the class tree and ends at the
  // one for entities, while the line finds its own.
  EXPECT_EQ(nameOf(OdDbCamera::desc(), CVnPropertyBase::desc()), "CVnEntityPE");
  EXPECT_EQ(nameOf(OdDbCamera::desc(), CVnPrintObjectInfoPE::desc()), "CVnPrintObjectInfoPE");
  // The group finds nothing under the property key, because its extension hangs under its own
  // class. That class is fetched from the dictionary by name, so the test needs no header for it.
  EXPECT_EQ(nameOf(OdDbGroup::desc(), CVnPropertyBase::desc()), "-");
  EXPECT_EQ(nameOf(OdDbGroup::desc(), odrxClassDictionary().getAt(L"CVnGroupPE")), "CVnGroupPE");
  EXPECT_EQ(nameOf(OdDbLayerTableRecord::desc(), CVnPrintObjectInfoPE::desc()), "-");
  // Printers have no run-time class of their own.
  OdRxObjectPtr lineInfo = OdDbLine::desc()->getX(CVnPrintObjectInfoPE::desc());
  // Both printers report the same class name, so the objects themselves are compared to show that
  // the line does not fall back to the printer the camera finds.
  EXPECT_NE(lineInfo.get(), OdDbCamera::desc()->getX(CVnPrintObjectInfoPE::desc()).get());
}

TEST(EntryPoints, SingletonAndVersion) {
  OdRxModule* loaded = vntest::loadedModule();
  // RTLD_NOLOAD hands back a handle only if the library is already in the process, so the test
  // cannot bring in a second copy. It still adds a reference, which dlclose gives back at the end.
  void* h = dlopen(vntest::modulePath().c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(h, nullptr) << "the module is loaded by the test host";
  auto create = reinterpret_cast<OdCreateModuleFn>(dlsym(h, "odrxCreateModuleObject"));
  auto version = reinterpret_cast<OdGetApiVersionFn>(dlsym(h, "odrxGetAPIVersion"));
  auto forget = reinterpret_cast<OdDeleteModuleObjectFn>(dlsym(h, "deleteModuleObject"));
  ASSERT_TRUE(create && version && forget);

  // While a module object exists, the name passed is ignored and that same object is returned,
  // however often it is asked for.
  EXPECT_EQ(create(nullptr, L"again"), loaded);
  EXPECT_EQ(create(nullptr, L"again"), loaded);
  // The numbers start at -1, which is not among the expected values, so an output that is left
  // unwritten shows up.
  int v[4] = {-1, -1, -1, -1};
  version(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{4, 1, 1, 0}));

  // Once the singleton is forgotten, the next create call builds a new object, and this time the
  // name passed is used.
  forget();
  OdRxModule* fresh = create(nullptr, L"fresh");
  EXPECT_NE(fresh, loaded);
  EXPECT_EQ(fresh->moduleName(), OdString(L"fresh"));
  // deleteModule forgets the singleton as well: the next call builds another module object.
  fresh->deleteModule();
  OdRxModule* third = create(nullptr, L"third");
  EXPECT_EQ(third->moduleName(), OdString(L"third"));
  // The last object is deleted as well, so the singleton does not keep pointing at one made by
  // this test.
  third->deleteModule();
  dlclose(h);
}

// The icon bundle's two entry points are the module's too; each answers 1.
TEST(EntryPoints, IconBundleRegistration) {
  vntest::loadedModule();
  void* h = dlopen(vntest::modulePath().c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(h, nullptr);
  using ResourceFn = int (*)();
  // These functions have C++ linkage, so dlsym needs their mangled names: _Z, the length of the
  // name, the name, and v for an empty parameter list. qInitResources_VnQtProperties has 29
  // characters and the cleanup name 32.
  auto init = reinterpret_cast<ResourceFn>(dlsym(h, "_Z29qInitResources_VnQtPropertiesv"));
  auto cleanup = reinterpret_cast<ResourceFn>(dlsym(h, "_Z32qCleanupResources_VnQtPropertiesv"));
  ASSERT_TRUE(init && cleanup);
  // Cleanup runs before init so that the icons are registered again when the test ends.
  EXPECT_EQ(cleanup(), 1);
  EXPECT_EQ(init(), 1);
  dlclose(h);
}

}  // namespace
