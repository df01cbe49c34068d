#pragma once
// Block references: a block definition placed at a point, scaled and turned in the plane of its normal, with
// the attributes it owns.
#include "DbAttribute.h"
#include "DbDynBlockReference.h"
#include "DbEntity.h"
#include "DbObjectIterator.h"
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
  // Position, normal, turn and scale follow the transform; the attributes are not moved with it.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

  // Adds the attribute to the reference's database, owned by the reference, with the database's defaults, and
  // answers its id. Raises
  // OdError(eNullObjectId) while the reference is outside a database.
  OdDbObjectId appendAttribute(OdDbAttribute* attribute, const OdDbHandle& handle = OdDbHandle());
  // From the first attribute, erased ones passed over.
  OdDbObjectIteratorPtr attributeIterator() const;
  // One of the reference's own attributes, opened; null for another id, an erased attribute (unless asked) or one
  // that does not open in that mode.
  OdDbAttributePtr openAttribute(const OdDbObjectId& id, OdDb::OpenMode mode, bool openErased = false) const;
  // Every attribute id in order, erased ones included.
  const OdDbObjectIdArray& attributeIds() const { return m_attributes; }

  // What the host's dynamic-block view knows of the reference (the stand-in keeps it here): its properties, and the
  // dynamic block definition behind it, the reference's own block record when it names no other.
  const OdArray<OdDbDynBlockReferencePropertyPtr>& dynBlockProperties() const { return m_dynProperties; }
  void setDynBlockProperties(const OdArray<OdDbDynBlockReferencePropertyPtr>& properties);
  OdDbObjectId dynamicBlockTableRecord() const { return m_dynBlock.isNull() ? m_block : m_dynBlock; }
  // The null id: the reference's own block record.
  void setDynamicBlockTableRecord(const OdDbObjectId& id);

 private:
  OdDbObjectId m_block;
  OdGePoint3d m_position;
  OdGeVector3d m_normal{0, 0, 1};
  OdGeScale3d m_scale{1.0};
  double m_rotation = 0.0;
  OdDbObjectIdArray m_attributes;
  OdArray<OdDbDynBlockReferencePropertyPtr> m_dynProperties;
  OdDbObjectId m_dynBlock;
};
using OdDbBlockReferencePtr = OdSmartPtr<OdDbBlockReference>;

// A block reference repeated in rows and columns.
class OD_SDK_API OdDbMInsertBlock : public OdDbBlockReference {
  OD_RX_DECLARE_MEMBERS(OdDbMInsertBlock);

 public:
  static OdSmartPtr<OdDbMInsertBlock> createObject() { return odCreateObject<OdDbMInsertBlock>(); }
  int columns() const { return m_columns; }
  // 0 to 65535; another count raises OdError(eInvalidInput).
  void setColumns(int n);
  int rows() const { return m_rows; }
  void setRows(int n);
  double columnSpacing() const { return m_columnSpacing; }
  void setColumnSpacing(double d);
  double rowSpacing() const { return m_rowSpacing; }
  void setRowSpacing(double d);

 private:
  int m_columns = 1, m_rows = 1;
  double m_columnSpacing = 0.0, m_rowSpacing = 0.0;
};
using OdDbMInsertBlockPtr = OdSmartPtr<OdDbMInsertBlock>;
