/*
 * Keeps an ordered list of entity ids under a name, with a description and a selectable flag;
 * readers get copies of the list.
 */
#pragma once
// Groups.
#include "DbObject.h"

// A named set of entities, in order.
class OD_SDK_API OdDbGroup : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbGroup);

 public:
  static OdSmartPtr<OdDbGroup> createObject() { return odCreateObject<OdDbGroup>(); }
  OdString name() const { return m_name; }
  void setName(const OdString& s);
  OdString description() const { return m_description; }
  void setDescription(const OdString& s);
  bool isSelectable() const { return m_selectable; }
  void setSelectable(bool on);
  // The member ids in the group's order.
  void allEntityIds(OdDbObjectIdArray& ids) const { ids = m_ids; }
  // The array is a copy, so editing it leaves the group as it was until the result goes back
  // through setEntityIds.
  OdDbObjectIdArray allEntityIds() const { return m_ids; }
  void append(const OdDbObjectId& id);
  void setEntityIds(const OdDbObjectIdArray& ids);
  unsigned int numEntities() const { return m_ids.size(); }

 private:
  OdString m_name, m_description;
  bool m_selectable = true;
  OdDbObjectIdArray m_ids = odSubObjectList();
};
using OdDbGroupPtr = OdSmartPtr<OdDbGroup>;
