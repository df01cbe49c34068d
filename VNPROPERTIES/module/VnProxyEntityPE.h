#pragma once
// A proxy entity shows the "General" rows only; its printer the header only.
#include "DbProxyEntity.h"
#include "module/VnEntityPE.h"

class CVnProxyEntityPE : public VnPropertyPE<CVnProxyEntityPE, CVnEntityPE, OdDbProxyEntity> {
  OD_RX_DECLARE_MEMBERS(CVnProxyEntityPE);

 public:
  static constexpr const char* kClassKey = "ProxyEntity";
};

class CVnProxyEntityInfo : public CVnPrintObjectInfoPE {};
