#pragma once
// Points, vectors, matrices and planes.
#include <cmath>

#ifndef OD_SDK_API
#define OD_SDK_API __attribute__((visibility("default")))
#endif

constexpr double OdaPI = 3.14159265358979323846;
constexpr double Oda2PI = 2.0 * OdaPI;
constexpr double OdaPI2 = OdaPI / 2.0;

class OD_SDK_API OdGeTol {
 public:
  explicit OdGeTol(double t = 1e-10) : m_point(t), m_vector(t) {}
  OdGeTol(double tp, double tv) : m_point(tp), m_vector(tv) {}
  double equalPoint() const { return m_point; }
  double equalVector() const { return m_vector; }

 private:
  double m_point, m_vector;
};

struct OD_SDK_API OdGeContext {
  static OdGeTol gTol;
};

class OdGeMatrix3d;
class OdGePlanarEnt;

class OD_SDK_API OdGeVector2d {
 public:
  OdGeVector2d() = default;
  OdGeVector2d(double ax, double ay) : x(ax), y(ay) {}
  double length() const { return std::hypot(x, y); }
  // Direction from the X axis, counter-clockwise, in [0, 2pi).
  double angle() const {
    double a = std::atan2(y, x);
    if (a < 0.0) a += Oda2PI;
    // A tiny negative angle rounds up to a whole turn; -0 is 0.
    return a >= Oda2PI ? 0.0 : a + 0.0;
  }
  OdGeVector2d operator-(const OdGeVector2d& o) const { return {x - o.x, y - o.y}; }
  OdGeVector2d operator+(const OdGeVector2d& o) const { return {x + o.x, y + o.y}; }
  OdGeVector2d operator*(double s) const { return {x * s, y * s}; }
  bool operator==(const OdGeVector2d& o) const { return x == o.x && y == o.y; }
  static const OdGeVector2d kXAxis, kYAxis;
  double x = 0, y = 0;
};

class OD_SDK_API OdGePoint2d {
 public:
  OdGePoint2d() = default;
  OdGePoint2d(double ax, double ay) : x(ax), y(ay) {}
  OdGeVector2d operator-(const OdGePoint2d& o) const { return {x - o.x, y - o.y}; }
  OdGePoint2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
  double distanceTo(const OdGePoint2d& o) const { return (*this - o).length(); }
  bool isEqualTo(const OdGePoint2d& o, const OdGeTol& tol = OdGeContext::gTol) const {
    return distanceTo(o) <= tol.equalPoint();
  }
  bool operator==(const OdGePoint2d& o) const { return x == o.x && y == o.y; }
  bool operator!=(const OdGePoint2d& o) const { return !(*this == o); }
  static const OdGePoint2d kOrigin;
  double x = 0, y = 0;
};

class OD_SDK_API OdGeVector3d {
 public:
  OdGeVector3d() = default;
  OdGeVector3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
  // Scaled before squaring where the squares would overflow or lose their digits, so a vector of huge or tiny
  // components keeps its length.
  double length() const {
    double s = lengthSqrd();
    return std::isnormal(s) ? std::sqrt(s) : (std::isnan(s) ? s : scaledLength());
  }
  double lengthSqrd() const { return x * x + y * y + z * z; }
  // A vector of unit length (to rounding) is kept as it is, so that normalising is the identity on its own result.
  OdGeVector3d normal(const OdGeTol& tol = OdGeContext::gTol) const;
  OdGeVector3d& normalize(const OdGeTol& tol = OdGeContext::gTol) { return *this = normal(tol); }
  // Makes the vector a unit vector and answers its former length; one no longer than tol stays as it is.
  double normalizeGetLength(double tol = 1e-300);
  double dotProduct(const OdGeVector3d& o) const { return x * o.x + y * o.y + z * o.z; }
  OdGeVector3d crossProduct(const OdGeVector3d& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  // Angle to v in [0, pi].
  double angleTo(const OdGeVector3d& v) const;
  // Angle to v about reference, in [0, 2pi).
  double angleTo(const OdGeVector3d& v, const OdGeVector3d& reference) const;
  // Angle of the vector's projection onto the plane from the plane's first axis, about its normal, in [0, 2pi).
  double angleOnPlane(const OdGePlanarEnt& plane) const;
  bool isZeroLength(const OdGeTol& tol = OdGeContext::gTol) const { return length() <= tol.equalVector(); }
  bool isEqualTo(const OdGeVector3d& o, const OdGeTol& tol = OdGeContext::gTol) const {
    return (*this - o).length() <= tol.equalVector();
  }
  bool isParallelTo(const OdGeVector3d& o, const OdGeTol& tol = OdGeContext::gTol) const;
  // Parallel and pointing the same way; false for a zero vector.
  bool isCodirectionalTo(const OdGeVector3d& o, const OdGeTol& tol = OdGeContext::gTol) const;
  OdGeVector3d& transformBy(const OdGeMatrix3d& m);
  OdGeVector3d& rotateBy(double angle, const OdGeVector3d& axis);
  OdGeVector3d perpVector() const;

  OdGeVector3d operator-() const { return {-x, -y, -z}; }
  OdGeVector3d operator+(const OdGeVector3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
  OdGeVector3d operator-(const OdGeVector3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
  OdGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  OdGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  bool operator==(const OdGeVector3d& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const OdGeVector3d& o) const { return !(*this == o); }
  double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  static const OdGeVector3d kIdentity, kXAxis, kYAxis, kZAxis;
  double x = 0, y = 0, z = 0;

 private:
  double scaledLength() const;
};

class OD_SDK_API OdGePoint3d {
 public:
  OdGePoint3d() = default;
  OdGePoint3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
  OdGeVector3d operator-(const OdGePoint3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
  OdGePoint3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  OdGePoint3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  OdGePoint3d& operator+=(const OdGeVector3d& v) { return *this = *this + v; }
  double distanceTo(const OdGePoint3d& o) const { return (*this - o).length(); }
  bool isEqualTo(const OdGePoint3d& o, const OdGeTol& tol = OdGeContext::gTol) const {
    return distanceTo(o) <= tol.equalPoint();
  }
  OdGePoint3d& transformBy(const OdGeMatrix3d& m);
  OdGeVector3d asVector() const { return {x, y, z}; }
  OdGePoint2d convert2d() const { return {x, y}; }
  // The point's coordinates in the plane's own axes, projected onto the plane.
  OdGePoint2d convert2d(const OdGePlanarEnt& plane) const;
  bool operator==(const OdGePoint3d& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const OdGePoint3d& o) const { return !(*this == o); }
  double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  static const OdGePoint3d kOrigin;
  double x = 0, y = 0, z = 0;
};

// Affine 3D transform; entry(r, c) with the translation in column 3.
class OD_SDK_API OdGeMatrix3d {
 public:
  OdGeMatrix3d();
  static const OdGeMatrix3d kIdentity;

  double operator()(int r, int c) const { return m[r][c]; }
  double& operator()(int r, int c) { return m[r][c]; }
  OdGeMatrix3d operator*(const OdGeMatrix3d& o) const;
  OdGeMatrix3d& preMultBy(const OdGeMatrix3d& o) { return *this = o * *this; }
  OdGeMatrix3d& postMultBy(const OdGeMatrix3d& o) { return *this = *this * o; }
  OdGeMatrix3d inverse() const;
  bool isEqualTo(const OdGeMatrix3d& o, const OdGeTol& tol = OdGeContext::gTol) const;

  OdGeMatrix3d& setToIdentity();
  OdGeMatrix3d& setToTranslation(const OdGeVector3d& v);
  OdGeMatrix3d& setToRotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  // Maps the world frame onto (origin, x, y, z).
  OdGeMatrix3d& setCoordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                               const OdGeVector3d& zAxis);
  void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis, OdGeVector3d& zAxis) const;
  // The image of the world X axis: the matrix's first column.
  OdGeVector3d getCsXAxis() const { return OdGeVector3d(m[0][0], m[1][0], m[2][0]); }
  // Maps the frame (fromOrigin, fromX, fromY, fromZ) onto (toOrigin, toX, toY, toZ).
  OdGeMatrix3d& setToAlignCoordSys(const OdGePoint3d& fromOrigin, const OdGeVector3d& fromX, const OdGeVector3d& fromY,
                                   const OdGeVector3d& fromZ, const OdGePoint3d& toOrigin, const OdGeVector3d& toX,
                                   const OdGeVector3d& toY, const OdGeVector3d& toZ);
  static OdGeMatrix3d translation(const OdGeVector3d& v) { return OdGeMatrix3d().setToTranslation(v); }
  static OdGeMatrix3d rotation(double angle, const OdGeVector3d& axis,
                               const OdGePoint3d& center = OdGePoint3d::kOrigin) {
    return OdGeMatrix3d().setToRotation(angle, axis, center);
  }
  // Scaling about a point, by one factor or by one factor per world axis.
  static OdGeMatrix3d scaling(double factor, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  static OdGeMatrix3d scaling(double sx, double sy, double sz, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  // The largest factor by which the transform stretches a world axis.
  double scale() const;
  static OdGeMatrix3d worldToPlane(const OdGeVector3d& normal);
  static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);

  double m[4][4];
};

// The arbitrary-axis frame of a plane normal.
OD_SDK_API void odGeArbitraryAxes(const OdGeVector3d& normal, OdGeVector3d& xAxis, OdGeVector3d& yAxis);

class OD_SDK_API OdGePlanarEnt {
 public:
  OdGePlanarEnt() = default;
  OdGePlanarEnt(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis)
      : m_origin(origin), m_u(uAxis), m_v(vAxis) {}
  virtual ~OdGePlanarEnt() = default;
  void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1, OdGeVector3d& axis2) const {
    origin = m_origin;
    axis1 = m_u;
    axis2 = m_v;
  }
  OdGeVector3d normal() const { return m_u.crossProduct(m_v).normal(); }
  OdGePoint3d pointOnPlane() const { return m_origin; }

 protected:
  OdGePoint3d m_origin;
  OdGeVector3d m_u{1, 0, 0}, m_v{0, 1, 0};
};

class OD_SDK_API OdGePlane : public OdGePlanarEnt {
 public:
  OdGePlane() = default;
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis)
      : OdGePlanarEnt(origin, uAxis, vAxis) {}
  // Through the origin, with the arbitrary axes of the normal (those of OdGeMatrix3d::planeToWorld).
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal);
  static const OdGePlane kXYPlane;
};
