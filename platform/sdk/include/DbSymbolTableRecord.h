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
  // The drawing's defaults for what the record leaves unset, taken as it joins db's table and again when the
  // drawing makes its default records (a file's records join before those exist).
  virtual void setDatabaseDefaults(OdDbDatabase* db) { (void)db; }

 private:
  OdString m_name;
  bool m_dependent = false;
};
using OdDbSymbolTableRecordPtr = OdSmartPtr<OdDbSymbolTableRecord>;
