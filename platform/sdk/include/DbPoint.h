#pragma once
// Points, proxy entities and groups.
#include "DbEntity.h"

class OD_SDK_API OdDbPoint : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbPoint);

 public:
  static OdSmartPtr<OdDbPoint> createObject() { return odCreateObject<OdDbPoint>(); }
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

 private:
  OdGePoint3d m_position;
  double m_thickness = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDbPointPtr = OdSmartPtr<OdDbPoint>;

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
  OdDbObjectIdArray allEntityIds() const { return m_ids; }
  void append(const OdDbObjectId& id);
  void setEntityIds(const OdDbObjectIdArray& ids);
  unsigned int numEntities() const { return m_ids.size(); }

 private:
  OdString m_name, m_description;
  bool m_selectable = true;
  OdDbObjectIdArray m_ids;
};
using OdDbGroupPtr = OdSmartPtr<OdDbGroup>;
