#pragma once
// A proxy entity shows the "General" rows only; its printer the header only.
#include "DbProxyEntity.h"
#include "VnEntityPE.h"

class CVnProxyEntityPE : public VnPropertyPE<CVnProxyEntityPE, CVnEntityPE, OdDbProxyEntity> {
  OD_RX_DECLARE_MEMBERS(CVnProxyEntityPE);

 public:
  static constexpr const char* kClassKey = "ProxyEntity";
  static constexpr bool kHasDynamic = false;
  static VnDescriptionArray s_Names;
  static VnRowTable rows() { return VnRowTable{nullptr, 0}; }
};

class CVnProxyEntityInfo : public CVnPrintObjectInfoPE {
 public:
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
};
