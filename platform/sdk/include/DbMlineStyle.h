#pragma once
// Multiline styles, kept in the named-objects dictionary's "ACAD_MLINESTYLE" dictionary under their names.
#include "CmColor.h"
#include "DbObject.h"

class OD_SDK_API OdDbMlineStyle : public OdDbObject {
  OD_RX_DECLARE_MEMBERS(OdDbMlineStyle);

 public:
  static OdSmartPtr<OdDbMlineStyle> createObject() { return odCreateObject<OdDbMlineStyle>(); }
  OdString name() const { return m_name; }
  void setName(const OdString& name);
  bool showMiters() const { return m_showMiters; }
  void setShowMiters(bool on);
  bool filled() const { return m_filled; }
  void setFilled(bool on);
  OdCmColor fillColor() const { return m_fillColor; }
  void setFillColor(const OdCmColor& color);
  // Radians, as stored.
  double startAngle() const { return m_startAngle; }
  void setStartAngle(double angle);
  double endAngle() const { return m_endAngle; }
  void setEndAngle(double angle);
  bool startSquareCap() const { return m_caps[0]; }
  void setStartSquareCap(bool on);
  bool endSquareCap() const { return m_caps[1]; }
  void setEndSquareCap(bool on);
  bool startRoundCap() const { return m_caps[2]; }
  void setStartRoundCap(bool on);
  bool endRoundCap() const { return m_caps[3]; }
  void setEndRoundCap(bool on);
  bool startInnerArcs() const { return m_caps[4]; }
  void setStartInnerArcs(bool on);
  bool endInnerArcs() const { return m_caps[5]; }
  void setEndInnerArcs(bool on);

  // The line elements, by 0-based index; a linetype id may be null. getElementAt raises OdError_InvalidIndex
  // outside 0..numElements()-1.
  int numElements() const { return static_cast<int>(m_elements.size()); }
  void getElementAt(int index, double& offset, OdCmColor& color, OdDbObjectId& linetypeId) const;
  // Answers the new element's index; raises OdError(eInvalidInput) for a non-finite offset.
  int addElement(double offset, const OdCmColor& color, const OdDbObjectId& linetypeId);
  void removeElementAt(int index);

 private:
  struct Element {
    double offset;
    OdCmColor color;
    OdDbObjectId linetype;
  };
  OdString m_name;
  bool m_showMiters = false, m_filled = false;
  OdCmColor m_fillColor;
  double m_startAngle = 1.5707963267948966, m_endAngle = 1.5707963267948966;
  bool m_caps[6] = {false, false, false, false, false, false};
  OdArray<Element> m_elements;
};
using OdDbMlineStylePtr = OdSmartPtr<OdDbMlineStyle>;
