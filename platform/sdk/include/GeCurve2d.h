#pragma once
// Bounded 2D curves: what a hatch's edge loop is made of.
#include "Ge.h"
#include "OdArray.h"

typedef OdArray<OdGePoint2d> OdGePoint2dArray;
typedef OdArray<double> OdGeDoubleArray;

namespace OdGe {
enum EntityId { kLineSeg2d = 1, kCircArc2d = 2 };
}

class OD_SDK_API OdGeCurve2d {
 public:
  virtual ~OdGeCurve2d() = default;
  virtual OdGe::EntityId type() const = 0;
  virtual OdGeCurve2d* copy() const = 0;
  virtual OdGePoint2d startPoint() const = 0;
  virtual OdGePoint2d endPoint() const = 0;
  // Points from the start to the end, no chord further than approxEps from the curve.
  virtual void getSamplePoints(double approxEps, OdGePoint2dArray& pointArray) const = 0;
};
typedef OdArray<OdGeCurve2d*> OdGeCurve2dPtrArray;

// The area a closed polygon encloses, positive when it runs counter-clockwise.
OD_SDK_API double odGeSignedArea(const OdGePoint2dArray& ring);
