#pragma once
// A named record of a symbol table.
#include "DbObject.h"

class OD_SDK_API OdDbSymbolTableRecord : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbSymbolTableRecord);

 public:
  // Shared, not copied: the walks of a table read every record's name.
  const OdString& getName() const { return m_name; }
  OdResult setName(const OdString& name);
  // Dependent on an external reference.
  bool isDependent() const { return m_dependent; }
  void setIsDependent(bool on) {
    assertWriteEnabled();
    m_dependent = on;
  }

 private:
  OdString m_name;
  bool m_dependent = false;
};
using OdDbSymbolTableRecordPtr = OdSmartPtr<OdDbSymbolTableRecord>;
