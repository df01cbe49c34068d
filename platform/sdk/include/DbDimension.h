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
  // A dimension that is a constraint of a parametric drawing: the constraint owns its text.
  bool isConstraintObject() const { return m_constraintObject; }
  void setConstraintObject(bool on);

  // The text's middle point (world).
  OdGePoint3d textPosition() const { return m_textPosition; }
  void setTextPosition(const OdGePoint3d& p);
  // Whether the text sits at its default place rather than where setTextPosition put it.
  bool isUsingDefaultTextPosition() const { return m_defaultTextPosition; }
  void useSetTextPosition();
  void useDefaultTextPosition();
  // The text as given: empty shows the measurement, "<>" stands for it within other text.
  OdString dimensionText() const { return m_text; }
  void setDimensionText(const OdString& s);
  double textRotation() const { return m_textRotation; }
  void setTextRotation(double r);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  // The measured value, computed from the defining points as each kind measures (a distance, or radians for
  // angles); 0 for a dimension of no kind.
  virtual double getMeasurement() const { return 0.0; }

  // The text's background: the mode of DIMTFILL (0 none, 1 the drawing's background, 2 the colour) with
  // DIMTFILLCLR (the foreground colour for mode 1); the colour is written only with mode 2.
  void getBgrndTxtColor(OdCmColor& color, OdUInt16& flags) const;
  void setBgrndTxtColor(const OdCmColor& color, OdUInt16 flags);

  // Linetypes of the dimension line and the extension lines, and the fixed extension-line length.
  OdDbObjectId getDimLinetype() const { return dimltype(); }
  void setDimLinetype(const OdDbObjectId& id) { setDimltype(id); }
  OdDbObjectId getDimExt1Linetype() const { return dimltex1(); }
  void setDimExt1Linetype(const OdDbObjectId& id) { setDimltex1(id); }
  OdDbObjectId getDimExt2Linetype() const { return dimltex2(); }
  void setDimExt2Linetype(const OdDbObjectId& id) { setDimltex2(id); }
  bool getExtLineFixLenEnable() const { return dimfxlon(); }
  void setExtLineFixLenEnable(bool on) { setDimfxlon(on); }
  double getExtLineFixLen() const { return dimfxl(); }
  void setExtLineFixLen(double d) { setDimfxl(d); }

  // The inspection frame: on or off, its flags (1 round, 2 angular, 4 no shape, 16 label, 32 rate), label and rate.
  bool inspection() const { return m_inspection; }
  void setInspection(bool on);
  int inspectionFrame() const { return m_inspectionFrame; }
  void setInspectionFrame(int flags);
  OdString inspectionLabel() const { return m_inspectionLabel; }
  void setInspectionLabel(const OdString& s);
  OdString inspectionRate() const { return m_inspectionRate; }
  void setInspectionRate(const OdString& s);

 private:
  bool m_constraintDynamic = false, m_constraintObject = false;
  bool m_defaultTextPosition = true;
  bool m_inspection = false;
  int m_inspectionFrame = 4;
  OdString m_inspectionLabel, m_inspectionRate;
  OdGePoint3d m_textPosition;
  OdString m_text;
  double m_textRotation = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
};
using OdDbDimensionPtr = OdSmartPtr<OdDbDimension>;

// A point of a dimension kind with its getter and setter.
#define OD_DB_DIM_POINT(name, Setter) \
  OdGePoint3d name() const {          \
    return m_##name;                  \
  }                                   \
  void Setter(const OdGePoint3d& p) { \
    writePoint(#Setter, m_##name, p); \
  }
