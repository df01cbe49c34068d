/*
 * Keeps named object ids in an ordered list, with one map from name to list position and a second
 * from id to position. setAt and remove bring the name map up to date at once, while the id map
 * may just be marked stale, and nameAt rebuilds it on the next search.
 */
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
  if (fresh) {
    if (!m_idPositionsStale) m_idPositions.try_emplace(id.stub(), m_entries.size());
    m_entries.append({name, id});
  } else {
    m_entries[found->second].second = id;
    m_idPositionsStale = true;
  }
  return id;
}

OdResult OdDbDictionary::remove(const OdString& name) {
  const auto found = m_positions.find(name.str());
  if (found == m_positions.end()) return eKeyNotFound;
  const unsigned at = found->second;
  m_positions.erase(found);
  m_entries.removeAt(at);
  // Entries behind the removed one move down, so their stored positions must follow: removing
  // position 1 of 4 rewrites positions 1 and 2.
  for (unsigned i = at; i < m_entries.size(); ++i) m_positions[m_entries[i].first.str()] = i;
  m_idPositionsStale = true;
  return eOk;
}

OdString OdDbDictionary::nameAt(const OdDbObjectId& id) const {
  if (m_idPositionsStale) {
    m_idPositions.clear();
    // try_emplace keeps the first position, so an id stored under several names answers with its
    // earliest entry.
    for (unsigned i = 0; i < m_entries.size(); ++i) m_idPositions.try_emplace(m_entries[i].second.stub(), i);
    m_idPositionsStale = false;
  }
  const auto found = m_idPositions.find(id.stub());
  return found == m_idPositions.end() ? OdString() : m_entries[found->second].first;
}
