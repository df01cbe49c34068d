#include "module/VnLinetypeScaleLock.h"

#include "module/VnEntityPE.h"

bool vnInstallLinetypeScaleTest(CVnPropertiesContainer* container, VnLinetypeScaleChain& chain,
                                VnIsReadOnlyMethod test) {
  if (chain.installed) return true;
  // The entity class's own description, found by address: a row of another class under the same name is not it.
  CVnPropertyDescriptionImpl* d =
      vnStaticRow(container, CVnEntityPE::s_Names, CVnEntityPE::rows(), "LineScale", "General");
  if (!d) return false;
  chain.replaced = d->GetIsReadOnlyMethod();
  d->PutIsReadOnlyMethod(test);
  chain.installed = true;
  return true;
}

bool vnLinetypeScaleBefore(const VnLinetypeScaleChain& chain, OdDbObject* object, CVnPropertyDescription* desc) {
  return chain.replaced ? chain.replaced(object, desc) : false;
}
