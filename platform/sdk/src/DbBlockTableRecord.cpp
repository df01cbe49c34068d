#include "DbBlockTableRecord.h"

OD_DB_DEFINE_MEMBERS(OdDbBlockTableRecord, OdDbSymbolTableRecord)

void OdDbBlockTableRecord::setAnonymous(bool on) {
  writeValue("setAnonymous", m_anonymous, on);
}
void OdDbBlockTableRecord::setLayout(bool on) {
  writeValue("setLayout", m_layout, on);
}
void OdDbBlockTableRecord::setFromExternalReference(bool on) {
  writeValue("setFromExternalReference", m_xref, on);
}
void OdDbBlockTableRecord::setDynamicBlockName(const OdString& name) {
  writeValue("setDynamicBlockName", m_dynamicName, name);
}
