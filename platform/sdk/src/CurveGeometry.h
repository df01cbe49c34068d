#pragma once
// Geometry the stand-in's circles, arcs, ellipses and splines share.
#include <functional>
#include <vector>

#include "Ge.h"

// The point at an angle on the circle about center in the plane of the normal, from the plane's arbitrary X axis.
OdGePoint3d odCirclePoint(const OdGePoint3d& center, const OdGeVector3d& normal, double radius, double angle);

// A NURBS curve: degree p, control points, knots (count + p + 1 of them) and weights (none: all 1).
struct OdNurbs {
  int degree = 1;
  std::vector<OdGePoint3d> control;
  std::vector<double> knots;
  std::vector<double> weights;
  // Whether the data describe a curve that de Boor's algorithm can evaluate.
  bool isValid() const;
  double startParam() const { return knots[static_cast<size_t>(degree)]; }
  double endParam() const { return knots[control.size()]; }
  // The point at a parameter of the domain, by de Boor's algorithm in homogeneous coordinates.
  OdGePoint3d pointAt(double u) const;
  // The point and, when asked, the first derivative at u.
  void evaluate(double u, OdGePoint3d& point, OdGeVector3d* derivative) const;
  // The length from one parameter to another, by adaptive Gauss quadrature over the derivative.
  double length(double from, double to) const;
  // The signed area a closed planar curve encloses, seen along the normal of its plane.
  double area(const OdGeVector3d& normal) const;

 private:
  // The integral of f over [from, to] to about 1e-11 relative, knot span by knot span.
  double integrate(double from, double to, const std::function<double(double)>& f) const;
};
// Uniform knots over n control points of degree p: clamped to both ends, or, periodic, evenly spaced all along.
std::vector<double> odUniformKnots(size_t n, int p, bool periodic);
// Whether the points lie on one plane (or one line) within tol; the plane's unit normal when they span one.
bool odPointsArePlanar(const std::vector<OdGePoint3d>& points, double tol, OdGeVector3d* normal = nullptr);
// Whether the points lie on one line within tol.
bool odPointsAreCollinear(const std::vector<OdGePoint3d>& points, double tol);
