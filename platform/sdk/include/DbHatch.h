#pragma once
// Hatches and gradient fills: a pattern or a gradient over boundary loops in the plane of the normal, at the
// elevation. Loops are polylines (vertices with bulges) or edges (line segments and arcs).
#include <functional>
#include <memory>
#include <vector>

#include "CmColor.h"
#include "DbEntity.h"
#include "GeCircArc2d.h"
#include "GeExtents3d.h"
#include "GeLineSeg2d.h"
#include "HatchPattern.h"

typedef OdArray<OdCmColor> OdCmColorArray;

class OD_SDK_API OdDbHatch : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbHatch);

 public:
  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  enum HatchObjectType { kHatchObject = 0, kGradientObject = 1 };
  enum GradientPatternType { kPreDefinedGradient = 0, kUserDefinedGradient = 1 };
  enum HatchLoopType {
    kDefault = 0,
    kExternal = 1,
    kPolyline = 2,
    kDerived = 4,
    kTextbox = 8,
    kOutermost = 0x10,
  };
  static OdSmartPtr<OdDbHatch> createObject() { return odCreateObject<OdDbHatch>(); }

  // A hatch rather than a gradient.
  bool isHatch() const { return m_objectType == kHatchObject; }
  bool isGradient() const { return m_objectType == kGradientObject; }
  HatchObjectType hatchObjectType() const { return m_objectType; }
  void setHatchObjectType(HatchObjectType type);

  HatchPatternType patternType() const { return m_patternType; }
  OdString patternName() const { return m_patternName; }
  // Type and name only; the definition lines are dropped.
  void setPattern(HatchPatternType type, const OdString& name);
  void setPattern(HatchPatternType type, const OdString& name, double angle, double scale,
                  const OdHatchPattern& pattern, const OdGePoint2d& basePoint = OdGePoint2d());
  unsigned int numPatternDefinitions() const { return m_pattern.size(); }
  double patternAngle() const { return m_patternAngle; }
  void setPatternAngle(double angle);
  // Raises OdError(eInvalidInput) for a scale or spacing that is not above zero.
  double patternScale() const { return m_patternScale; }
  void setPatternScale(double scale);
  double patternSpace() const { return m_patternSpace; }
  void setPatternSpace(double space);
  bool patternDouble() const { return m_patternDouble; }
  void setPatternDouble(bool on);
  OdGePoint2d originPoint() const { return m_origin; }
  void setOriginPoint(const OdGePoint2d& origin);

  GradientPatternType gradientType() const { return m_gradientType; }
  OdString gradientName() const { return m_gradientName; }
  void setGradient(GradientPatternType type, const OdString& name);
  double gradientAngle() const { return m_gradientAngle; }
  void setGradientAngle(double angle);
  double gradientShift() const { return m_gradientShift; }
  void setGradientShift(double shift);
  bool getGradientOneColorMode() const { return m_oneColorMode; }
  void setGradientOneColorMode(bool on);
  void getGradientColors(OdCmColorArray& colors, OdGeDoubleArray& values) const;
  void setGradientColors(unsigned int count, const OdCmColor* colors, const double* values);

  double elevation() const { return m_elevation; }
  void setElevation(double elevation);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& normal);
  bool associative() const { return m_associative; }
  void setAssociative(bool on);
  HatchStyle hatchStyle() const { return m_style; }
  void setHatchStyle(HatchStyle style);

  // Loops. Index accessors raise OdError_InvalidIndex outside 0..numLoops()-1; the vertex form raises
  // OdError(eInvalidInput) for an edge loop. The edges stay the hatch's: valid until its loops change.
  int numLoops() const { return static_cast<int>(m_loops.size()); }
  int loopTypeAt(int index) const;
  void getLoopAt(int index, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const;
  void getLoopAt(int index, OdGeCurve2dPtrArray& edges) const;
  // A polyline loop (the type gains kPolyline); bulges may be fewer than the vertices.
  void appendLoop(int loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);
  // An edge loop of copies of the edges.
  void appendLoop(int loopType, const OdGeCurve2dPtrArray& edges);
  void removeLoopAt(int index);

  // The even-odd area of all loops, whatever the style: a loop within an odd number of others is a hole.
  OdResult getArea(double& area) const;
  // The world box of the loops in the hatch's plane; eInvalidInput without loops.
  OdResult getGeomExtents(OdGeExtents3d& extents) const;

 private:
  struct Loop {
    int type = 0;
    OdGePoint2dArray vertices;
    OdGeDoubleArray bulges;
    std::vector<std::shared_ptr<OdGeCurve2d>> edges;
  };
  const Loop& loopAt(int index) const;
  // The loop's curves in order: its edges, or its vertices joined by lines and bulged arcs.
  void forEachCurve(const Loop& loop, const std::function<void(const OdGeCurve2d&)>& f) const;

  HatchObjectType m_objectType = kHatchObject;
  HatchPatternType m_patternType = kPreDefined;
  OdString m_patternName{L"ANSI31"};
  OdHatchPattern m_pattern;
  double m_patternAngle = 0.0, m_patternScale = 1.0, m_patternSpace = 1.0;
  bool m_patternDouble = false;
  OdGePoint2d m_origin;
  GradientPatternType m_gradientType = kPreDefinedGradient;
  OdString m_gradientName{L"LINEAR"};
  double m_gradientAngle = 0.0, m_gradientShift = 0.0;
  bool m_oneColorMode = false;
  OdCmColorArray m_gradientColors;
  OdGeDoubleArray m_gradientValues;
  double m_elevation = 0.0;
  OdGeVector3d m_normal{0, 0, 1};
  bool m_associative = false;
  HatchStyle m_style = kNormal;
  std::vector<Loop> m_loops;
};
using OdDbHatchPtr = OdSmartPtr<OdDbHatch>;
