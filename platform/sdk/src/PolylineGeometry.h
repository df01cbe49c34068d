#pragma once
// Geometry the stand-in's polylines and splines share: planar segments with bulges, straight 3D segments and
// uniform B-splines. Parameters count segments from 0 at the first vertex.
#include <vector>

#include "Ge.h"
#include "OdError.h"

struct OdPlanarVertex {
  OdGePoint2d point;
  double bulge = 0.0;
};

// The segment from a to b with the bulge stored at a: a straight one for a zero bulge, else an arc.
double odSegmentLength(const OdGePoint2d& a, const OdGePoint2d& b, double bulge);
// The area the vertices enclose with the closing segment, arcs included, as a positive number. An open
// polyline's closing segment is the straight chord.
double odPlanarArea(const std::vector<OdPlanarVertex>& vertices, bool closed);
// The area a 3D polygon of these points encloses with its closing side.
double odPolygonArea(const std::vector<OdGePoint3d>& points);
// The parameter at the end of a polyline of n vertices.
double odEndParam(size_t n, bool closed);
// The distance along the segments up to the parameter; eInvalidInput outside 0 to the end parameter.
OdResult odPlanarDistAtParam(const std::vector<OdPlanarVertex>& vertices, bool closed, double param, double& dist);
OdResult odPolygonDistAtParam(const std::vector<OdGePoint3d>& points, bool closed, double param, double& dist);

// The point at u (0 to 1) of the uniform B-spline of the degree over the control points: clamped to its first and
// last control points when open, periodic when closed. Fewer control points lower the degree.
OdGePoint3d odBSplinePoint(const std::vector<OdGePoint3d>& control, int degree, bool closed, double u);
// Points at even steps of u, perSpan of them per control-point span; an open spline ends on its last control point.
std::vector<OdGePoint3d> odBSplineSamples(const std::vector<OdGePoint3d>& control, int degree, bool closed, int perSpan,
                                          std::vector<double>* us = nullptr);
