#pragma once
// The copy routines behind the hidden match-properties rows: each copies the class-specific settings of a
// source object (open for read) onto a target (open for write) and leaves the common entity settings alone.
#include "DbEntity.h"

class OdDb2dPolyline;

class CVnMatchPropHelper {
 public:
  CVnMatchPropHelper() = delete;

  // Linetype generation, and the width when the source has one uniform width, between lightweight and 2D
  // polylines in any pairing.
  static void matchPolylineProps(OdSmartPtr<OdDbEntity> source, OdSmartPtr<OdDbEntity> target);
  // The width a 2D polyline hands on: a spline-fit one when its first vertex starts and its last vertex ends with
  // one width, another when every vertex starts and ends with the first one's start width. False when there is
  // none; a polyline without vertices has the width 0.
  static bool commonWidth(const OdDb2dPolyline* pline, double& width);
  // Style, rotation and height between single-line and multiline text in any pairing; obliquing and width factor
  // between single-line texts; background mask and attachment onto multiline text.
  static void matchTextProps(OdSmartPtr<OdDbEntity> source, OdSmartPtr<OdDbEntity> target);
  // Style, scale, leader-line, arrow and dogleg settings between multileaders; the text settings when both hold
  // text, the block settings when both hold a block.
  static void matchMLeaderProps(OdSmartPtr<OdDbEntity> source, OdSmartPtr<OdDbEntity> target);
  // Dimension style and dimension variables between dimensions, leaders and tolerance frames.
  static void matchDimensionProps(OdSmartPtr<OdDbEntity> source, OdSmartPtr<OdDbEntity> target);
};
