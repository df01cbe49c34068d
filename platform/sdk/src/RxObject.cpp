/*
 * Keeps the runtime class descriptors and the registry that finds them by name. Each descriptor
 * points to its parent; kind tests climb that chain, and so does the search for extensions
 * attached with addX, which is how a class inherits them. The registry, the child classes and the
 * extension tables each hold counted references, so a descriptor can outlive its registration. The
 * root classes must be set up before any class that derives from them and removed after it.
 */
#include "RxObject.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <map>

OdRxClass* OdRxObject::g_pDesc = nullptr;
OdRxClass* OdRxObject::desc() {
  return g_pDesc;
}
OdRxClass* OdRxObject::isA() const {
  return g_pDesc;
}

// The returned pointer carries a reference that the caller must release.
OdRxObject* OdRxObject::queryX(const OdRxClass* pClass) const {
  if (pClass && pClass == g_pDesc) {
    const_cast<OdRxObject*>(this)->addRef();
    return const_cast<OdRxObject*>(this);
  }
  return nullptr;
}

// The object's own answer comes first, then extensions on its class and that class's ancestors.
// Detaching passes the reference to the caller, as queryX does.
OdRxObject* OdRxObject::x(const OdRxClass* pClass) const {
  if (OdRxObject* p = queryX(pClass)) return p;
  OdRxClass* cls = isA();
  if (!cls) return nullptr;
  return cls->getX(pClass).detach();
}

// False while the class has no descriptor, as before initialisation.
bool OdRxObject::isKindOf(const OdRxClass* pClass) const {
  const OdRxClass* c = isA();
  return c && c->isDerivedFrom(pClass);
}

namespace {
// The registry owns one reference to every registered class.
std::map<OdString, OdRxClass*>& registry() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static std::map<OdString, OdRxClass*> r;
  return r;
}
OdRxClass* g_rxClassDesc = nullptr;
}  // namespace

OdRxClass* OdRxClass::desc() {
  return g_rxClassDesc;
}

OdRxClass::OdRxClass(const OdString& name, OdRxClass* parent, OdPseudoConstructorType ctor, int /*dwgVer*/,
                     int /*maintVer*/, int proxyFlags, const OdString& dxfName, const OdString& appName,
                     AppNameChangeFuncPtr cb)
    : m_name(name),
      m_parent(parent),
      m_ctor(ctor),
      m_proxyFlags(proxyFlags),
      m_dxfName(dxfName),
      m_appName(appName),
      m_cb(cb) {
  // Keeps the parent alive as long as its child, so a walk up m_parent never meets a freed class.
  if (m_parent) m_parent->addRef();
}

OdRxClass::~OdRxClass() {
  // Returns the references addX took on both the key class and the extension.
  for (auto& e : m_x) {
    e.first->release();
    e.second->release();
  }
  if (m_parent) m_parent->release();
}

OdRxObjectPtr OdRxClass::create() const {
  // A class without a constructor function, such as an abstract one, yields null rather than an
  // error.
  if (!m_ctor) return OdRxObjectPtr();
  return m_ctor();
}

// A class counts as derived from itself; a null class matches nothing.
bool OdRxClass::isDerivedFrom(const OdRxClass* pClass) const {
  if (!pClass) return false;
  for (const OdRxClass* c = this; c; c = c->m_parent)
    if (c == pClass) return true;
  return false;
}

// Attaches ext under key and returns the extension it replaces, or null if there was none. A null
// ext removes the entry instead.
OdRxObjectPtr OdRxClass::addX(OdRxClass* key, OdRxObject* ext) {
  if (!key) throw OdError(eNullPtr, "addX without a key class");
  odTrace("addX " + m_name.toUtf8() + " " + key->name().toUtf8());
  if (!ext) return delX(key);
  // This is the table's own reference. Taking it before the old one is given up keeps re-adding
  // the same extension from freeing it.
  ext->addRef();
  for (auto& e : m_x) {
    if (e.first == key) {
      // The table's old reference moves into the returned pointer, so no count changes. The key
      // was counted when the entry was made and is not counted again.
      OdRxObjectPtr prev(e.second, kOdRxObjAttach);
      e.second = ext;
      return prev;
    }
  }
  key->addRef();
  m_x.emplace_back(key, ext);
  return OdRxObjectPtr();
}

// Hands the table's reference on the extension to the caller; if the caller drops the result and
// nobody else holds it, the extension is freed.
OdRxObjectPtr OdRxClass::delX(OdRxClass* key) {
  odTrace("delX " + m_name.toUtf8() + " " + (key ? key->name().toUtf8() : std::string("(null)")));
  for (size_t i = 0; i < m_x.size(); ++i) {
    if (m_x[i].first == key) {
      OdRxObjectPtr prev(m_x[i].second, kOdRxObjAttach);
      m_x[i].first->release();
      m_x.erase(m_x.begin() + static_cast<long>(i));
      return prev;
    }
  }
  return OdRxObjectPtr();
}

// The nearest class wins: an extension on a child hides one its parent has under the same key.
// Keys match by identity, so a key's base classes are not tried.
OdRxObjectPtr OdRxClass::getX(const OdRxClass* key) const {
  for (const OdRxClass* c = this; c; c = c->m_parent)
    for (const auto& e : c->m_x)
      if (e.first == key) return OdRxObjectPtr(e.second);
  return OdRxObjectPtr();
}

OdRxClass* newOdRxClass(const OdString& name, OdRxClass* parent, OdPseudoConstructorType ctor, int dwgVer, int maintVer,
                        int proxyFlags, const OdString& dxfName, const OdString& appName, AppNameChangeFuncPtr cb) {
  auto& r = registry();
  // Checked before anything is created, so a clash leaves the registered class in place.
  if (r.count(name)) {
    std::fprintf(stderr, "class %s is already initialised\n", name.toUtf8().c_str());
    throw OdError(eAlreadyInitialized, name.toUtf8());
  }
  auto* cls = new OdRxClass(name, parent, ctor, dwgVer, maintVer, proxyFlags, dxfName, appName, cb);
  // The new descriptor's first reference becomes the registry's, which unregistering releases.
  r[name] = cls;
  odTrace("register " + name.toUtf8() + " parent " + (parent ? parent->name().toUtf8() : std::string("-")) +
          (ctor ? " ctor" : " noctor"));
  return cls;
}

void odrxUnregisterClass(const OdString& name) {
  auto& r = registry();
  auto it = r.find(name);
  if (it == r.end()) {
    std::fprintf(stderr, "class %s is not initialised yet\n", name.toUtf8().c_str());
    throw OdError(eNotInitializedYet, name.toUtf8());
  }
  OdRxClass* cls = it->second;
  r.erase(it);
  odTrace("unregister " + name.toUtf8());
  // Children registered under it keep their reference to the descriptor.
  cls->release();
}

void deleteOdRxClass(OdRxClass* pClass) {
  if (!pClass) throw OdError(eNotInitializedYet, "null class");
  auto& r = registry();
  // Found by identity, not by name: a descriptor that is no longer registered may already be freed.
  auto it = std::find_if(r.begin(), r.end(), [pClass](const auto& e) { return e.second == pClass; });
  if (it == r.end()) {
    std::fprintf(stderr, "class is not initialised yet\n");
    throw OdError(eNotInitializedYet, "class not registered");
  }
  // A copy is needed: unregistering erases the map entry and still uses the name afterwards, when
  // a reference to the key would dangle.
  const OdString name = it->first;
  odrxUnregisterClass(name);
}

OdRxClass* OdRxClassDictionary::getAt(const OdString& name) const {
  auto& r = registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

std::vector<OdString> OdRxClassDictionary::names() const {
  std::vector<OdString> out;
  for (auto& e : registry()) out.push_back(e.first);
  return out;
}

OdRxClassDictionary& odrxClassDictionary() {
  static OdRxClassDictionary d;
  return d;
}

// The two root descriptors are created by odInitialize.
void odRxInitRoot() {
  // OdRxObject comes first because its descriptor is the parent handed to OdRxClass.
  OdRxObject::g_pDesc = newOdRxClass(L"OdRxObject", nullptr);
  g_rxClassDesc = newOdRxClass(L"OdRxClass", OdRxObject::g_pDesc);
}

void odRxUninitRoot() {
  odrxUnregisterClass(L"OdRxClass");
  odrxUnregisterClass(L"OdRxObject");
  // Cleared so that desc() returns null instead of a descriptor that may have been freed.
  OdRxObject::g_pDesc = nullptr;
  g_rxClassDesc = nullptr;
}
