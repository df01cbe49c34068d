#pragma once
// Dimensions: the base every kind derives from, and the kinds built so far.
#include "DbDimStyleTableRecord.h"
#include "DbEntity.h"

class OD_SDK_API OdDbDimension : public OdDbDimStyledEntity<OdDbEntity> {
  OD_RX_DECLARE_MEMBERS(OdDbDimension);

 public:
  static OdSmartPtr<OdDbDimension> createObject() { return odCreateObject<OdDbDimension>(); }
  // A dimension that is a dynamic constraint of a parametric drawing.
  bool isConstraintDynamic() const { return m_constraintDynamic; }
  void setConstraintDynamic(bool on);

  // The text's middle point (world).
  OdGePoint3d textPosition() const { return m_textPosition; }
  void setTextPosition(const OdGePoint3d& p);
  // The text as given: empty shows the measurement, "<>" stands for it within other text.
  OdString dimensionText() const { return m_text; }
  void setDimensionText(const OdString& s);
  double textRotation() const { return m_textRotation; }
  void setTextRotation(double r);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

 private:
  bool m_constraintDynamic = false;
  OdGePoint3d m_textPosition;
  OdString m_text;
  double m_textRotation = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDbDimensionPtr = OdSmartPtr<OdDbDimension>;

// A linear dimension measured along the line between its two extension-line points.
class OD_SDK_API OdDbAlignedDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDbAlignedDimension);

 public:
  static OdSmartPtr<OdDbAlignedDimension> createObject() { return odCreateObject<OdDbAlignedDimension>(); }
  OdGePoint3d xLine1Point() const { return m_xLine1; }
  void setXLine1Point(const OdGePoint3d& p);
  OdGePoint3d xLine2Point() const { return m_xLine2; }
  void setXLine2Point(const OdGePoint3d& p);
  OdGePoint3d dimLinePoint() const { return m_dimLine; }
  void setDimLinePoint(const OdGePoint3d& p);
  // The extension lines' angle from the perpendicular.
  double oblique() const { return m_oblique; }
  void setOblique(double a);

 private:
  OdGePoint3d m_xLine1, m_xLine2, m_dimLine;
  double m_oblique = 0.0;
};
using OdDbAlignedDimensionPtr = OdSmartPtr<OdDbAlignedDimension>;

// A linear dimension measured along a given direction.
class OD_SDK_API OdDbRotatedDimension : public OdDbDimension {
  OD_RX_DECLARE_MEMBERS(OdDbRotatedDimension);

 public:
  static OdSmartPtr<OdDbRotatedDimension> createObject() { return odCreateObject<OdDbRotatedDimension>(); }
  OdGePoint3d xLine1Point() const { return m_xLine1; }
  void setXLine1Point(const OdGePoint3d& p);
  OdGePoint3d xLine2Point() const { return m_xLine2; }
  void setXLine2Point(const OdGePoint3d& p);
  OdGePoint3d dimLinePoint() const { return m_dimLine; }
  void setDimLinePoint(const OdGePoint3d& p);
  double oblique() const { return m_oblique; }
  void setOblique(double a);
  // The measuring direction's angle.
  double rotation() const { return m_rotation; }
  void setRotation(double r);

 private:
  OdGePoint3d m_xLine1, m_xLine2, m_dimLine;
  double m_oblique = 0.0, m_rotation = 0.0;
};
using OdDbRotatedDimensionPtr = OdSmartPtr<OdDbRotatedDimension>;
