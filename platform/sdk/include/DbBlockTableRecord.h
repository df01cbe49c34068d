#pragma once
// Block definitions: records of the block table. Arrowheads are blocks too.
#include "DbSymbolTableRecord.h"

class OD_SDK_API OdDbBlockTableRecord : public OdDbSymbolTableRecord {
  OD_RX_DECLARE_MEMBERS(OdDbBlockTableRecord);

 public:
  static OdSmartPtr<OdDbBlockTableRecord> createObject() { return odCreateObject<OdDbBlockTableRecord>(); }

  bool isAnonymous() const { return m_anonymous; }
  void setAnonymous(bool on);
  bool isLayout() const { return m_layout; }
  void setLayout(bool on);
  bool isFromExternalReference() const { return m_xref; }
  void setFromExternalReference(bool on);
  // What the host's dynamic-block view knows of the record: the name it answers for a dynamic block, empty for
  // any other block.
  OdString dynamicBlockName() const { return m_dynamicName; }
  void setDynamicBlockName(const OdString& name);
  // The units the block is drawn in, as the drawing's INSUNITS (0 unitless, 1 inches, 4 millimetres, ...).
  int blockInsertUnits() const { return m_insertUnits; }
  void setBlockInsertUnits(int units);
  // 0: any scaling; 1: references scale uniformly.
  int blockScaling() const { return m_scaling; }
  void setBlockScaling(int scaling);
  // The block references of the drawing that place this block, erased ones left out.
  OdResult getBlockReferenceIds(OdDbObjectIdArray& ids, bool directOnly = true, bool forceValidity = false) const;

 private:
  bool m_anonymous = false, m_layout = false, m_xref = false;
  OdString m_dynamicName;
  int m_insertUnits = 0, m_scaling = 0;
};
using OdDbBlockTableRecordPtr = OdSmartPtr<OdDbBlockTableRecord>;
