/*
 * Keeps a 3D polyline's vertices as ids of owned database objects, or in m_outside while the
 * polyline is in no database. splineFit() goes through straighten() to recover the frame, marks it
 * as control vertices and inserts the computed fit vertices between them. Two filtered views then
 * serve the readers: drawn() feeds area, end parameter and distance, while frame() gives
 * getSpline() its control points.
 */
#include "Db3dPolyline.h"

#include <cmath>
#include <vector>

#include "DbDatabase.h"
#include "PolylineGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDb3dPolylineVertex, OdDbVertex)
OD_DB_DEFINE_MEMBERS(OdDb3dPolyline, OdDbCurve)

void OdDb3dPolylineVertex::setPosition(const OdGePoint3d& p) {
  assertWriteEnabled();
  // Tested before the trace and the write, so a NaN or infinite coordinate leaves the old position
  // in place.
  if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
    throw OdError(eInvalidInput, "non-finite point");
  traceCall("setPosition");
  m_position = p;
}

void OdDb3dPolylineVertex::setVertexType(OdDb::Vertex3dType t) {
  assertWriteEnabled();
  if (t < OdDb::k3dSimpleVertex || t > OdDb::k3dFitVertex) throw OdError(eInvalidInput, "vertex type");
  traceCall("setVertexType");
  m_type = t;
}

// Without a database the vertex is held in m_outside, handle is unused and the returned id is
// null. Such vertices are not reached by vertexIterator(), hence not by the measuring methods
// either; positionsOutsideDatabase() reads them.
OdDbObjectId OdDb3dPolyline::appendVertex(OdDb3dPolylineVertex* vertex, const OdDbHandle& handle) {
  assertWriteEnabled();
  if (!vertex) throw OdError(eNullPtr);
  OdDbDatabase* db = database();
  traceCall("appendVertex");
  if (!db) {
    m_outside.append(OdSmartPtr<OdDb3dPolylineVertex>(vertex));
    return OdDbObjectId();
  }
  vertex->setDatabaseDefaults(db);
  OdDbObjectId id = db->addOdDbObject(vertex, objectId(), handle);
  m_vertices.append(id);
  return id;
}

OdGePoint3dArray OdDb3dPolyline::positionsOutsideDatabase() const {
  OdGePoint3dArray points;
  for (const auto& v : m_outside) points.append(v->position());
  return points;
}

OdDbObjectIteratorPtr OdDb3dPolyline::vertexIterator() const {
  return OdDbObjectIterator::createObject(this, m_vertices);
}

void OdDb3dPolyline::setPolyType(OdDb::Poly3dType t) {
  assertWriteEnabled();
  if (t < OdDb::k3dSimplePoly || t > OdDb::k3dCubicSplinePoly) throw OdError(eInvalidInput, "polyline type");
  traceCall("setPolyType", std::to_string(static_cast<int>(t)));
  // Changes the type alone. With a spline type drawn() returns fit vertices only, so without any
  // the curve measures as empty.
  m_type = t;
}

void OdDb3dPolyline::makeClosed() {
  assertWriteEnabled();
  traceCall("makeClosed");
  m_closed = true;
}

void OdDb3dPolyline::makeOpen() {
  assertWriteEnabled();
  traceCall("makeOpen");
  m_closed = false;
}

namespace {
OdDb3dPolylineVertexPtr vertexOf(const OdDbObjectId& id, OdDb::OpenMode mode) {
  return OdDb3dPolylineVertex::cast(id.openObject(mode).get());
}

// The positions of the vertices the filter keeps, erased ones passed over.
template <class Keep>
std::vector<OdGePoint3d> positions(const OdDb3dPolyline& pl, Keep keep) {
  std::vector<OdGePoint3d> out;
  for (OdDbObjectIteratorPtr it = pl.vertexIterator(); !it->done(); it->step()) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::cast(it->entity().get());
    if (!v.isNull() && keep(v->vertexType())) out.push_back(v->position());
  }
  return out;
}

std::vector<OdGePoint3d> drawn(const OdDb3dPolyline& pl) {
  // A simple polyline draws its vertices whatever their type; a spline leaves its control vertices
  // out.
  const bool spline = pl.polyType() != OdDb::k3dSimplePoly;
  return positions(pl, [&](OdDb::Vertex3dType t) { return !spline || t == OdDb::k3dFitVertex; });
}

std::vector<OdGePoint3d> frame(const OdDb3dPolyline& pl) {
  return positions(pl, [](OdDb::Vertex3dType t) { return t != OdDb::k3dFitVertex; });
}
}  // namespace

void OdDb3dPolyline::straighten() {
  assertWriteEnabled();
  traceCall("straighten");
  OdDbObjectIdArray kept;
  for (const OdDbObjectId& id : m_vertices) {
    // Erased ids become null here, so they skip both type tests and stay in the list at their old
    // place.
    OdDb3dPolylineVertexPtr v = id.isErased() ? OdDb3dPolylineVertexPtr() : vertexOf(id, OdDb::kForWrite);
    if (!v.isNull() && v->vertexType() == OdDb::k3dFitVertex) {
      v->erase();
      continue;
    }
    if (!v.isNull() && v->vertexType() == OdDb::k3dControlVertex) v->setVertexType(OdDb::k3dSimpleVertex);
    kept.append(id);
  }
  m_vertices = kept;
  m_type = OdDb::k3dSimplePoly;
}

void OdDb3dPolyline::splineFit(OdDb::Poly3dType splineType, short splineSegs) {
  assertWriteEnabled();
  if (splineType != OdDb::k3dQuadSplinePoly && splineType != OdDb::k3dCubicSplinePoly)
    throw OdError(eInvalidInput, "spline type");
  // Comes before m_type is set, since straighten() resets it to k3dSimplePoly. It also removes
  // earlier fit vertices, which must not turn into control points.
  straighten();
  traceCall("splineFit", std::to_string(static_cast<int>(splineType)) + "," + std::to_string(splineSegs));
  m_type = splineType;
  OdDbDatabase* db = database();
  std::vector<OdGePoint3d> control;
  std::vector<unsigned> at;
  for (unsigned i = 0; i < m_vertices.size(); ++i) {
    if (m_vertices[i].isErased()) continue;
    OdDb3dPolylineVertexPtr v = vertexOf(m_vertices[i], OdDb::kForWrite);
    v->setVertexType(OdDb::k3dControlVertex);
    control.push_back(v->position());
    at.push_back(i);
  }
  // Outside a database no fit vertices can be created, but the type set above remains.
  if (control.empty() || !db) return;
  const int perSpan = std::max(1, std::abs(static_cast<int>(splineSegs)));
  std::vector<OdGePoint3d> fit =
      odBSplineSamples(control, splineType == OdDb::k3dQuadSplinePoly ? 2 : 3, m_closed, perSpan);
  // Fit vertex j lies in frame span j / perSpan and follows that span's first control vertex; from the back, each
  // right after its control vertex, so they end in order and the places still to come stay where they are.
  for (size_t j = fit.size(); j-- > 0;) {
    // With perSpan 4 and 3 control points, j = 5 gives span 1; a j of 12 would give 3 and is held
    // to 2, the last control vertex.
    size_t span = std::min(j / static_cast<size_t>(perSpan), control.size() - 1);
    OdDb3dPolylineVertexPtr like = vertexOf(m_vertices[at[span]], OdDb::kForRead);
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setDatabaseDefaults(db);
    v->setPropertiesFrom(like.get());
    v->setPosition(fit[j]);
    v->setVertexType(OdDb::k3dFitVertex);
    // With control vertices at 0, 1 and 2 and perSpan 2, fit 3 goes in at place 2, then fit 2 at
    // the same place pushes it along, leaving control 1, fit 2, fit 3.
    m_vertices.insertAt(at[span] + 1, db->addOdDbObject(v.get(), objectId()));
  }
}

OdResult OdDb3dPolyline::getSpline(OdDbSplinePtr& spline) const {
  const int degree = m_type == OdDb::k3dQuadSplinePoly ? 2 : (m_type == OdDb::k3dCubicSplinePoly ? 3 : 1);
  std::vector<OdGePoint3d> control = frame(*this);
  // Needs 2 points for a simple polyline, 3 for a quadratic and 4 for a cubic one. On failure
  // spline is left as it was.
  if (static_cast<int>(control.size()) < degree + 1) return eInvalidInput;
  OdArray<OdGePoint3d> points;
  for (const OdGePoint3d& p : control) points.append(p);
  spline = OdDbSpline::createObject();
  spline->setNurbsData(degree, m_closed, points);
  return eOk;
}

OdResult OdDb3dPolyline::getArea(double& area) const {
  // Unlike the two methods below, the area does not depend on m_closed.
  area = odPolygonArea(drawn(*this));
  return eOk;
}

OdResult OdDb3dPolyline::getEndParam(double& param) const {
  param = odEndParam(drawn(*this).size(), m_closed);
  return eOk;
}

OdResult OdDb3dPolyline::getDistAtParam(double param, double& dist) const {
  return odPolygonDistAtParam(drawn(*this), m_closed, param, dist);
}
