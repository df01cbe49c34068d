// The module's life in one process: ten rounds of loading it through the SDK's loader (odrxCreateModuleObject,
// initApp), a palette request and a listing over every sample object, and unloading it (uninitApp, deleteModule,
// closing the file). After each round nothing of the module is registered, attached or mapped.
#include <dlfcn.h>

#include "VnContract.h"
#include "VnTestSupport.h"

namespace {

using ClassRef = OdSmartPtr<OdRxClass>;

bool isModuleClassName(const OdString& name) {
  return name.str().rfind(L"CVn", 0) == 0;
}

TEST(ModuleLife, TenRoundsLeaveNothingRegisteredAttachedOrMapped) {
  vntest::unloadModule();
  const std::string path = vntest::modulePath();
  vnhost::Drawing d = vncontract::sampleDrawing();
  OdDbObjectIdArray ids = vnhost::drawingObjectIds(d);
  ASSERT_FALSE(ids.isEmpty());
  // The platform's classes that carry a CVn name before the module is loaded, if any, stay.
  std::vector<OdString> platformOwn;
  for (const OdString& name : odrxClassDictionary().names())
    if (isModuleClassName(name)) platformOwn.push_back(name);

  for (int round = 1; round <= 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    OdRxModule* module = odrxDynamicLinker()->loadModule(OdString::fromUtf8(path));
    ASSERT_NE(module, nullptr);
    // Held, so the descriptors of the key classes outlive their unregistration and can still be looked for.
    std::vector<ClassRef> keys;
    for (const OdString& name : odrxClassDictionary().names())
      if (isModuleClassName(name) && std::find(platformOwn.begin(), platformOwn.end(), name) == platformOwn.end())
        keys.emplace_back(odrxClassDictionary().getAt(name));
    ASSERT_FALSE(keys.empty());
    {
      vnhost::Host host;
      host.setDrawing(&d);
      size_t rows = 0;
      for (const OdDbObjectId& id : ids)
        for (const vnhost::PaletteObject& p : host.palette(OdDbObjectIdArray{id})) rows += p.rows.size();
      EXPECT_GT(rows, 0u);
      EXPECT_EQ(host.palette(ids).size(), ids.size());
      EXPECT_EQ(host.list(ids, true).size(), ids.size());
    }
    odrxDynamicLinker()->unloadModule(module);

    for (const OdString& name : odrxClassDictionary().names()) {
      if (!isModuleClassName(name)) continue;
      EXPECT_NE(std::find(platformOwn.begin(), platformOwn.end(), name), platformOwn.end())
          << name.toUtf8() << " is still registered";
    }
    for (const OdString& name : odrxClassDictionary().names()) {
      OdRxClass* cls = odrxClassDictionary().getAt(name);
      for (const ClassRef& key : keys)
        EXPECT_TRUE(cls->getX(key.get()).isNull())
            << name.toUtf8() << " still has an extension under " << key->name().toUtf8();
    }
    EXPECT_FALSE(odrxDynamicLinker()->isLoaded(OdString::fromUtf8(path)));
    void* still = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(still, nullptr) << "the module file is still mapped";
    if (still) dlclose(still);
  }
}

}  // namespace
