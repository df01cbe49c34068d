#include "VnProxyEntityPE.h"

OD_RX_DEFINE_MEMBERS(CVnProxyEntityPE, CVnEntityPE, "CVnProxyEntityPE")

VnDescriptionArray CVnProxyEntityPE::s_Names;

void CVnProxyEntityInfo::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
}
