/*
 * Edits a multiline's style, justification, scale, normal and its chain of vertices. Vertices are
 * added and removed at the end, while moveVertexAt replaces one in place. Changed values pass
 * through the shared write helpers, except for the justification and the removal of a vertex,
 * which assert write access and trace by themselves.
 */
#include "DbMline.h"

OD_DB_DEFINE_MEMBERS(OdDbMline, OdDbEntity)

void OdDbMline::setStyle(const OdDbObjectId& id) {
  writeValue("setStyle", m_style, id);
}
void OdDbMline::setJustification(Mline::MlineJustification justification) {
  assertWriteEnabled();
  traceCall("setJustification", std::to_string(static_cast<int>(justification)));
  m_justification = justification;
}
void OdDbMline::setScale(double scale) {
  writeFinite("setScale", m_scale, scale);
}
void OdDbMline::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}

OdGePoint3d OdDbMline::vertexAt(int index) const {
  return m_vertices.at(static_cast<unsigned>(index));
}

void OdDbMline::moveVertexAt(int index, const OdGePoint3d& point) {
  assertWriteEnabled();
  // The index is checked first because the next line passes a reference to the array element
  // itself.
  if (index < 0 || index >= numVertices()) throw OdError_InvalidIndex();
  writePoint("moveVertexAt", m_vertices[static_cast<unsigned>(index)], point);
}

void OdDbMline::appendSeg(const OdGePoint3d& point) {
  OdGePoint3d p;
  // Writing to a local first means an exception here leaves the vertex list as it was.
  writePoint("appendSeg", p, point);
  m_vertices.append(p);
}

void OdDbMline::removeLastSeg(OdGePoint3d& lastPoint) {
  assertWriteEnabled();
  if (m_vertices.isEmpty()) throw OdError_InvalidIndex();
  traceCall("removeLastSeg");
  // The point is copied out before its vertex is removed. An empty multiline throws earlier,
  // leaving lastPoint unchanged.
  lastPoint = m_vertices.last();
  m_vertices.removeAt(m_vertices.size() - 1);
}
