/*
 * Implements the vector, point, matrix and plane arithmetic that the entities build on. Matrices
 * act on column vectors, with axes in the first three columns and the translation in the fourth.
 * Planes given only by a normal get their axes from odGeArbitraryAxes, so every conversion between
 * plane and world agrees on where x points. Degenerate input mostly yields a defined fallback
 * instead of an error, which callers must allow for.
 */
#include "Ge.h"

#include <algorithm>
#include <limits>

// Comes first because statics in one source file are initialised in the order written.
OdGeTol OdGeContext::gTol(1e-10);
const OdGeVector2d OdGeVector2d::kXAxis(1, 0);
const OdGeVector2d OdGeVector2d::kYAxis(0, 1);
const OdGePoint2d OdGePoint2d::kOrigin(0, 0);
const OdGePoint3d OdGePoint3d::kOrigin(0, 0, 0);
const OdGeVector3d OdGeVector3d::kIdentity(0, 0, 0);
const OdGeVector3d OdGeVector3d::kXAxis(1, 0, 0);
const OdGeVector3d OdGeVector3d::kYAxis(0, 1, 0);
const OdGeVector3d OdGeVector3d::kZAxis(0, 0, 1);
const OdGeMatrix3d OdGeMatrix3d::kIdentity;
const OdGePlane OdGePlane::kXYPlane;

double OdGeVector3d::scaledLength() const {
  double m = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
  if (m == 0.0 || !std::isfinite(m)) return m;
  // Dividing by the largest component keeps the squares in range: (3e200, 4e200, 0) becomes (0.75,
  // 1, 0) with length 1.25, giving 5e200, where squaring directly would overflow.
  double a = x / m, b = y / m, c = z / m;
  return m * std::sqrt(a * a + b * b + c * c);
}

OdGeVector3d OdGeVector3d::normal(const OdGeTol& tol) const {
  double s = lengthSqrd();
  // A vector that is already unit length to rounding is returned unchanged, so repeated
  // normalising does not make it drift.
  if (std::fabs(s - 1.0) <= 4.0 * std::numeric_limits<double>::epsilon()) return *this;
  // A vector too short to have a direction also comes back unchanged, so the result is not
  // guaranteed to be of unit length.
  if (length() <= tol.equalVector()) return *this;
  // Divided by the largest component first: the scaled vector's length lies between 1 and the square root of 3.
  double m = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
  OdGeVector3d u(x / m, y / m, z / m);
  double l = std::sqrt(u.lengthSqrd());
  return OdGeVector3d(u.x / l, u.y / l, u.z / l);
}

// atan2 of the cross and dot products keeps its digits for parallel vectors, where acos loses half of them.
double OdGeVector3d::angleTo(const OdGeVector3d& v) const {
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double OdGeVector3d::angleTo(const OdGeVector3d& v, const OdGeVector3d& reference) const {
  OdGeVector3d c = crossProduct(v);
  double a = std::atan2(c.length(), dotProduct(v));
  // The plain angle covers 0 to pi; a cross product pointing against the reference means the turn
  // goes the other way round, so a quarter turn becomes three quarters.
  if (c.dotProduct(reference) < 0.0) a = Oda2PI - a;
  // Subtracting a tiny angle can round to a full turn, which this folds back to 0 to keep the
  // range half open.
  if (a >= Oda2PI) a -= Oda2PI;
  return a;
}

double OdGeVector3d::angleOnPlane(const OdGePlanarEnt& plane) const {
  OdGePoint3d origin;
  OdGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  const OdGeVector3d n = plane.normal();
  const OdGeVector3d projected = *this - n * dotProduct(n);
  // Measures from u towards n x u instead of v, so a v that is not perpendicular to u does not
  // distort the angle.
  double a = std::atan2(projected.dotProduct(n.crossProduct(u.normal())), projected.dotProduct(u.normal()));
  if (a < 0.0) a += Oda2PI;
  if (a >= Oda2PI) a -= Oda2PI;
  return a;
}

double OdGeVector3d::normalizeGetLength(double tol) {
  double l = length();
  // Returns the length from before the division; a vector no longer than tol is left as it was.
  if (l > tol) *this = *this / l;
  return l;
}

bool OdGeVector3d::isParallelTo(const OdGeVector3d& o, const OdGeTol& tol) const {
  // Opposite directions count as parallel, and so does a zero vector, whose cross product
  // vanishes.
  return normal().crossProduct(o.normal()).length() <= tol.equalVector();
}

bool OdGeVector3d::isCodirectionalTo(const OdGeVector3d& o, const OdGeTol& tol) const {
  // Unlike isParallelTo, a zero vector matches nothing here.
  if (isZeroLength(tol) || o.isZeroLength(tol)) return false;
  return (normal() - o.normal()).length() <= tol.equalVector();
}

OdGeVector3d& OdGeVector3d::transformBy(const OdGeMatrix3d& m) {
  // The translation column is left out because a direction does not move. The result is built in r
  // since each row needs the old x, y and z.
  OdGeVector3d r(m(0, 0) * x + m(0, 1) * y + m(0, 2) * z, m(1, 0) * x + m(1, 1) * y + m(1, 2) * z,
                 m(2, 0) * x + m(2, 1) * y + m(2, 2) * z);
  return *this = r;
}

OdGeVector3d& OdGeVector3d::rotateBy(double angle, const OdGeVector3d& axis) {
  return transformBy(OdGeMatrix3d::rotation(angle, axis));
}

OdGeVector3d OdGeVector3d::perpVector() const {
  OdGeVector3d xAxis, yAxis;
  odGeArbitraryAxes(normal(), xAxis, yAxis);
  return xAxis;
}

OdGePoint3d& OdGePoint3d::transformBy(const OdGeMatrix3d& m) {
  // Points do take the translation. The bottom row is not read, so there is no perspective
  // division.
  OdGePoint3d r(m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3), m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3),
                m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + m(2, 3));
  return *this = r;
}

OdGePoint2d OdGePoint3d::convert2d(const OdGePlanarEnt& plane) const {
  OdGePoint3d origin;
  OdGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  OdGeVector3d d = *this - origin;
  double uu = u.lengthSqrd(), vv = v.lengthSqrd();
  // Dividing by the squared axis length gives coordinates in units of the axis: with u of length
  // 2, an offset of 6 along it gives 12 / 4 = 3. A zero axis gives 0.
  return OdGePoint2d(uu > 0.0 ? d.dotProduct(u) / uu : 0.0, vv > 0.0 ? d.dotProduct(v) / vv : 0.0);
}

OdGeMatrix3d::OdGeMatrix3d() {
  setToIdentity();
}

OdGeMatrix3d& OdGeMatrix3d::setToIdentity() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0 : 0.0;
  return *this;
}

OdGeMatrix3d OdGeMatrix3d::operator*(const OdGeMatrix3d& o) const {
  OdGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      // In a product a * b applied to a point, b acts first.
      for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

OdGeMatrix3d OdGeMatrix3d::inverse() const {
  // General 4x4 inverse by Gauss-Jordan elimination.
  double a[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      a[i][j] = m[i][j];
      a[i][j + 4] = i == j ? 1.0 : 0.0;
    }
  for (int c = 0; c < 4; ++c) {
    int piv = c;
    // Picks the largest remaining entry as pivot, which limits rounding error and avoids dividing
    // by a zero on the diagonal.
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
    // A singular matrix gives the identity, with no other sign of failure.
    if (std::fabs(a[piv][c]) < 1e-300) return OdGeMatrix3d();
    if (piv != c)
      for (int j = 0; j < 8; ++j) std::swap(a[c][j], a[piv][j]);
    double d = a[c][c];
    for (int j = 0; j < 8; ++j) a[c][j] /= d;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      double f = a[r][c];
      for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
    }
  }
  OdGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = a[i][j + 4];
  return r;
}

bool OdGeMatrix3d::isEqualTo(const OdGeMatrix3d& o, const OdGeTol& tol) const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (std::fabs(m[i][j] - o.m[i][j]) > tol.equalVector()) return false;
  return true;
}

OdGeMatrix3d& OdGeMatrix3d::setToTranslation(const OdGeVector3d& v) {
  setToIdentity();
  m[0][3] = v.x;
  m[1][3] = v.y;
  m[2][3] = v.z;
  return *this;
}

OdGeMatrix3d& OdGeMatrix3d::setToRotation(double angle, const OdGeVector3d& axisIn, const OdGePoint3d& c) {
  OdGeVector3d a = axisIn.normal();
  double s = std::sin(angle), co = std::cos(angle), t = 1 - co;
  setToIdentity();
  m[0][0] = t * a.x * a.x + co;
  m[0][1] = t * a.x * a.y - s * a.z;
  m[0][2] = t * a.x * a.z + s * a.y;
  m[1][0] = t * a.x * a.y + s * a.z;
  m[1][1] = t * a.y * a.y + co;
  m[1][2] = t * a.y * a.z - s * a.x;
  m[2][0] = t * a.x * a.z - s * a.y;
  m[2][1] = t * a.y * a.z + s * a.x;
  m[2][2] = t * a.z * a.z + co;
  // Rotation about c: p' = R (p - c) + c.
  OdGePoint3d rc = c;
  // The translation column is still zero here, so this applies the rotation alone. A quarter turn
  // about z around (1, 0, 0) takes c to (0, 1, 0), leaving a translation of (1, -1, 0).
  rc.transformBy(*this);
  m[0][3] = c.x - rc.x;
  m[1][3] = c.y - rc.y;
  m[2][3] = c.z - rc.z;
  return *this;
}

OdGeMatrix3d& OdGeMatrix3d::setCoordSystem(const OdGePoint3d& o, const OdGeVector3d& x, const OdGeVector3d& y,
                                           const OdGeVector3d& z) {
  setToIdentity();
  for (int r = 0; r < 3; ++r) {
    // The axes are stored as given, so scaled or skewed ones make a scaling or skewing matrix.
    m[r][0] = x[r];
    m[r][1] = y[r];
    m[r][2] = z[r];
    m[r][3] = o[r];
  }
  return *this;
}

void OdGeMatrix3d::getCoordSystem(OdGePoint3d& o, OdGeVector3d& x, OdGeVector3d& y, OdGeVector3d& z) const {
  for (int r = 0; r < 3; ++r) {
    x[r] = m[r][0];
    y[r] = m[r][1];
    z[r] = m[r][2];
    o[r] = m[r][3];
  }
}

OdGeMatrix3d& OdGeMatrix3d::setToAlignCoordSys(const OdGePoint3d& fo, const OdGeVector3d& fx, const OdGeVector3d& fy,
                                               const OdGeVector3d& fz, const OdGePoint3d& to, const OdGeVector3d& tx,
                                               const OdGeVector3d& ty, const OdGeVector3d& tz) {
  OdGeMatrix3d from, toM;
  from.setCoordSystem(fo, fx, fy, fz);
  toM.setCoordSystem(to, tx, ty, tz);
  // Reads right to left: world to the source system's coordinates, then those coordinates out to
  // the target system.
  return *this = toM * from.inverse();
}

void odGeArbitraryAxes(const OdGeVector3d& normal, OdGeVector3d& xAxis, OdGeVector3d& yAxis) {
  // The arbitrary-axis rule of the drawing format.
  OdGeVector3d n = normal.normal();
  // Near the z axis, crossing with z would give an almost zero vector, so y is used instead. A
  // normal of (0, 0, 1) yields the world x and y axes; (0, 0, -1) yields x reversed and y
  // unchanged.
  if (std::fabs(n.x) < 1.0 / 64.0 && std::fabs(n.y) < 1.0 / 64.0)
    xAxis = OdGeVector3d::kYAxis.crossProduct(n).normal();
  else
    xAxis = OdGeVector3d::kZAxis.crossProduct(n).normal();
  yAxis = n.crossProduct(xAxis).normal();
}

OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGeVector3d& normal) {
  OdGeVector3d x, y;
  odGeArbitraryAxes(normal, x, y);
  return OdGeMatrix3d().setCoordSystem(OdGePoint3d::kOrigin, x, y, normal.normal());
}

OdGeMatrix3d OdGeMatrix3d::worldToPlane(const OdGeVector3d& normal) {
  return planeToWorld(normal).inverse();
}

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal) {
  m_origin = origin;
  // Only the axes are kept, not the normal's length.
  odGeArbitraryAxes(normal, m_u, m_v);
}

OdGeMatrix3d OdGeMatrix3d::scaling(double factor, const OdGePoint3d& center) {
  return scaling(factor, factor, factor, center);
}

OdGeMatrix3d OdGeMatrix3d::scaling(double sx, double sy, double sz, const OdGePoint3d& center) {
  OdGeMatrix3d r;
  const double f[3] = {sx, sy, sz};
  for (int i = 0; i < 3; ++i) {
    r.m[i][i] = f[i];
    // Keeps the centre fixed: at coordinate 10 with factor 3, 3 * 10 + 10 * (1 - 3) is again 10.
    r.m[i][3] = center[i] * (1.0 - f[i]);
  }
  return r;
}

double OdGeMatrix3d::scale() const {
  double largest = 0.0;
  for (int c = 0; c < 3; ++c) {
    // Column lengths are the stretch along each axis, so mirroring does not show: factors 2, -3
    // and 1 give 3.
    const double len = OdGeVector3d(m[0][c], m[1][c], m[2][c]).length();
    if (len > largest) largest = len;
  }
  return largest;
}
