/*
 * Backs the parameter shapes recorded with 3D solids: their run-time classes, traced setters and
 * placement. A setter hands its field, the new value and the text of its arguments to a store
 * helper, or traces and checks the status itself as the loft does. A solid's shape is reached
 * through the shared extension object, which casts what the solid has recorded.
 */
#include "Vn3dSolidShape.h"

#include <sstream>

OD_RX_DEFINE_MEMBERS_NOCTOR(CVn3dSolidShape, OdRxObject, "CVn3dSolidShape")
OD_RX_DEFINE_MEMBERS_NOCTOR(CVn3dSolidShapePE, OdRxObject, "CVn3dSolidShapePE")
OD_RX_DEFINE_MEMBERS(CVnBox, CVn3dSolidShape, "CVnBox")
OD_RX_DEFINE_MEMBERS(CVnCylinder, CVn3dSolidShape, "CVnCylinder")
OD_RX_DEFINE_MEMBERS(CVnCone, CVn3dSolidShape, "CVnCone")
OD_RX_DEFINE_MEMBERS(CVnPyramid, CVn3dSolidShape, "CVnPyramid")
OD_RX_DEFINE_MEMBERS(CVnSphere, CVn3dSolidShape, "CVnSphere")
OD_RX_DEFINE_MEMBERS(CVnTorus, CVn3dSolidShape, "CVnTorus")
OD_RX_DEFINE_MEMBERS(CVnWedge, CVn3dSolidShape, "CVnWedge")
OD_RX_DEFINE_MEMBERS(CVnExtrusion, CVn3dSolidShape, "CVnExtrusion")
OD_RX_DEFINE_MEMBERS(CVnRevolve, CVn3dSolidShape, "CVnRevolve")
OD_RX_DEFINE_MEMBERS(CVnSweep, CVn3dSolidShape, "CVnSweep")
OD_RX_DEFINE_MEMBERS(CVnLoft, CVn3dSolidShape, "CVnLoft")
OD_RX_DEFINE_MEMBERS(CVnOtherShape, CVn3dSolidShape, "CVnOtherShape")

std::string CVn3dSolidShape::num(double v) {
  // Seventeen significant digits identify a double exactly, so 0.1 prints as 0.10000000000000001.
  std::ostringstream s;
  s.precision(17);
  s << v;
  return s.str();
}

void CVn3dSolidShape::trace(const char* what, const std::string& args) const {
  if (!odTraceEnabled()) return;
  odTrace(isA()->name().toUtf8() + "::" + what + "(" + args + ")");
}

int CVn3dSolidShape::SetPosition(const OdGePoint3d& p) {
  return storePoint("SetPosition", m_position, p);
}

// The shape can only be turned about Z: with X axis (0, 1, 0), Z cross X gives Y axis (-1, 0, 0).
OdGeMatrix3d CVn3dSolidShape::GetTransform() const {
  const OdGeVector3d z = OdGeVector3d::kZAxis;
  return OdGeMatrix3d().setCoordSystem(m_position, m_xAxis, z.crossProduct(m_xAxis), z);
}

// The flag goes into the trace text only; the lambda delays formatting until store calls it.
int CVnCone::SetBaseRadius(double v, bool flag) {
  return store("SetBaseRadius", m_base, v, [&] { return num(v) + (flag ? ", true" : ", false"); });
}

int CVnCone::SetTopRadius(double v, bool flag) {
  return store("SetTopRadius", m_top, v, [&] { return num(v) + (flag ? ", true" : ", false"); });
}

int CVnRevolve::SetAxisDirection(const OdGeVector3d& v) {
  return store("SetAxisDirection", m_axisDirection, v, [&] { return num(v.x) + ", " + num(v.y) + ", " + num(v.z); });
}

int CVnLoft::SetNormal(OdDbLoftOptions::NormalOption normal, bool ruled) {
  // Traced before the status test, so a refused call is still logged while the options stay as
  // they were.
  trace("SetNormal", std::to_string(static_cast<int>(normal)) + (ruled ? ", true" : ", false"));
  if (status() != 0) return status();
  m_options.setNormal(normal);
  m_options.setRuled(ruled);
  return 0;
}

CVn3dSolidShapePtr CVn3dSolidShapePE::GetShape(const OdDb3dSolidPtr& solid, int) const {
  if (solid.isNull()) return CVn3dSolidShapePtr();
  return CVn3dSolidShape::cast(solid->recordedShape().get());
}

CVn3dSolidShapePE* vnSolidShapeExtension() {
  static OdStaticRxObject<CVn3dSolidShapePE> extension;
  return &extension;
}
