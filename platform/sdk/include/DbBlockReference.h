#pragma once
// Block references: a block definition placed at a point, scaled and turned in the plane of its normal.
#include "DbEntity.h"
#include "GeScale3d.h"

class OD_SDK_API OdDbBlockReference : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbBlockReference);

 public:
  static OdSmartPtr<OdDbBlockReference> createObject() { return odCreateObject<OdDbBlockReference>(); }

  OdDbObjectId blockTableRecord() const { return m_block; }
  void setBlockTableRecord(const OdDbObjectId& id);
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  OdGeScale3d scaleFactors() const { return m_scale; }
  // Factors of zero are refused, as the SDK does.
  OdResult setScaleFactors(const OdGeScale3d& s);
  double rotation() const { return m_rotation; }
  void setRotation(double angle);
  // Block space to world: scaled, turned about the normal, moved to the position.
  OdGeMatrix3d blockTransform() const;

 private:
  OdDbObjectId m_block;
  OdGePoint3d m_position;
  OdGeVector3d m_normal{0, 0, 1};
  OdGeScale3d m_scale{1.0};
  double m_rotation = 0.0;
};
using OdDbBlockReferencePtr = OdSmartPtr<OdDbBlockReference>;
