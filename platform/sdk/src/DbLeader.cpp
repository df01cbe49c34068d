/*
 * Edits and reads a leader: a chain of vertices, flags for arrowhead, spline and hook line, and
 * the id of an attached annotation. Vertex edits first assert write access, and those that take a
 * point check it before tracing the call and touching the array. The other setters hand one field
 * to a shared write helper.
 */
#include "DbLeader.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS(OdDbLeader, OdDbCurve)

namespace {
// Throws if a coordinate is NaN or infinite, so such a point never reaches the vertex array
// through the methods below.
void checkFinite(const OdGePoint3d& p) {
  if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
    throw OdError(eInvalidInput, "non-finite point");
}
}  // namespace

OdGePoint3d OdDbLeader::vertexAt(int index) const {
  // Tested before the cast, which would turn -1 into a huge unsigned index.
  if (index < 0) throw OdError_InvalidIndex();
  return m_vertices[static_cast<unsigned>(index)];
}

// A non-finite point or negative index throws before the call is traced or a vertex changes. The
// return value is true on every normal return, so it carries no failure.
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
  // On an empty leader the call is still traced but removes nothing.
  if (!m_vertices.isEmpty()) m_vertices.removeAt(m_vertices.size() - 1);
}

void OdDbLeader::enableArrowHead() {
  writeValue("enableArrowHead", m_arrowHead, true);
}
void OdDbLeader::disableArrowHead() {
  writeValue("disableArrowHead", m_arrowHead, false);
}
void OdDbLeader::setToSplineLeader() {
  writeValue("setToSplineLeader", m_splined, true);
}
void OdDbLeader::setToStraightLeader() {
  writeValue("setToStraightLeader", m_splined, false);
}
void OdDbLeader::detachAnnotation() {
  // A null id stands for "no annotation"; attachAnnotation writes the same field.
  writeValue("detachAnnotation", m_annotation, OdDbObjectId());
}

void OdDbLeader::setHasHookLine(bool on) {
  writeValue("setHasHookLine", m_hookLine, on);
}

void OdDbLeader::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}

void OdDbLeader::setDirection(const OdGeVector3d& d) {
  writeNormal("setDirection", m_direction, d);
}

void OdDbLeader::attachAnnotation(const OdDbObjectId& id) {
  writeValue("attachAnnotation", m_annotation, id);
}

OdResult OdDbLeader::getStartPoint(OdGePoint3d& p) const {
  // Without vertices there is no start, and p keeps the caller's value.
  if (m_vertices.isEmpty()) return eInvalidIndex;
  p = m_vertices.first();
  return eOk;
}

OdResult OdDbLeader::getEndPoint(OdGePoint3d& p) const {
  if (m_vertices.isEmpty()) return eInvalidIndex;
  p = m_vertices.last();
  return eOk;
}
