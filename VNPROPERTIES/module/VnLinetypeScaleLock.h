#pragma once
// The linetype scale of some classes cannot be edited in the palette (a table, a block reference keep theirs).
// Every entity lists the same one "LineScale" description of CVnEntityPE, so such a class puts its own read-only
// test on that description. The tests form a chain: each answers for the objects of its class and hands every
// other object to the test it replaced; the last installed is asked first.
//
// A class calls, from its GetPropertyNames once CVnEntityPE's rows were added to the container:
//
//   VnLinetypeScaleLock<OdDbTable>::install(container);         // read-only for tables and derived classes
//
// or, with a test of its own, keeps its own VnLinetypeScaleChain and calls vnInstallLinetypeScaleTest; the test
// asks vnLinetypeScaleBefore(chain, object, description) for the objects that are not its own.
#include "module/VnPropertyPE.h"

// The state of one class's link in the chain.
struct VnLinetypeScaleChain {
  VnIsReadOnlyMethod replaced = nullptr;  // the test that was on the row before this class's
  bool installed = false;
};

// Installs the test on the shared "LineScale" row when the container holds it and the chain has not installed it
// yet: a request without the "General" rows leaves it for a later one. Answers whether it is installed.
bool vnInstallLinetypeScaleTest(CVnPropertiesContainer* container, VnLinetypeScaleChain& chain,
                                VnIsReadOnlyMethod test);
// What the replaced test answers for the object: writable when there was none.
bool vnLinetypeScaleBefore(const VnLinetypeScaleChain& chain, OdDbObject* object, CVnPropertyDescription* desc);

// The usual link: read-only for a T or an object of a class derived from it.
template <class T>
class VnLinetypeScaleLock {
 public:
  static bool install(CVnPropertiesContainer* container) {
    return vnInstallLinetypeScaleTest(container, s_chain, isReadOnly);
  }
  static bool isReadOnly(OdDbObject* object, CVnPropertyDescription* desc) {
    if (object && object->isKindOf(T::desc())) return true;
    return vnLinetypeScaleBefore(s_chain, object, desc);
  }

 private:
  static inline VnLinetypeScaleChain s_chain;
};
