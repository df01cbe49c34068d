#pragma once
// Dimensions: the base every kind derives from.
#include "DbDimStyledEntity.h"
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
