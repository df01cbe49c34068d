#pragma once
// The knots of a NURBS curve, with the tolerance within which two knots count as one.
#include "Ge.h"
#include "GeDoubleArray.h"

class OD_SDK_API OdGeKnotVector {
 public:
  explicit OdGeKnotVector(double tol = 1e-9) : m_tol(tol) {}
  double tolerance() const { return m_tol; }
  void setTolerance(double tol) { m_tol = tol; }
  int length() const { return static_cast<int>(m_knots.size()); }
  bool isEmpty() const { return m_knots.isEmpty(); }
  double operator[](int i) const { return m_knots[static_cast<unsigned>(i)]; }
  OdGeKnotVector& append(double knot) {
    m_knots.append(knot);
    return *this;
  }
  const OdGeDoubleArray& getKnots() const { return m_knots; }

 private:
  OdGeDoubleArray m_knots;
  double m_tol;
};
