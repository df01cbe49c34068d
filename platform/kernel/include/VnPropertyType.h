#pragma once
// Editor identifiers of the host's palette; the empty string is the default editor.
#include "VnKernel.h"

struct VN_KERNEL_API CVnPropertyType {
  static const wchar_t* const kCoordinateXGUID;
  static const wchar_t* const kCoordinateYGUID;
  static const wchar_t* const kCoordinateZGUID;
  static const wchar_t* const kOrientGUID;
  static const wchar_t* const kAngleGUID;
  static const wchar_t* const kLayerGUID;
  static const wchar_t* const kLinetypeGUID;
  static const wchar_t* const kLineweightGUID;
  static const wchar_t* const kPlotStyleGUID;
  static const wchar_t* const kHyperlinkGUID;
  static const wchar_t* const kTransparencyGUID;
  static const wchar_t* const kTextStyleGUID;
  static const wchar_t* const kWidthGUID;
  static const wchar_t* const kLineEditToolButtonGUID;
  static const wchar_t* const kColorGUID;
  static const wchar_t* const kDimStyleGUID;
  static const wchar_t* const kBackgroundColorGUID;
  static const wchar_t* const kMLeaderStyleGUID;
  static const wchar_t* const kTableStyleGUID;
  static const wchar_t* const kMLineStyleGUID;
  static const wchar_t* const kArrowheadGUID;
  static const wchar_t* const kLengthGUID;
  static const wchar_t* const kAreaGUID;
  // The vertex selector and the rows of the chosen vertex.
  static const wchar_t* const kVertexGUID;
  static const wchar_t* const kVertexXGUID;
  static const wchar_t* const kVertexYGUID;
  static const wchar_t* const kVertexZGUID;
  static const wchar_t* const kVertexStartWidthGUID;
  static const wchar_t* const kVertexEndWidthGUID;
  // The spline's point selectors and the rows of the chosen point.
  static const wchar_t* const kSplineControlPointGUID;
  static const wchar_t* const kSplineControlPointXGUID;
  static const wchar_t* const kSplineControlPointYGUID;
  static const wchar_t* const kSplineControlPointZGUID;
  static const wchar_t* const kSplineFitPointGUID;
  static const wchar_t* const kSplineFitPointXGUID;
  static const wchar_t* const kSplineFitPointYGUID;
  static const wchar_t* const kSplineFitPointZGUID;
  // The value of a block attribute.
  static const wchar_t* const kAttributeGUID;
  // A gradient colour.
  static const wchar_t* const kHatchColorGUID;
};
