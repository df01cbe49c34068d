/*
 * Keeps a text together with its own copy of the arc it follows, given by centre, normal, radius
 * and two angles, so no separate arc entity is referred to here. Size, width scale, spacing,
 * alignment and three offsets complete the layout data. Reading returns the stored values
 * directly.
 */
#pragma once
// Text placed along an arc.
#include "DbEntity.h"

class OD_SDK_API OdDbArcAlignedText : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbArcAlignedText);

 public:
  static OdSmartPtr<OdDbArcAlignedText> createObject() { return odCreateObject<OdDbArcAlignedText>(); }

  OdString textString() const { return m_text; }
  void setTextString(const OdString& s);
  double textSize() const { return m_size; }
  void setTextSize(double v);
  double xScale() const { return m_xScale; }
  void setXScale(double v);
  double charSpacing() const { return m_charSpacing; }
  void setCharSpacing(double v);
  // 1 fits the text to the arc, which fixes the spacing; 2 left, 3 right, 4 center.
  int alignment() const { return m_alignment; }
  void setAlignment(int a);

  OdGePoint3d center() const { return m_center; }
  void setCenter(const OdGePoint3d& p);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  double radius() const { return m_radius; }
  void setRadius(double r);
  double startAngle() const { return m_start; }
  void setStartAngle(double a);
  double endAngle() const { return m_end; }
  void setEndAngle(double a);

  double offsetFromArc() const { return m_offset; }
  void setOffsetFromArc(double v);
  double leftOffset() const { return m_left; }
  void setLeftOffset(double v);
  double rightOffset() const { return m_right; }
  void setRightOffset(double v);

 private:
  OdString m_text;
  double m_size = 0.2, m_xScale = 1.0, m_charSpacing = 0.0;
  // A new text starts left-aligned, not fitted to the arc.
  int m_alignment = 2;
  OdGePoint3d m_center;
  OdGeVector3d m_normal{0, 0, 1};
  // The angles are in radians, so the default arc is a half turn of radius 1, from 0 to pi.
  double m_radius = 1.0, m_start = 0.0, m_end = OdaPI;
  double m_offset = 0.0, m_left = 0.0, m_right = 0.0;
};
using OdDbArcAlignedTextPtr = OdSmartPtr<OdDbArcAlignedText>;
