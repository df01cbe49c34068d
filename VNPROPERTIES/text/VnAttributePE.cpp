#include "VnAttributePE.h"

OD_RX_DEFINE_MEMBERS(CVnAttributePE, CVnEntityPE, "CVnAttributePE")

VnDescriptionArray CVnAttributePE::s_Names;

VnRowTable CVnAttributePE::rows() {
  return VnRowTable{nullptr, 0};
}

void CVnBlockAttributeInfo::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
}
