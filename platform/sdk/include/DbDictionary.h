#pragma once
// Dictionaries: object ids by name.
#include <string>
#include <unordered_map>

#include "DbObject.h"

class OD_SDK_API OdDbDictionary : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbDictionary);

 public:
  static OdSmartPtr<OdDbDictionary> createObject() { return odCreateObject<OdDbDictionary>(); }
  OdDbObjectId getAt(const OdString& name) const;
  OdDbObjectPtr getAt(const OdString& name, OdDb::OpenMode mode) const;
  bool has(const OdString& name) const { return !getAt(name).isNull(); }
  OdDbObjectId setAt(const OdString& name, const OdDbObjectId& id);
  OdResult remove(const OdString& name);
  unsigned int numEntries() const { return m_entries.size(); }
  OdString nameAt(unsigned int i) const { return m_entries[i].first; }
  OdDbObjectId idAt(unsigned int i) const { return m_entries[i].second; }
  // The first name the id is kept under; empty when it is kept under none.
  OdString nameAt(const OdDbObjectId& id) const;

 private:
  // Names are exact, as written: the entries in the order they were set, and each name's position among them.
  OdArray<std::pair<OdString, OdDbObjectId>> m_entries;
  std::unordered_map<std::wstring, unsigned> m_positions;
  // Each id's first position, made again when an entry is replaced or removed.
  mutable std::unordered_map<const OdDbStub*, unsigned> m_idPositions;
  mutable bool m_idPositionsStale = false;
};
using OdDbDictionaryPtr = OdSmartPtr<OdDbDictionary>;
