#include "DbLeader.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbLeader, OdDbCurve)

namespace {
void checkFinite(const OdGePoint3d& p) {
  if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
    throw OdError(eInvalidInput, "non-finite point");
}
}  // namespace

OdGePoint3d OdDbLeader::vertexAt(int index) const {
  if (index < 0) throw OdError_InvalidIndex();
  return m_vertices[static_cast<unsigned>(index)];
}

bool OdDbLeader::setVertexAt(int index, const OdGePoint3d& p) {
  assertWriteEnabled();
  checkFinite(p);
  if (index < 0) throw OdError_InvalidIndex();
  traceCall("setVertexAt", std::to_string(index));
  m_vertices[static_cast<unsigned>(index)] = p;
  return true;
}

bool OdDbLeader::appendVertex(const OdGePoint3d& p) {
  assertWriteEnabled();
  checkFinite(p);
  traceCall("appendVertex");
  m_vertices.append(p);
  return true;
}

void OdDbLeader::removeLastVertex() {
  assertWriteEnabled();
  traceCall("removeLastVertex");
  if (!m_vertices.isEmpty()) m_vertices.removeAt(m_vertices.size() - 1);
}

#define OD_DB_FLAG_SETTER(Name, member, value) \
  void OdDbLeader::Name() {                    \
    assertWriteEnabled();                      \
    traceCall(#Name);                          \
    member = value;                            \
  }
OD_DB_FLAG_SETTER(enableArrowHead, m_arrowHead, true)
OD_DB_FLAG_SETTER(disableArrowHead, m_arrowHead, false)
OD_DB_FLAG_SETTER(setToSplineLeader, m_splined, true)
OD_DB_FLAG_SETTER(setToStraightLeader, m_splined, false)
OD_DB_FLAG_SETTER(detachAnnotation, m_annotation, OdDbObjectId())
#undef OD_DB_FLAG_SETTER

void OdDbLeader::setHasHookLine(bool on) {
  assertWriteEnabled();
  traceCall("setHasHookLine");
  m_hookLine = on;
}

void OdDbLeader::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  if (n.isZeroLength()) throw OdError(eInvalidInput, "zero normal");
  traceCall("setNormal");
  m_normal = n.normal();
}

void OdDbLeader::attachAnnotation(const OdDbObjectId& id) {
  assertWriteEnabled();
  traceCall("attachAnnotation");
  m_annotation = id;
}

OdResult OdDbLeader::getStartPoint(OdGePoint3d& p) const {
  if (m_vertices.isEmpty()) return eInvalidIndex;
  p = m_vertices.first();
  return eOk;
}

OdResult OdDbLeader::getEndPoint(OdGePoint3d& p) const {
  if (m_vertices.isEmpty()) return eInvalidIndex;
  p = m_vertices.last();
  return eOk;
}
