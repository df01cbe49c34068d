#pragma once
// Symbol tables and their records.
#include "DbObject.h"

namespace OdDb {
enum LineWeight {
  kLnWt000 = 0, kLnWt005 = 5, kLnWt009 = 9, kLnWt013 = 13, kLnWt015 = 15, kLnWt018 = 18, kLnWt020 = 20,
  kLnWt025 = 25, kLnWt030 = 30, kLnWt035 = 35, kLnWt040 = 40, kLnWt050 = 50, kLnWt053 = 53, kLnWt060 = 60,
  kLnWt070 = 70, kLnWt080 = 80, kLnWt090 = 90, kLnWt100 = 100, kLnWt106 = 106, kLnWt120 = 120, kLnWt140 = 140,
  kLnWt158 = 158, kLnWt200 = 200, kLnWt211 = 211,
  kLnWtByLayer = -1, kLnWtByBlock = -2, kLnWtByLwDefault = -3,
};
// A code the drawing can hold: one of the weights above or the three special codes.
OD_SDK_API bool isValidLineWeight(int code);
}  // namespace OdDb

class OD_SDK_API OdDbSymbolTableRecord : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbSymbolTableRecord);

 public:
  OdString getName() const { return m_name; }
  OdResult setName(const OdString& name);
  // Dependent on an external reference.
  bool isDependent() const { return m_dependent; }
  void setIsDependent(bool on) { m_dependent = on; }

 private:
  OdString m_name;
  bool m_dependent = false;
};
using OdDbSymbolTableRecordPtr = OdSmartPtr<OdDbSymbolTableRecord>;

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
  void addExisting(const OdDbObjectId& id) { m_ids.append(id); }

 private:
  OdDbObjectIdArray m_ids;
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

#define OD_DB_DECLARE_TABLE(Table, Record)                         \
  class OD_SDK_API Table : public OdDbSymbolTable {                \
    OD_RX_DECLARE_MEMBERS(Table);                                  \
                                                                   \
   public:                                                         \
    OdRxClass* recordClass() const override;                       \
  };                                                               \
  using Table##Ptr = OdSmartPtr<Table>;

class OD_SDK_API OdDbLayerTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbLayerTableRecord);

 public:
  static OdSmartPtr<OdDbLayerTableRecord> createObject() { return odCreateObject<OdDbLayerTableRecord>(); }
  OdCmColor color() const { return m_color; }
  void setColor(const OdCmColor& c) { m_color = c; }
  bool isOff() const { return m_off; }
  void setIsOff(bool on) { m_off = on; }
  bool isFrozen() const { return m_frozen; }
  void setIsFrozen(bool on) { m_frozen = on; }
  bool isLocked() const { return m_locked; }
  void setIsLocked(bool on) { m_locked = on; }
  OdDb::LineWeight lineWeight() const { return m_lw; }
  void setLineWeight(OdDb::LineWeight lw) { m_lw = lw; }
  OdDbObjectId linetypeObjectId() const { return m_ltype; }
  void setLinetypeObjectId(const OdDbObjectId& id) { m_ltype = id; }

 private:
  OdCmColor m_color = OdCmColor::fromIndex(7);
  bool m_off = false, m_frozen = false, m_locked = false;
  OdDb::LineWeight m_lw = OdDb::kLnWtByLwDefault;
  OdDbObjectId m_ltype;
};
using OdDbLayerTableRecordPtr = OdSmartPtr<OdDbLayerTableRecord>;

class OD_SDK_API OdDbLinetypeTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbLinetypeTableRecord);

 public:
  static OdSmartPtr<OdDbLinetypeTableRecord> createObject() { return odCreateObject<OdDbLinetypeTableRecord>(); }
  OdString comments() const { return m_comments; }
  void setComments(const OdString& s) { m_comments = s; }
  double patternLength() const { return m_patternLength; }
  void setPatternLength(double d) { m_patternLength = d; }

 private:
  OdString m_comments;
  double m_patternLength = 0.0;
};
using OdDbLinetypeTableRecordPtr = OdSmartPtr<OdDbLinetypeTableRecord>;

class OD_SDK_API OdDbRegAppTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbRegAppTableRecord);

 public:
  static OdSmartPtr<OdDbRegAppTableRecord> createObject() { return odCreateObject<OdDbRegAppTableRecord>(); }
};
using OdDbRegAppTableRecordPtr = OdSmartPtr<OdDbRegAppTableRecord>;

OD_DB_DECLARE_TABLE(OdDbLayerTable, OdDbLayerTableRecord)
OD_DB_DECLARE_TABLE(OdDbLinetypeTable, OdDbLinetypeTableRecord)
OD_DB_DECLARE_TABLE(OdDbRegAppTable, OdDbRegAppTableRecord)
