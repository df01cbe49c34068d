#include "DbDictionary.h"

OD_DB_DEFINE_MEMBERS(OdDbDictionary, OdDbObject)

OdDbObjectId OdDbDictionary::getAt(const OdString& name) const {
  for (const auto& e : m_entries)
    if (e.first == name) return e.second;
  return OdDbObjectId();
}

OdDbObjectPtr OdDbDictionary::getAt(const OdString& name, OdDb::OpenMode mode) const {
  return getAt(name).openObject(mode);
}

OdDbObjectId OdDbDictionary::setAt(const OdString& name, const OdDbObjectId& id) {
  for (auto& e : m_entries)
    if (e.first == name) {
      e.second = id;
      return id;
    }
  m_entries.append({name, id});
  return id;
}

OdResult OdDbDictionary::remove(const OdString& name) {
  for (unsigned i = 0; i < m_entries.size(); ++i)
    if (m_entries[i].first == name) {
      m_entries.removeAt(i);
      return eOk;
    }
  return eKeyNotFound;
}
