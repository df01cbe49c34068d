#pragma once
// Proxy entities.
#include "DbEntity.h"

// An entity of an application that is not loaded.
class OD_SDK_API OdDbProxyEntity : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbProxyEntity);

 public:
  static OdSmartPtr<OdDbProxyEntity> createObject() { return odCreateObject<OdDbProxyEntity>(); }
  OdString originalClassName() const { return m_originalClassName; }
  void setOriginalClassName(const OdString& s) { m_originalClassName = s; }

 private:
  OdString m_originalClassName;
};
using OdDbProxyEntityPtr = OdSmartPtr<OdDbProxyEntity>;
