#pragma once
// What the host's dynamic-block view knows of a reference's parameters: one property per parameter value, in the
// view's order.
#include "ResBuf.h"

// A parameter of a dynamic block; flip parameters are of their own class. Made through OdRxObjectImpl.
class OD_SDK_API OdDbBlockParameter : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(OdDbBlockParameter);
};
using OdDbBlockParameterPtr = OdSmartPtr<OdDbBlockParameter>;

class OD_SDK_API OdDbBlockFlipParameter : public OdDbBlockParameter {
  OD_RX_DECLARE_MEMBERS(OdDbBlockFlipParameter);
};

class OD_SDK_API OdDbDynBlockReferenceProperty : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(OdDbDynBlockReferenceProperty);

 public:
  static OdSmartPtr<OdDbDynBlockReferenceProperty> createObject();

  OdString propertyName() const { return m_name; }
  OdString description() const { return m_description; }
  bool show() const { return m_shown; }
  bool readOnly() const { return m_readOnly; }
  // 0 none, 1 angular, 2 distance, 3 area.
  int unitsType() const { return m_unitsType; }
  // Null when the property holds no value.
  OdResBufPtr value() const { return m_value; }
  // Empty when any value is allowed.
  const OdArray<OdResBufPtr>& getAllowedValues() const { return m_allowed; }
  // Null for a property of no parameter.
  OdDbBlockParameterPtr blockParameter() const { return m_parameter; }
  // Takes a copy of the item; false, with nothing changed, when the view refuses it.
  bool setValue(const OdResBuf& item);

  // The host's set-up of the view.
  void setPropertyName(const OdString& s) { m_name = s; }
  void setDescription(const OdString& s) { m_description = s; }
  void setShow(bool on) { m_shown = on; }
  void setReadOnly(bool on) { m_readOnly = on; }
  void setUnitsType(int t) { m_unitsType = t; }
  void setCurrentValue(const OdResBufPtr& v) { m_value = v; }
  void setAllowedValues(const OdArray<OdResBufPtr>& values) { m_allowed = values; }
  void setBlockParameter(const OdDbBlockParameterPtr& p) { m_parameter = p; }
  // Every set is refused.
  void setSetFails(bool on) { m_setFails = on; }
  bool setFails() const { return m_setFails; }

 private:
  OdString m_name, m_description;
  bool m_shown = true, m_readOnly = false, m_setFails = false;
  int m_unitsType = 0;
  OdResBufPtr m_value;
  OdArray<OdResBufPtr> m_allowed;
  OdDbBlockParameterPtr m_parameter;
};
using OdDbDynBlockReferencePropertyPtr = OdSmartPtr<OdDbDynBlockReferenceProperty>;
