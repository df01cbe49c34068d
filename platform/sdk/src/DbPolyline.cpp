/*
 * Stores a lightweight polyline as 2D vertices, each with a bulge and a start and end width, in a
 * plane given by a normal and an elevation. m_oddWidths counts the vertices that do not share the
 * first vertex's width, so getConstantWidth can answer without a walk; each method that changes
 * widths or the vertex list must keep it right. Segments run from a vertex to the next, and the
 * last wraps to the first when closed. Area and distance are worked out by shared planar functions
 * on a copy of the vertices.
 */
#include "DbPolyline.h"

#include <cmath>
#include <vector>

#include "DbCurve.h"
#include "PolylineGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDbPolyline, OdDbCurve)

void OdDbPolyline::addVertexAt(unsigned int index, const OdGePoint2d& pt, double bulge, double startWidth,
                               double endWidth) {
  assertWriteEnabled();
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) throw OdError(eInvalidInput, "non-finite point");
  traceCall("addVertexAt", std::to_string(index));
  // Read before the insert, while the count still describes the old vertices. A negative width
  // means the constant one: if all widths are 0.5, passing -1 and -1 stores 0.5 and 0.5, while
  // with mixed widths it stores 0.
  const double constant = getConstantWidth();
  const Vertex v{pt, bulge, startWidth < 0 ? constant : startWidth, endWidth < 0 ? constant : endWidth};
  m_verts.insertAt(index, v);
  // A new first vertex measures the others anew; the insert moved them all already.
  if (index == 0)
    countOddWidths();
  else if (!sharesFirstWidth(v))
    ++m_oddWidths;
}

void OdDbPolyline::removeVertexAt(unsigned int index) {
  assertWriteEnabled();
  traceCall("removeVertexAt", std::to_string(index));
  // Judged before the removal, while the vertex and the first one are still there to compare; the
  // bounds test keeps a bad index from being read.
  const bool odd = index < numVerts() && !sharesFirstWidth(m_verts[index]);
  m_verts.removeAt(index);
  if (index == 0)
    countOddWidths();
  else if (odd)
    --m_oddWidths;
}

// The full recount, needed whenever the first vertex's start width may have changed, since that is
// what the others are measured against.
void OdDbPolyline::countOddWidths() {
  m_oddWidths = 0;
  for (const Vertex& v : m_verts)
    if (!sharesFirstWidth(v)) ++m_oddWidths;
}

void OdDbPolyline::getPointAt(unsigned int index, OdGePoint2d& pt) const {
  pt = m_verts[index].point;
}

void OdDbPolyline::getPointAt(unsigned int index, OdGePoint3d& pt) const {
  const OdGePoint2d p = m_verts[index].point;
  OdGeVector3d ax, ay;
  odGeArbitraryAxes(m_normal, ax, ay);
  // The stored point is in the polyline's own plane, so it is carried along the plane's axes and
  // lifted by the elevation. With normal (0, 0, 1) and elevation 5, the vertex (2, 3) becomes (2,
  // 3, 5).
  pt = OdGePoint3d::kOrigin + ax * p.x + ay * p.y + m_normal * m_elevation;
}

void OdDbPolyline::setPointAt(unsigned int index, const OdGePoint2d& pt) {
  assertWriteEnabled();
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) throw OdError(eInvalidInput, "non-finite point");
  traceCall("setPointAt", std::to_string(index));
  m_verts[index].point = pt;
}

double OdDbPolyline::getBulgeAt(unsigned int index) const {
  return m_verts[index].bulge;
}

void OdDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  assertWriteEnabled();
  traceCall("setBulgeAt", std::to_string(index));
  m_verts[index].bulge = bulge;
}

void OdDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  const Vertex& v = m_verts[index];
  startWidth = v.startWidth;
  endWidth = v.endWidth;
}

void OdDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  assertWriteEnabled();
  traceCall("setWidthsAt", std::to_string(index));
  Vertex& v = m_verts[index];
  // Another first start width measures every vertex anew.
  if (index == 0 && !(startWidth == v.startWidth)) {
    v.startWidth = startWidth;
    v.endWidth = endWidth;
    countOddWidths();
    return;
  }
  // The vertex's old share leaves the count before the new one enters, so the count stays right
  // whether it was odd, becomes odd or both. Vertex 0 also comes here when only its end width
  // changes.
  if (!sharesFirstWidth(v)) --m_oddWidths;
  v.startWidth = startWidth;
  v.endWidth = endWidth;
  if (!sharesFirstWidth(v)) ++m_oddWidths;
}

double OdDbPolyline::getConstantWidth() const {
  // Zero stands for no vertices and for mixed widths as well as for a true width of 0. If all are
  // 2 and one end width becomes 5, the count is 1 and the answer turns from 2 to 0.
  return m_verts.isEmpty() || m_oddWidths > 0 ? 0.0 : m_verts[0].startWidth;
}

void OdDbPolyline::setConstantWidth(double width) {
  assertWriteEnabled();
  traceCall("setConstantWidth");
  // The width is held only in the vertices, so on an empty polyline nothing is kept.
  for (Vertex& v : m_verts) v.startWidth = v.endWidth = width;
  countOddWidths();
}

void OdDbPolyline::setClosed(bool v) {
  writeValue("setClosed", m_closed, v);
}
void OdDbPolyline::setPlinegen(bool v) {
  writeValue("setPlinegen", m_plinegen, v);
}
void OdDbPolyline::setElevation(double v) {
  writeValue("setElevation", m_elevation, v);
}
void OdDbPolyline::setThickness(double v) {
  writeValue("setThickness", m_thickness, v);
}

void OdDbPolyline::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}

OdResult OdDbPolyline::getStartPoint(OdGePoint3d& p) const {
  if (m_verts.isEmpty()) return eInvalidIndex;
  getPointAt(0, p);
  return eOk;
}

OdResult OdDbPolyline::getEndPoint(OdGePoint3d& p) const {
  // Must come first: the count is unsigned, so less one would wrap round to a huge index.
  if (m_verts.isEmpty()) return eInvalidIndex;
  // A closed polyline ends where it starts.
  getPointAt(m_closed ? 0 : numVerts() - 1, p);
  return eOk;
}

namespace {
// Copies points and bulges in the polyline's plane; elevation, normal and widths play no part in
// what is worked out from it.
std::vector<OdPlanarVertex> planar(const OdDbPolyline& pl) {
  std::vector<OdPlanarVertex> out(pl.numVerts());
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    pl.getPointAt(i, out[i].point);
    out[i].bulge = pl.getBulgeAt(i);
  }
  return out;
}
}  // namespace

// The order of the tests matters. A single vertex is a point even when closed, the last vertex of
// an open polyline starts no segment, and two equal points are coincident whatever the bulge.
OdDbPolyline::SegType OdDbPolyline::segType(unsigned int index) const {
  const Vertex& v = m_verts[index];
  if (numVerts() == 1) return kPoint;
  if (!m_closed && index == numVerts() - 1) return kEmpty;
  // The remainder closes the ring: with 4 vertices, index 3 is paired with 0.
  const Vertex& next = m_verts[(index + 1) % numVerts()];
  if (v.point == next.point) return kCoincident;
  return v.bulge != 0.0 ? kArc : kLine;
}

// Wraps at the last index even when the polyline is open, so ask segType first whether there is a
// segment at all.
void OdDbPolyline::getLineSegAt(unsigned int index, OdGeLineSeg2d& line) const {
  const Vertex& v = m_verts[index];
  line.set(v.point, m_verts[(index + 1) % numVerts()].point);
}

void OdDbPolyline::getArcSegAt(unsigned int index, OdGeCircArc2d& arc) const {
  const Vertex& v = m_verts[index];
  // The bulge is the tangent of a quarter of the arc's angle, so 1 gives a half circle and the
  // sign gives the direction.
  arc = OdGeCircArc2d(v.point, m_verts[(index + 1) % numVerts()].point, v.bulge, false);
}

OdResult OdDbPolyline::getArea(double& area) const {
  area = odPlanarArea(planar(*this), m_closed);
  return eOk;
}

OdResult OdDbPolyline::getEndParam(double& param) const {
  param = odEndParam(numVerts(), m_closed);
  return eOk;
}

OdResult OdDbPolyline::getDistAtParam(double param, double& dist) const {
  // The helper's status is passed on, so check it before using dist.
  return odPlanarDistAtParam(planar(*this), m_closed, param, dist);
}
