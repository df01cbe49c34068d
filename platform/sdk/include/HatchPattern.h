#pragma once
// One line family of a hatch pattern: its angle, a point it passes through, the offset to the next line, and
// its dashes (positive drawn, negative gaps, 0 a dot).
#include "GeCurve2d.h"

struct OdHatchPatternLine {
  double m_dLineAngle = 0.0;
  OdGePoint2d m_basePoint;
  OdGeVector2d m_patternOffset;
  OdGeDoubleArray m_dashes;
};
typedef OdArray<OdHatchPatternLine> OdHatchPattern;
