#include "DbDictionary.h"

OD_DB_DEFINE_MEMBERS(OdDbDictionary, OdDbObject)

OdDbObjectId OdDbDictionary::getAt(const OdString& name) const {
  const auto found = m_positions.find(name.str());
  return found == m_positions.end() ? OdDbObjectId() : m_entries[found->second].second;
}

OdDbObjectPtr OdDbDictionary::getAt(const OdString& name, OdDb::OpenMode mode) const {
  return getAt(name).openObject(mode);
}

OdDbObjectId OdDbDictionary::setAt(const OdString& name, const OdDbObjectId& id) {
  const auto [found, fresh] = m_positions.try_emplace(name.str(), m_entries.size());
  if (fresh)
    m_entries.append({name, id});
  else
    m_entries[found->second].second = id;
  return id;
}

OdResult OdDbDictionary::remove(const OdString& name) {
  const auto found = m_positions.find(name.str());
  if (found == m_positions.end()) return eKeyNotFound;
  const unsigned at = found->second;
  m_positions.erase(found);
  m_entries.removeAt(at);
  for (unsigned i = at; i < m_entries.size(); ++i) m_positions[m_entries[i].first.str()] = i;
  return eOk;
}
