#pragma once
// Symbol tables: records by name.
#include <string>
#include <unordered_map>
#include <vector>

#include "DbSymbolTableRecord.h"

class OdDbSymbolTableIterator;
using OdDbSymbolTableIteratorPtr = OdSmartPtr<OdDbSymbolTableIterator>;

class OD_SDK_API OdDbSymbolTable : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbSymbolTable);

 public:
  // Case-insensitive lookup by name.
  OdDbObjectId getAt(const OdString& name) const;
  OdDbObjectPtr getAt(const OdString& name, OdDb::OpenMode mode) const;
  bool has(const OdString& name) const { return !getAt(name).isNull(); }
  // Adds a record of the table's class to the table's database.
  OdDbObjectId add(OdDbSymbolTableRecord* record, const OdDbHandle& handle = OdDbHandle());
  OdDbObjectIdArray recordIds() const;
  // Walks the records in table order, erased ones left out unless asked for.
  OdDbSymbolTableIteratorPtr newIterator(bool atBeginning = true, bool skipErased = true) const;
  // The record class this table holds.
  virtual OdRxClass* recordClass() const = 0;

 private:
  friend class OdDbSymbolTableRecord;
  static constexpr unsigned kNone = ~0u;
  // The first record not erased whose folded name is key.
  OdDbObjectId find(const std::wstring& key) const;
  // A record of this table now has the name it has, no longer oldName.
  void recordRenamed(const OdDbSymbolTableRecord& record, const OdString& oldName);
  void link(unsigned at, const std::wstring& key);
  void unlink(unsigned at, const std::wstring& key);

  OdDbObjectIdArray m_ids;
  // Every record's position by its name folded as getAt compares names: the first of each folded name in table
  // order, and after each the next of the same folded name (several when erased records keep their name, or a
  // rename made two alike). Erased records stay: getAt passes over them as it walks.
  std::unordered_map<std::wstring, unsigned> m_first;
  std::vector<unsigned> m_next;
};
using OdDbSymbolTablePtr = OdSmartPtr<OdDbSymbolTable>;

class OD_SDK_API OdDbSymbolTableIterator : public OdRxObject {
 public:
  OdDbSymbolTableIterator(const OdDbObjectIdArray& ids, bool skipErased) : m_ids(ids), m_skipErased(skipErased) {}
  void start(bool atBeginning = true);
  bool done() const { return m_at >= m_ids.size(); }
  void step();
  OdDbObjectId getRecordId() const { return done() ? OdDbObjectId() : m_ids[m_at]; }
  OdDbSymbolTableRecordPtr getRecord(OdDb::OpenMode mode = OdDb::kForRead) const;

 private:
  void skip();
  OdDbObjectIdArray m_ids;
  bool m_skipErased;
  unsigned m_at = 0;
};

// A table class that holds records of one class.
#define OD_DB_DECLARE_TABLE(Table, Record)          \
  class OD_SDK_API Table : public OdDbSymbolTable { \
    OD_RX_DECLARE_MEMBERS(Table);                   \
                                                    \
   public:                                          \
    OdRxClass* recordClass() const override;        \
  };                                                \
  using Table##Ptr = OdSmartPtr<Table>;

// The definitions that go with OD_DB_DECLARE_TABLE, in the table's source.
#define OD_DB_DEFINE_TABLE(Table, Record)      \
  OD_DB_DEFINE_MEMBERS(Table, OdDbSymbolTable) \
  OdRxClass* Table::recordClass() const {      \
    return Record::desc();                     \
  }
