#pragma once
// Layers.
#include "CmColor.h"
#include "DbSymbolTableRecord.h"
#include "OdaDefs.h"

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
