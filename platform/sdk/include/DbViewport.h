/*
 * Keeps the state of a layout viewport in plain fields: its rectangle on the sheet, the view of
 * model space shown through it, and display settings such as scale, clipping, frozen layers, snap
 * and grid. Inline getters hand back the stored field without checking it against others. Related
 * values sit in separate fields, for instance custom and standard scale or clip entity and clip
 * flag, so code that depends on such a pair has to read both. The annotation scale is held as a
 * name and looked up when asked for.
 */
#pragma once
// Layout viewports: an entity of paper space and a window onto model space.
#include <cstdint>

#include "DbAnnotationScale.h"
#include "DbEntity.h"

class OD_SDK_API OdDbViewport : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbViewport);

 public:
  // The values are ordinals, not ratios: k1_8 is 5 and k8_1 is 15. They don't follow the size of
  // the scale either, since k1_100 (12) comes just before k2_1 (13), so neither arithmetic nor <
  // and > on them says anything about the factor.
  enum StandardScaleType {
    kScaleToFit = 0,
    kCustomScale = 1,
    k1_1 = 2,
    k1_2 = 3,
    k1_4 = 4,
    k1_8 = 5,
    k1_10 = 6,
    k1_16 = 7,
    k1_20 = 8,
    k1_30 = 9,
    k1_40 = 10,
    k1_50 = 11,
    k1_100 = 12,
    k2_1 = 13,
    k4_1 = 14,
    k8_1 = 15,
    k10_1 = 16,
    k100_1 = 17,
  };
  enum ShadePlotType { kAsDisplayed = 0, kWireframe = 1, kHidden = 2, kRendered = 3 };

  static OdSmartPtr<OdDbViewport> createObject() { return odCreateObject<OdDbViewport>(); }

  // The entity: centre, height and width in paper space.
  OdGePoint3d centerPoint() const { return m_center; }
  void setCenterPoint(const OdGePoint3d& p);
  double height() const { return m_height; }
  void setHeight(double h);
  double width() const { return m_width; }
  void setWidth(double w);
  std::int16_t number() const { return m_number; }
  void setNumber(std::int16_t n);

  // The view onto model space.
  OdGePoint2d viewCenter() const { return m_viewCenter; }
  void setViewCenter(const OdGePoint2d& p);
  OdGePoint3d viewTarget() const { return m_viewTarget; }
  void setViewTarget(const OdGePoint3d& p);
  // The model-space height the view shows.
  double viewHeight() const { return m_viewHeight; }
  void setViewHeight(double h);

  bool isOn() const { return m_on; }
  void setOn();
  void setOff();
  bool isLocked() const { return m_locked; }
  void setLocked();
  void setUnlocked();
  // Model-space units per paper-space unit are 1 / customScale.
  double customScale() const { return m_customScale; }
  void setCustomScale(double s);
  StandardScaleType standardScale() const { return m_standardScale; }
  void setStandardScale(StandardScaleType t);
  ShadePlotType shadePlot() const { return m_shadePlot; }
  // Unlike the neighbouring setters this one reports a result, so a caller should look at it
  // before relying on the new shade plot type.
  OdResult setShadePlot(ShadePlotType t);
  bool isUcsSavedWithViewport() const { return m_ucsPerViewport; }
  void setUcsPerViewport(bool on);

  // The annotation scale by name among the drawing's scales; null when it names none.
  OdDbAnnotationScalePtr annotationScale() const;
  // The stored name itself, without a lookup; it can be present while annotationScale() gives null
  // because the drawing has no scale of that name.
  OdString annotationScaleName() const { return m_annoScale; }
  OdResult setAnnotationScale(const OdDbAnnotationScale* scale);
  void setAnnotationScaleName(const OdString& name);

  OdDbObjectId nonRectClipEntityId() const { return m_clipEntity; }
  void setNonRectClipEntityId(const OdDbObjectId& id);
  // Reads its own flag and doesn't consult the clip entity id, so the answer alone doesn't tell
  // whether an entity is set.
  bool isNonRectClipOn() const { return m_clipOn; }
  void setNonRectClipOn(bool on);

  // Layers frozen in this viewport alone.
  OdResult getFrozenLayerList(OdDbObjectIdArray& ids) const {
    ids = m_frozen;
    return eOk;
  }
  // Returns a copy: editing it leaves the viewport as it was. Changes go through
  // freezeLayersInViewport and thawAllLayersInViewport.
  OdDbObjectIdArray frozenLayers() const { return m_frozen; }
  void freezeLayersInViewport(const OdDbObjectIdArray& ids);
  void thawAllLayersInViewport();
  bool isLayerFrozenInViewport(const OdDbObjectId& layer) const;

  // Backed by a different field than iconEnabled(); both start true, and neither getter takes the
  // other into account.
  bool isUcsIconVisible() const { return m_ucsIconVisible; }
  void setUcsIconVisible();
  void setUcsIconInvisible();
  // What the abstract-viewport-data extension answers.
  bool iconEnabled() const { return m_iconEnabled; }
  void setIconEnabled(bool on);
  bool iconAtOrigin() const { return m_iconAtOrigin; }
  void setIconAtOrigin(bool on);
  OdDbObjectId ucsName() const { return m_ucsName; }
  void setUcsName(const OdDbObjectId& id);

  bool isSnapOn() const { return m_snapOn; }
  void setSnapOn();
  void setSnapOff();
  // One flag tells isometric from standard snap, so a viewport is in exactly one of the two
  // styles; it is separate from whether snap is on.
  bool isSnapIsometric() const { return m_snapIso; }
  void setSnapIsometric();
  void setSnapStandard();
  double snapAngle() const { return m_snapAngle; }
  void setSnapAngle(double a);
  OdGePoint2d snapBasePoint() const { return m_snapBase; }
  void setSnapBasePoint(const OdGePoint2d& p);
  OdGeVector2d snapIncrement() const { return m_snapIncrement; }
  void setSnapIncrement(const OdGeVector2d& v);
  std::uint16_t snapIsoPair() const { return m_snapIsoPair; }
  void setSnapIsoPair(std::uint16_t n);
  bool isGridOn() const { return m_gridOn; }
  void setGridOn();
  void setGridOff();
  bool isGridAdaptive() const { return m_gridAdaptive; }
  void setGridAdaptive(bool on);
  bool isGridBoundToLimits() const { return m_gridBound; }
  void setGridBoundToLimits(bool on);
  bool isGridFollow() const { return m_gridFollow; }
  void setGridFollow(bool on);
  OdGeVector2d gridIncrement() const { return m_gridIncrement; }
  void setGridIncrement(const OdGeVector2d& v);
  // Unsigned 16-bit, like the isometric pair: a negative int passed to the setter wraps before it
  // arrives, -1 becoming 65535.
  std::uint16_t gridMajor() const { return m_gridMajor; }
  void setGridMajor(std::uint16_t n);

 private:
  OdGePoint3d m_center;
  double m_height = 1.0, m_width = 1.0;
  std::int16_t m_number = 2;
  OdGePoint2d m_viewCenter;
  OdGePoint3d m_viewTarget;
  double m_viewHeight = 1.0;
  bool m_on = true, m_locked = false;
  double m_customScale = 1.0;
  // A new viewport counts as custom with a factor of 1.0, not as k1_1, although the ratio is the
  // same; code looking for 1:1 by the enum alone would miss it.
  StandardScaleType m_standardScale = kCustomScale;
  ShadePlotType m_shadePlot = kAsDisplayed;
  bool m_ucsPerViewport = true;
  OdString m_annoScale;
  OdDbObjectId m_clipEntity;
  bool m_clipOn = false;
  OdDbObjectIdArray m_frozen;
  bool m_ucsIconVisible = true, m_iconEnabled = true, m_iconAtOrigin = true;
  OdDbObjectId m_ucsName;
  bool m_snapOn = false, m_snapIso = false;
  double m_snapAngle = 0.0;
  OdGePoint2d m_snapBase;
  OdGeVector2d m_snapIncrement{0.5, 0.5};
  std::uint16_t m_snapIsoPair = 0;
  bool m_gridOn = false, m_gridAdaptive = true, m_gridBound = false, m_gridFollow = false;
  OdGeVector2d m_gridIncrement{0.5, 0.5};
  std::uint16_t m_gridMajor = 5;
};
using OdDbViewportPtr = OdSmartPtr<OdDbViewport>;
