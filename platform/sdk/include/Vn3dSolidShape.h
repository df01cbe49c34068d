#pragma once
// The solid history of the host's drawing-database library: the primitive recorded with a 3D solid, reached
// through the protocol extension CVn3dSolidShapePE of OdDb3dSolid. Each kind is a class of its own directly
// under CVn3dSolidShape, so no kind answers for another under queryX (a cone is no cylinder).
//
// Getters answer what was stored. Setters trace their call, and answer the shape's status: 0 stores the value,
// any other status refuses it and stores nothing.
#include <string>

#include "Db3dSolid.h"
#include "DbSurface.h"

class OD_SDK_API CVn3dSolidShape : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(CVn3dSolidShape);

 public:
  OdGePoint3d GetPosition() const { return m_position; }
  int SetPosition(const OdGePoint3d& p);
  // The primitive's coordinate system: its position and X axis, Z up.
  OdGeMatrix3d GetTransform() const;
  // Host and tests.
  OdGeVector3d xAxis() const { return m_xAxis; }
  void setXAxis(const OdGeVector3d& x) { m_xAxis = x; }
  int status() const { return m_status; }
  void setStatus(int s) { m_status = s; }

 protected:
  // Stores the value when the status lets it; answers the status. args makes the call's arguments as the trace
  // shows them, only while tracing: a drawing's load sets every shape.
  template <class V, class Args>
  int store(const char* what, V& member, const V& value, Args&& args) {
    if (odTraceEnabled()) trace(what, args());
    if (m_status == 0) member = value;
    return m_status;
  }
  int storeDouble(const char* what, double& member, double value) {
    return store(what, member, value, [&] { return num(value); });
  }
  int storePoint(const char* what, OdGePoint3d& member, const OdGePoint3d& p) {
    return store(what, member, p, [&] { return num(p.x) + ", " + num(p.y) + ", " + num(p.z); });
  }
  static std::string num(double v);
  void trace(const char* what, const std::string& args) const;

 private:
  OdGePoint3d m_position;
  OdGeVector3d m_xAxis{1, 0, 0};
  int m_status = 0;
};
using CVn3dSolidShapePtr = OdSmartPtr<CVn3dSolidShape>;

// The record of a solid; attached to OdDb3dSolid while the library is loaded.
class OD_SDK_API CVn3dSolidShapePE : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(CVn3dSolidShapePE);

 public:
  // The solid's recorded primitive, or null.
  virtual CVn3dSolidShapePtr GetShape(const OdDb3dSolidPtr& solid, int flag) const;
};

// The library's one instance, attached by odInitialize.
OD_SDK_API CVn3dSolidShapePE* vnSolidShapeExtension();

#define VN_SHAPE_DOUBLE(Name, member)           \
  double Get##Name() const {                    \
    return member;                              \
  }                                             \
  int Set##Name(double v) {                     \
    return storeDouble("Set" #Name, member, v); \
  }

class OD_SDK_API CVnBox : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnBox);

 public:
  VN_SHAPE_DOUBLE(Length, m_length)
  VN_SHAPE_DOUBLE(Width, m_width)
  VN_SHAPE_DOUBLE(Height, m_height)

 private:
  double m_length = 1.0, m_width = 1.0, m_height = 1.0;
};

class OD_SDK_API CVnCylinder : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnCylinder);

 public:
  VN_SHAPE_DOUBLE(Height, m_height)
  VN_SHAPE_DOUBLE(Radius, m_radius)
  VN_SHAPE_DOUBLE(FirstRadius, m_first)
  VN_SHAPE_DOUBLE(SecondRadius, m_second)
  // Elliptical while its two radii differ (a NaN differs from everything).
  bool IsElliptical() const { return !(m_first == m_second); }

 private:
  double m_height = 1.0, m_radius = 1.0, m_first = 1.0, m_second = 1.0;
};

class OD_SDK_API CVnCone : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnCone);

 public:
  VN_SHAPE_DOUBLE(Height, m_height)
  double GetBaseRadius() const { return m_base; }
  int SetBaseRadius(double v, bool flag);
  VN_SHAPE_DOUBLE(BaseSecondRadius, m_baseSecond)
  double GetTopRadius() const { return m_top; }
  int SetTopRadius(double v, bool flag);

 private:
  double m_height = 1.0, m_base = 1.0, m_baseSecond = 1.0, m_top = 0.0;
};

class OD_SDK_API CVnExtrusion : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnExtrusion);

 public:
  VN_SHAPE_DOUBLE(Height, m_height)
  // Radians.
  VN_SHAPE_DOUBLE(TaperAngle, m_taper)
  // World coordinates.
  OdGeVector3d GetDirection() const { return m_direction; }
  // Host and tests.
  void setDirection(const OdGeVector3d& d) { m_direction = d; }

 private:
  double m_height = 1.0, m_taper = 0.0;
  OdGeVector3d m_direction{0, 0, 1};
};

class OD_SDK_API CVnLoft : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnLoft);

 public:
  // The path curve; the null id when the loft has none.
  OdDbObjectId GetPath() const { return m_path; }
  int GetNumberOfGuideCurves() const { return m_guides; }
  int GetNumberOfCrossSections() const { return m_sections; }
  // The normal option as stored, also outside the named options.
  OdDbLoftOptions::NormalOption GetNormalOption() const { return m_options.normal(); }
  void GetLoftOptions(OdDbLoftOptions& options) const { options = m_options; }
  // The normal option and the ruled flag, written together.
  int SetNormal(OdDbLoftOptions::NormalOption normal, bool ruled);
  // Radians.
  VN_SHAPE_DOUBLE(StartDraftAngle, m_startDraft)
  VN_SHAPE_DOUBLE(EndDraftAngle, m_endDraft)
  VN_SHAPE_DOUBLE(StartMagnitude, m_startMagnitude)
  VN_SHAPE_DOUBLE(EndMagnitude, m_endMagnitude)
  // Host and tests.
  void setPath(const OdDbObjectId& id) { m_path = id; }
  void setNumberOfGuideCurves(int n) { m_guides = n; }
  void setNumberOfCrossSections(int n) { m_sections = n; }
  void setLoftOptions(const OdDbLoftOptions& options) { m_options = options; }

 private:
  OdDbObjectId m_path;
  int m_guides = 0, m_sections = 0;
  OdDbLoftOptions m_options;
  double m_startDraft = 0.0, m_endDraft = 0.0, m_startMagnitude = 0.0, m_endMagnitude = 0.0;
};

// Corner radii: the distance from the axis to a corner of the base and of the top.
class OD_SDK_API CVnPyramid : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnPyramid);

 public:
  VN_SHAPE_DOUBLE(Height, m_height)
  VN_SHAPE_DOUBLE(BaseRadius, m_base)
  VN_SHAPE_DOUBLE(TopRadius, m_top)
  // As stored: a drawing may hold fewer than 3.
  int GetNumberOfSides() const { return m_sides; }
  int SetNumberOfSides(int n) {
    return store("SetNumberOfSides", m_sides, n, [&] { return std::to_string(n); });
  }

 private:
  double m_height = 1.0, m_base = 1.0, m_top = 0.0;
  int m_sides = 4;
};

class OD_SDK_API CVnSphere : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnSphere);

 public:
  VN_SHAPE_DOUBLE(Radius, m_radius)

 private:
  double m_radius = 1.0;
};

class OD_SDK_API CVnTorus : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnTorus);

 public:
  VN_SHAPE_DOUBLE(TorusRadius, m_torus)
  VN_SHAPE_DOUBLE(TubeRadius, m_tube)

 private:
  double m_torus = 2.0, m_tube = 0.5;
};

class OD_SDK_API CVnWedge : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnWedge);

 public:
  VN_SHAPE_DOUBLE(Length, m_length)
  VN_SHAPE_DOUBLE(Width, m_width)
  VN_SHAPE_DOUBLE(Height, m_height)

 private:
  double m_length = 1.0, m_width = 1.0, m_height = 1.0;
};

class OD_SDK_API CVnRevolve : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnRevolve);

 public:
  // Radians.
  VN_SHAPE_DOUBLE(RevolveAngle, m_angle)
  // World coordinates, as the profile was turned.
  OdGePoint3d GetAxisPoint() const { return m_axisPoint; }
  int SetAxisPoint(const OdGePoint3d& p) { return storePoint("SetAxisPoint", m_axisPoint, p); }
  OdGeVector3d GetAxisDirection() const { return m_axisDirection; }
  int SetAxisDirection(const OdGeVector3d& v);

 private:
  double m_angle = 2 * 3.141592653589793;
  OdGePoint3d m_axisPoint;
  OdGeVector3d m_axisDirection{0, 1, 0};
};

class OD_SDK_API CVnSweep : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnSweep);

 public:
  // Radians.
  VN_SHAPE_DOUBLE(ProfileRotation, m_rotation)
  VN_SHAPE_DOUBLE(Twist, m_twist)
  VN_SHAPE_DOUBLE(Scale, m_scale)
  void GetSweepOptions(OdDbSweepOptions& options) const { options = m_options; }
  // Host and tests.
  void setSweepOptions(const OdDbSweepOptions& options) { m_options = options; }

 private:
  double m_rotation = 0.0, m_twist = 0.0, m_scale = 1.0;
  OdDbSweepOptions m_options;
};
#undef VN_SHAPE_DOUBLE

// A primitive of a kind the history records under a name of its own, outside the kinds above.
class OD_SDK_API CVnOtherShape : public CVn3dSolidShape {
  OD_RX_DECLARE_MEMBERS(CVnOtherShape);

 public:
  const OdString& kindName() const { return m_kind; }
  void setKindName(const OdString& kind) { m_kind = kind; }

 private:
  OdString m_kind;
};

// Host and tests: a new shape of the class's kind.
template <class Kind>
OdSmartPtr<Kind> vnNewShape() {
  return OdSmartPtr<Kind>(Kind::desc()->create());
}
