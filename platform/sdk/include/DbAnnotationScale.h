#pragma once
// An annotation scale as an object hands it out: its name and factor.
#include "OdString.h"
#include "RxObject.h"

class OD_SDK_API OdDbAnnotationScale : public OdRxObject {
 public:
  OdDbAnnotationScale(const OdString& name, double scale) : m_name(name), m_scale(scale) {}
  OdResult getName(OdString& name) const {
    name = m_name;
    return eOk;
  }
  OdResult getScale(double& scale) const {
    scale = m_scale;
    return eOk;
  }

 private:
  OdString m_name;
  double m_scale;
};
using OdDbAnnotationScalePtr = OdSmartPtr<OdDbAnnotationScale>;
