#pragma once
// The solid history of the host's drawing-database library: the primitive recorded with a 3D solid, reached
// through the protocol extension CVn3dSolidShapePE of OdDb3dSolid. Each kind is a class of its own directly
// under CVn3dSolidShape, so no kind answers for another under queryX (a cone is no cylinder).
//
// Getters answer what was stored. Setters trace their call, and answer the shape's status: 0 stores the value,
// any other status refuses it and stores nothing.
#include "Db3dSolid.h"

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
  // Stores the value when the status lets it; answers the status.
  template <class V>
  int store(const char* what, V& member, const V& value, const std::string& args) {
    trace(what, args);
    if (m_status == 0) member = value;
    return m_status;
  }
  int storeDouble(const char* what, double& member, double value) { return store(what, member, value, num(value)); }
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
  bool IsElliptical() const { return m_elliptical; }
  // Host and tests.
  void setElliptical(bool on) { m_elliptical = on; }

 private:
  double m_height = 1.0, m_radius = 1.0, m_first = 1.0, m_second = 1.0;
  bool m_elliptical = false;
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
  // Host and tests.
  void setPath(const OdDbObjectId& id) { m_path = id; }
  void setNumberOfGuideCurves(int n) { m_guides = n; }
  void setNumberOfCrossSections(int n) { m_sections = n; }

 private:
  OdDbObjectId m_path;
  int m_guides = 0, m_sections = 0;
};

// The kinds whose own operations come with their extensions.
#define VN_SHAPE_KIND(Kind)                        \
  class OD_SDK_API Kind : public CVn3dSolidShape { \
    OD_RX_DECLARE_MEMBERS(Kind);                   \
  };
VN_SHAPE_KIND(CVnPyramid)
VN_SHAPE_KIND(CVnSphere)
VN_SHAPE_KIND(CVnTorus)
VN_SHAPE_KIND(CVnWedge)
VN_SHAPE_KIND(CVnRevolve)
VN_SHAPE_KIND(CVnSweep)
#undef VN_SHAPE_KIND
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
