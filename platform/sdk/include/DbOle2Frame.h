#pragma once
// OLE frames: a rectangle showing an object another application provides, linked or embedded.
#include "DbEntity.h"

// The four corners of a frame, world coordinates.
struct OD_SDK_API OdRectangle3d {
  OdGePoint3d upLeft, upRight, lowLeft, lowRight;
};

class OD_SDK_API OdDbOle2Frame : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbOle2Frame);

 public:
  enum Type : int { kUnknown = 0, kLink = 1, kEmbedded = 2, kStatic = 3 };
  enum PlotQuality : int { kMonochrome = 0, kLowGraphics = 1, kHighGraphics = 2 };

  static OdSmartPtr<OdDbOle2Frame> createObject() { return odCreateObject<OdDbOle2Frame>(); }

  // Upper left, upper right, lower left, lower right.
  void position(OdRectangle3d& corners) const;
  // Raises OdError(eInvalidInput) for a non-finite corner.
  void setPosition(const OdRectangle3d& corners);
  // Moves the corners.
  OdResult transformBy(const OdGeMatrix3d& m) override;

  // Percentages. A new one resizes the frame in proportion along its width (height) edge about the upper-left
  // corner; from a stored one within 1e-10 of 0 the current size counts as 100. Raises OdError(eInvalidInput) for
  // a non-finite one.
  double scaleWidth() const { return m_scaleWidth; }
  void setScaleWidth(double percent);
  double scaleHeight() const { return m_scaleHeight; }
  void setScaleHeight(double percent);

  bool lockAspect() const { return m_lockAspect; }
  void setLockAspect(bool on);
  // 0 to 3, as stored.
  int getType() const { return m_type; }
  void setType(int type);
  OdString getUserType() const { return m_userType; }
  void setUserType(const OdString& text);
  // 0 to 3 as stored; the palette offers 0 to 2.
  PlotQuality outputQuality() const { return m_quality; }
  void setOutputQuality(PlotQuality quality);
  double rotation() const { return m_rotation; }
  void setRotation(double radians);

 private:
  OdRectangle3d m_corners{OdGePoint3d(0, 1, 0), OdGePoint3d(1, 1, 0), OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)};
  double m_scaleWidth = 100.0, m_scaleHeight = 100.0;
  bool m_lockAspect = false;
  int m_type = kEmbedded;
  OdString m_userType;
  PlotQuality m_quality = kLowGraphics;
  double m_rotation = 0.0;
};
using OdDbOle2FramePtr = OdSmartPtr<OdDbOle2Frame>;
