#pragma once
// Shapes: one symbol of a shape font, placed in world coordinates.
#include "DbEntity.h"

class OD_SDK_API OdDbShape : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbShape);

 public:
  static OdSmartPtr<OdDbShape> createObject() { return odCreateObject<OdDbShape>(); }
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  OdString name() const { return m_name; }
  void setName(const OdString& name);
  double size() const { return m_size; }
  void setSize(double size);
  // Radians, as stored.
  double rotation() const { return m_rotation; }
  void setRotation(double angle);
  double widthFactor() const { return m_widthFactor; }
  void setWidthFactor(double factor);
  double oblique() const { return m_oblique; }
  void setOblique(double angle);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  // The text style of the shape file; null until one is set.
  OdDbObjectId styleId() const { return m_style; }
  void setStyleId(const OdDbObjectId& id);

 private:
  OdGePoint3d m_position;
  OdString m_name;
  double m_size = 1.0, m_rotation = 0.0, m_widthFactor = 1.0, m_oblique = 0.0, m_thickness = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
  OdDbObjectId m_style;
};
using OdDbShapePtr = OdSmartPtr<OdDbShape>;
