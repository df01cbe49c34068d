/*
 * Stores a group's name, description, selectable flag and member ids. append adds one id after
 * refusing null and does not look for repeats, whereas setEntityIds replaces the whole list.
 */
#include "DbGroup.h"

OD_DB_DEFINE_MEMBERS(OdDbGroup, OdDbObject)

void OdDbGroup::setName(const OdString& s) {
  writeValue("setName", m_name, s);
}
void OdDbGroup::setDescription(const OdString& s) {
  writeValue("setDescription", m_description, s);
}
void OdDbGroup::setSelectable(bool on) {
  writeValue("setSelectable", m_selectable, on);
}

void OdDbGroup::append(const OdDbObjectId& id) {
  assertWriteEnabled();
  if (id.isNull()) throw OdError(eNullObjectId);
  traceCall("append");
  m_ids.append(id);
}

void OdDbGroup::setEntityIds(const OdDbObjectIdArray& ids) {
  writeValue("setEntityIds", m_ids, ids);
}
