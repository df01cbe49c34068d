#include "references/VnWipeoutPE.h"

OD_RX_DEFINE_MEMBERS(CVnWipeoutPE, CVnRasterImagePE, "CVnWipeoutPE")

void CVnWipeoutPE::GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container,
                                    const OdRxClass* objectClass, const OdRxClass* requestedClass, bool flag) {
  VnPropertyPE::GetPropertyNames(object, container, objectClass, requestedClass, flag);
  if (requestedClass && !requestedClass->isDerivedFrom(desc())) return;
  if (!container) return;
  auto* impl = static_cast<CVnPropertiesContainerImpl*>(container);
  impl->RemoveByName(vnTr("property_groups", "Misc"), vnTr("property_types", "Name"));
  impl->RemoveByName(vnTr("property_groups", "Misc"), vnTr("property_types", "Path"));
}
