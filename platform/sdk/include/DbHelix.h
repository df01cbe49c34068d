#pragma once
// Helices. The stand-in stores every value its getters answer, slope and length included, and each setter writes
// its own value only: nothing is derived from the others.
#include "DbCurve.h"

class OD_SDK_API OdDbHelix : public OdDbCurve {
  OD_RX_DECLARE_MEMBERS(OdDbHelix);

 public:
  // Which value stays when the others change.
  enum ConstrainType : int { kTurnHeight = 0, kTurns = 1, kHeight = 2 };

  static OdSmartPtr<OdDbHelix> createObject() { return odCreateObject<OdDbHelix>(); }

  OdGePoint3d axisPoint() const { return m_axisPoint; }
  void setAxisPoint(const OdGePoint3d& p, bool moveStartPoint = true);
  OdGeVector3d axisVector() const { return m_axisVector; }
  void setAxisVector(const OdGeVector3d& v);
  ConstrainType constrain() const { return m_constrain; }
  // Stores the code as given.
  void setConstrain(ConstrainType c);
  double height() const { return m_height; }
  void setHeight(double h);
  double turns() const { return m_turns; }
  void setTurns(double t);
  double turnHeight() const { return m_turnHeight; }
  void setTurnHeight(double h);
  double baseRadius() const { return m_baseRadius; }
  void setBaseRadius(double r);
  double topRadius() const { return m_topRadius; }
  void setTopRadius(double r);
  // True is counter-clockwise.
  bool twist() const { return m_twist; }
  void setTwist(bool ccw);
  double turnSlope() const { return m_turnSlope; }
  void setTurnSlope(double radians);
  double totalLength() const { return m_totalLength; }
  void setTotalLength(double length);

 private:
  OdGePoint3d m_axisPoint;
  OdGeVector3d m_axisVector{0, 0, 1};
  ConstrainType m_constrain = kTurnHeight;
  double m_height = 1.0, m_turns = 3.0, m_turnHeight = 1.0 / 3.0, m_baseRadius = 1.0, m_topRadius = 1.0;
  bool m_twist = true;
  double m_turnSlope = 0.0, m_totalLength = 0.0;
};
using OdDbHelixPtr = OdSmartPtr<OdDbHelix>;
