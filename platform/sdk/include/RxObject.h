#pragma once
// Reference-counted objects, smart pointers and the run-time class system.
#include <atomic>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "OdArray.h"
#include "OdError.h"
#include "OdString.h"

class OdRxClass;

class OD_SDK_API OdRxObject {
 public:
  OdRxObject() = default;
  OdRxObject(const OdRxObject&) = delete;
  OdRxObject& operator=(const OdRxObject&) = delete;
  virtual ~OdRxObject() = default;

  // Answers this object (with a reference added) when it is of pClass, else null.
  virtual OdRxObject* queryX(const OdRxClass* pClass) const;
  // Like queryX, then the protocol extension of the object's class under pClass.
  virtual OdRxObject* x(const OdRxClass* pClass) const;
  virtual OdRxClass* isA() const;
  virtual void addRef() = 0;
  virtual void release() = 0;
  virtual long numRefs() const { return 1; }

  bool isKindOf(const OdRxClass* pClass) const;

  static OdRxClass* desc();
  static OdRxClass* g_pDesc;
};

enum OdRxObjMod { kOdRxObjAttach };

template <class T>
class OdSmartPtr {
 public:
  OdSmartPtr() = default;
  OdSmartPtr(std::nullptr_t) {}
  // Takes ownership of a reference the caller already holds.
  OdSmartPtr(T* p, OdRxObjMod) : m_p(p) {}
  OdSmartPtr(T* p) : m_p(p) {
    if (m_p) m_p->addRef();
  }
  // Casting construction: raises OdError_NotThatKindOfClass when the object is of another class.
  explicit OdSmartPtr(const OdRxObject* p) { assign(p); }
  template <class U>
  OdSmartPtr(const OdSmartPtr<U>& o) {
    assign(o.get());
  }
  OdSmartPtr(const OdSmartPtr& o) : m_p(o.m_p) {
    if (m_p) m_p->addRef();
  }
  OdSmartPtr(OdSmartPtr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
  ~OdSmartPtr() { release(); }

  OdSmartPtr& operator=(const OdSmartPtr& o) {
    // Read o first: o may be this pointer, or be owned by the object released here.
    T* p = o.m_p;
    if (p) p->addRef();
    release();
    m_p = p;
    return *this;
  }
  OdSmartPtr& operator=(OdSmartPtr&& o) noexcept {
    if (this != &o) {
      T* p = o.m_p;
      o.m_p = nullptr;
      release();
      m_p = p;
    }
    return *this;
  }
  OdSmartPtr& operator=(std::nullptr_t) {
    release();
    return *this;
  }

  void release() {
    if (m_p) {
      T* p = m_p;
      m_p = nullptr;
      p->release();
    }
  }
  // Hands the reference over to the caller.
  T* detach() {
    T* p = m_p;
    m_p = nullptr;
    return p;
  }
  T* get() const { return m_p; }
  T* operator->() const {
    if (!m_p) throw OdError(eNullPtr);
    return m_p;
  }
  T& operator*() const { return *operator->(); }
  bool isNull() const { return m_p == nullptr; }
  explicit operator bool() const { return m_p != nullptr; }
  friend bool operator==(const OdSmartPtr& a, const OdSmartPtr& b) { return a.m_p == b.m_p; }
  friend bool operator!=(const OdSmartPtr& a, const OdSmartPtr& b) { return a.m_p != b.m_p; }

 private:
  void assign(const OdRxObject* p) {
    if (!p) return;
    OdRxObject* q = p->queryX(T::desc());
    if (!q) throw OdError_NotThatKindOfClass();
    m_p = static_cast<T*>(q);
  }
  T* m_p = nullptr;
};

using OdRxObjectPtr = OdSmartPtr<OdRxObject>;

// Heap object with its own reference count; created with count 1.
template <class T>
class OdRxObjectImpl : public T {
 public:
  template <class... A>
  explicit OdRxObjectImpl(A&&... a) : T(std::forward<A>(a)...) {}
  void addRef() override { ++m_nRefs; }
  void release() override {
    if (--m_nRefs == 0) delete this;
  }
  long numRefs() const override { return m_nRefs; }

  template <class... A>
  static OdSmartPtr<T> createObject(A&&... a) {
    return OdSmartPtr<T>(new OdRxObjectImpl<T>(std::forward<A>(a)...), kOdRxObjAttach);
  }

 private:
  std::atomic<long> m_nRefs{1};
};

// An object whose lifetime is its owner's: reference counting does nothing.
template <class T>
class OdStaticRxObject : public T {
 public:
  void addRef() override {}
  void release() override {}
  long numRefs() const override { return 1; }
};

typedef OdRxObjectPtr (*OdPseudoConstructorType)();
typedef void (*AppNameChangeFuncPtr)(const OdRxClass* classObj, OdString& newAppName, int saveVer);

// A class descriptor: name, parent, constructor and the protocol extensions attached under key classes.
class OD_SDK_API OdRxClass : public OdRxObject {
 public:
  OdRxClass(const OdString& name, OdRxClass* parent, OdPseudoConstructorType ctor, int dwgVer, int maintVer,
            int proxyFlags, const OdString& dxfName, const OdString& appName, AppNameChangeFuncPtr cb);
  ~OdRxClass() override;

  const OdString& name() const { return m_name; }
  OdRxClass* myParent() const { return m_parent; }
  OdPseudoConstructorType constructor() const { return m_ctor; }
  OdRxObjectPtr create() const;
  const OdString& dxfName() const { return m_dxfName; }
  const OdString& appName() const { return m_appName; }
  int proxyFlags() const { return m_proxyFlags; }
  AppNameChangeFuncPtr appNameCallbackPtr() const { return m_cb; }

  // This class is pClass or derived from it.
  bool isDerivedFrom(const OdRxClass* pClass) const;

  // Attaches pProtocolObject under pProtocolClass; answers the extension it replaced.
  OdRxObjectPtr addX(OdRxClass* pProtocolClass, OdRxObject* pProtocolObject);
  // Removes the extension under pProtocolClass; answers it.
  OdRxObjectPtr delX(OdRxClass* pProtocolClass);
  // The extension under pProtocolClass, looked up along the class tree.
  OdRxObjectPtr getX(const OdRxClass* pProtocolClass) const;

  void addRef() override { ++m_nRefs; }
  void release() override {
    if (--m_nRefs == 0) delete this;
  }
  long numRefs() const override { return m_nRefs; }
  OdRxClass* isA() const override { return desc(); }
  static OdRxClass* desc();

 private:
  OdString m_name;
  OdRxClass* m_parent;  // holds a reference, so a parent outlives its registered children
  OdPseudoConstructorType m_ctor;
  int m_proxyFlags;  // the class versions are not kept: nothing reads them
  OdString m_dxfName, m_appName;
  AppNameChangeFuncPtr m_cb;
  std::vector<std::pair<OdRxClass*, OdRxObject*>> m_x;  // key class, extension (a reference held)
  std::atomic<long> m_nRefs{1};
};

// Registration: raises OdError(eAlreadyInitialized) when the name is taken.
OD_SDK_API OdRxClass* newOdRxClass(const OdString& name, OdRxClass* parent, OdPseudoConstructorType ctor = nullptr,
                                   int dwgVer = 0, int maintVer = 0, int proxyFlags = 0,
                                   const OdString& dxfName = OdString(), const OdString& appName = OdString(),
                                   AppNameChangeFuncPtr cb = nullptr);
// Unregistration by name: raises OdError(eNotInitializedYet) when the name is not registered.
OD_SDK_API void deleteOdRxClass(OdRxClass* pClass);
OD_SDK_API void odrxUnregisterClass(const OdString& name);

// The class dictionary by name.
class OD_SDK_API OdRxClassDictionary {
 public:
  OdRxClass* getAt(const OdString& name) const;
  bool has(const OdString& name) const { return getAt(name) != nullptr; }
  std::vector<OdString> names() const;
};
OD_SDK_API OdRxClassDictionary& odrxClassDictionary();

// Recording of registry operations and SDK calls, for the host's tests.
OD_SDK_API void odTrace(const std::string& line);
OD_SDK_API void odTraceEnable(bool on);
OD_SDK_API bool odTraceEnabled();
OD_SDK_API std::vector<std::string>& odTraceLog();

// Declares the run-time class members of a class.
#define OD_RX_DECLARE_MEMBERS(Class)                                  \
 public:                                                              \
  static OdRxClass* g_pDesc;                                          \
  static OdRxClass* desc() {                                          \
    return g_pDesc;                                                   \
  }                                                                   \
  OdRxClass* isA() const override {                                   \
    return g_pDesc;                                                   \
  }                                                                   \
  OdRxObject* queryX(const OdRxClass* pClass) const override;         \
  static OdSmartPtr<Class> cast(const OdRxObject* p) {                \
    if (!p) return OdSmartPtr<Class>();                               \
    OdRxObject* q = p->queryX(desc());                                \
    return OdSmartPtr<Class>(static_cast<Class*>(q), kOdRxObjAttach); \
  }                                                                   \
  static void rxInit();                                               \
  static void rxInit(AppNameChangeFuncPtr cb);                        \
  static void rxUninit();                                             \
  static OdRxObjectPtr pseudoConstructor();

#define OD_RX_DEFINE_QUERYX(Class, Parent)                   \
  OdRxObject* Class::queryX(const OdRxClass* pClass) const { \
    if (pClass && pClass == g_pDesc) {                       \
      const_cast<Class*>(this)->addRef();                    \
      return const_cast<Class*>(this);                       \
    }                                                        \
    return Parent::queryX(pClass);                           \
  }

#define OD_RX_DEFINE_INIT(Class, Parent, Name, Ctor)                                                   \
  OdRxClass* Class::g_pDesc = nullptr;                                                                 \
  void Class::rxInit() {                                                                               \
    rxInit(nullptr);                                                                                   \
  }                                                                                                    \
  void Class::rxInit(AppNameChangeFuncPtr cb) {                                                        \
    g_pDesc = newOdRxClass(OdString(Name), Parent::desc(), Ctor, 0, 0, 0, OdString(), OdString(), cb); \
  }                                                                                                    \
  void Class::rxUninit() {                                                                             \
    OdRxClass* d = g_pDesc;                                                                            \
    g_pDesc = nullptr;                                                                                 \
    if (d)                                                                                             \
      deleteOdRxClass(d);                                                                              \
    else                                                                                               \
      odrxUnregisterClass(OdString(Name));                                                             \
  }

// A class with a constructor that makes a heap instance with reference count 1.
#define OD_RX_DEFINE_MEMBERS(Class, Parent, Name)                                                \
  OD_RX_DEFINE_QUERYX(Class, Parent)                                                             \
  OdRxObjectPtr Class::pseudoConstructor() {                                                     \
    return OdRxObjectPtr(static_cast<OdRxObject*>(new OdRxObjectImpl<Class>()), kOdRxObjAttach); \
  }                                                                                              \
  OD_RX_DEFINE_INIT(Class, Parent, Name, &Class::pseudoConstructor)

// A class registered without a constructor.
#define OD_RX_DEFINE_MEMBERS_NOCTOR(Class, Parent, Name) \
  OD_RX_DEFINE_QUERYX(Class, Parent)                     \
  OdRxObjectPtr Class::pseudoConstructor() {             \
    return OdRxObjectPtr();                              \
  }                                                      \
  OD_RX_DEFINE_INIT(Class, Parent, Name, nullptr)
