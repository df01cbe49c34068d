#pragma once
// Single-line text.
#include "DbEntity.h"
#include "GePoint3dArray.h"

namespace OdDb {
// The values stored in drawings; int-based, so that a setter sees any other code and can refuse it.
enum TextHorzMode : int { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode : int { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
}  // namespace OdDb

class OD_SDK_API OdDbText : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbText);

 public:
  static OdSmartPtr<OdDbText> createObject() { return odCreateObject<OdDbText>(); }

  OdString textString() const { return m_text; }
  void setTextString(const OdString& s);
  OdDbObjectId textStyle() const { return m_style; }
  void setTextStyle(const OdDbObjectId& id);
  double height() const { return m_height; }
  void setHeight(double h);
  // Radians about the normal, from the X axis of the text's plane.
  double rotation() const { return m_rotation; }
  void setRotation(double r);
  double widthFactor() const { return m_widthFactor; }
  void setWidthFactor(double f);
  double oblique() const { return m_oblique; }
  void setOblique(double a);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

  // The left end of the baseline (world).
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  // The point the justification holds (world); the baseline's end for aligned and fitted text.
  OdGePoint3d alignmentPoint() const { return m_alignment; }
  void setAlignmentPoint(const OdGePoint3d& p);
  // Raise OdError(eInvalidInput) for a value outside the enumeration.
  OdDb::TextHorzMode horizontalMode() const { return m_horz; }
  void setHorizontalMode(OdDb::TextHorzMode m);
  OdDb::TextVertMode verticalMode() const { return m_vert; }
  void setVerticalMode(OdDb::TextVertMode m);
  // Left and baseline: the position alone places the text.
  bool isDefaultAlignment() const { return m_horz == OdDb::kTextLeft && m_vert == OdDb::kTextBase; }

  bool isMirroredInX() const { return m_mirrorX; }
  void mirrorInX(bool on);
  bool isMirroredInY() const { return m_mirrorY; }
  void mirrorInY(bool on);

  // Recomputes the geometry from the justification. Every character is height x widthFactor wide and the text
  // descends a quarter of its height below the baseline. Aligned text takes its rotation and height from the
  // baseline between position and alignment point, fitted text its rotation and width factor; any other
  // justification but left-baseline moves the position so that the alignment point holds.
  void adjustAlignment(OdDbDatabase* db = nullptr);
  // The text's box in world points: 0 left and 1 right end of the baseline, 2 top left, 3 top right.
  void getBoundingPoints(OdGePoint3dArray& points) const;

  // A field under "TEXT" shows its value as the text.
  void fieldTextChanged(const OdString& propName, const OdString& text) override;
  // Points, plane, turn, height and width factor follow the transform; a transform that flattens the text is
  // refused with eInvalidInput.
  OdResult transformBy(const OdGeMatrix3d& xform) override;

 protected:
  // The reading direction and the up direction, unit vectors in world.
  void axes(OdGeVector3d& dir, OdGeVector3d& up) const;
  double length() const;

 private:
  OdString m_text;
  OdDbObjectId m_style;
  double m_height = 0.2, m_rotation = 0.0, m_widthFactor = 1.0, m_oblique = 0.0, m_thickness = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
  OdGePoint3d m_position, m_alignment;
  OdDb::TextHorzMode m_horz = OdDb::kTextLeft;
  OdDb::TextVertMode m_vert = OdDb::kTextBase;
  bool m_mirrorX = false, m_mirrorY = false;
};
using OdDbTextPtr = OdSmartPtr<OdDbText>;
