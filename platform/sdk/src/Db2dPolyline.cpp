/*
 * Keeps a 2D polyline as an ordered list of vertex ids, the vertices themselves being database
 * objects owned by the polyline. curveFit() and splineFit() first call unfit() to get back to the
 * frame vertices, then add computed ones through insertVertex(). Area, end parameter and distance
 * are not taken from the list directly: drawn() picks the vertices that make up the visible shape
 * for the current type, and the planar geometry functions work on those.
 */
#include "Db2dPolyline.h"

#include <cmath>
#include <vector>

#include "DbDatabase.h"
#include "PolylineGeometry.h"

OD_DB_DEFINE_MEMBERS(OdDb2dPolyline, OdDbCurve)

void OdDb2dPolyline::setDefaultStartWidth(double w) {
  writeValue("setDefaultStartWidth", m_defaultStart, w);
}
void OdDb2dPolyline::setDefaultEndWidth(double w) {
  writeValue("setDefaultEndWidth", m_defaultEnd, w);
}
void OdDb2dPolyline::setElevation(double e) {
  writeValue("setElevation", m_elevation, e);
}
void OdDb2dPolyline::setThickness(double t) {
  writeValue("setThickness", m_thickness, t);
}

// A vertex already in this database is re-owned and listed, and handle is ignored; a new one is
// added to the database under handle. A vertex of another database is refused before anything
// changes.
OdDbObjectId OdDb2dPolyline::appendVertex(OdDb2dVertex* vertex, const OdDbHandle& handle) {
  assertWriteEnabled();
  if (!vertex) throw OdError(eNullPtr);
  OdDbDatabase* db = database();
  if (!db) throw OdError(eNullObjectId, "a 2D polyline takes vertices once it is in a database");
  traceCall("appendVertex");
  OdDbObjectId id;
  if (vertex->isDBRO()) {
    if (vertex->database() != db) throw OdError(eInvalidInput, "vertex of another database");
    id = vertex->objectId();
    vertex->setOwnerId(objectId());
  } else {
    vertex->setDatabaseDefaults(db);
    id = db->addOdDbObject(vertex, objectId(), handle);
  }
  m_vertices.append(id);
  return id;
}

OdDbObjectIteratorPtr OdDb2dPolyline::vertexIterator() const {
  return OdDbObjectIterator::createObject(this, m_vertices);
}

// Adds and removes no vertices. Since drawn() filters by type, a spline type shows nothing until
// there are spline-fit vertices; splineFit() sets both together.
void OdDb2dPolyline::setPolyType(OdDb::Poly2dType t) {
  writeEnum("setPolyType", m_type, t, OdDb::k2dSimplePoly, OdDb::k2dCubicSplinePoly);
}

void OdDb2dPolyline::setLinetypeGenerationOn() {
  writeValue("setLinetypeGenerationOn", m_ltgen, true);
}

void OdDb2dPolyline::setLinetypeGenerationOff() {
  writeValue("setLinetypeGenerationOff", m_ltgen, false);
}

void OdDb2dPolyline::makeClosed() {
  writeValue("makeClosed", m_closed, true);
}

void OdDb2dPolyline::makeOpen() {
  writeValue("makeOpen", m_closed, false);
}

void OdDb2dPolyline::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}

namespace {
OdDb2dVertexPtr vertexOf(const OdDbObjectId& id, OdDb::OpenMode mode) {
  return OdDb2dVertex::cast(id.openObject(mode).get());
}

// Catmull-Rom between b and c at the middle, with a and d their neighbours.
OdGePoint3d middleOfCurve(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGePoint3d& d) {
  // For y values 0, 4, 4, 0 this gives 72 / 16 = 4.5, slightly outside the chord. Z comes from b
  // and is not blended.
  OdGeVector3d v = (b.asVector() * 9.0 + c.asVector() * 9.0 - a.asVector() - d.asVector()) / 16.0;
  return OdGePoint3d(v.x, v.y, b.z);
}
}  // namespace

// at is a position in m_vertices, where erased ids count too. Without like, the new vertex takes
// its properties from the polyline.
OdDbObjectId OdDb2dPolyline::insertVertex(unsigned int at, const OdGePoint3d& position, OdDb::Vertex2dType type,
                                          double startWidth, double endWidth, const OdDbEntity* like) {
  OdDbDatabase* db = database();
  if (!db) throw OdError(eNullObjectId, "a 2D polyline takes vertices once it is in a database");
  OdDb2dVertexPtr v = OdDb2dVertex::createObject();
  v->setDatabaseDefaults(db);
  v->setPropertiesFrom(like ? like : this);
  v->setPosition(position);
  v->setVertexType(type);
  v->setStartWidth(startWidth);
  v->setEndWidth(endWidth);
  OdDbObjectId id = db->addOdDbObject(v.get(), objectId());
  m_vertices.insertAt(at, id);
  return id;
}

// Brings the list back to its frame: fit vertices are erased and dropped, spline control vertices
// become plain ones, and ids that were already erased keep their place. Ids that do not open as a
// 2D vertex are dropped, so the fitting methods can use the live ones without a null check.
void OdDb2dPolyline::unfit() {
  OdDbObjectIdArray kept;
  OdDb2dVertexPtr lastKept;
  for (const OdDbObjectId& id : m_vertices) {
    if (id.isErased()) {
      kept.append(id);
      continue;
    }
    OdDb2dVertexPtr v = vertexOf(id, OdDb::kForWrite);
    if (v.isNull()) continue;
    const OdDb::Vertex2dType t = v->vertexType();
    // curveFit() splits a taper from 0 to 4 into 0 to 2 and 2 to 4; copying the end width back
    // restores 0 to 4 on the frame vertex.
    if (t == OdDb::k2dSplineFitVertex || t == OdDb::k2dCurveFitVertex) {
      // A curve-fit vertex held the second half of its segment's taper.
      if (t == OdDb::k2dCurveFitVertex && !lastKept.isNull()) lastKept->setEndWidth(v->endWidth());
      v->erase();
      continue;
    }
    if (t == OdDb::k2dSplineCtlVertex) v->setVertexType(OdDb::k2dVertex);
    kept.append(id);
    lastKept = v;
  }
  m_vertices = kept;
}

void OdDb2dPolyline::straighten() {
  assertWriteEnabled();
  traceCall("straighten");
  unfit();
  m_type = OdDb::k2dSimplePoly;
}

void OdDb2dPolyline::curveFit() {
  assertWriteEnabled();
  traceCall("curveFit");
  unfit();
  m_type = OdDb::k2dFitCurvePoly;
  // List positions of the live vertices, needed because erased ids may lie between them.
  std::vector<unsigned> at;
  for (unsigned i = 0; i < m_vertices.size(); ++i)
    if (!m_vertices[i].isErased()) at.push_back(i);
  const size_t n = at.size();
  if (n < 2) return;
  std::vector<OdGePoint3d> p;
  for (unsigned i : at) p.push_back(vertexOf(m_vertices[i], OdDb::kForRead)->position());
  // Neighbours past the ends wrap around when closed and repeat the end point when open: with n =
  // 4, k = -1 gives point 3 or point 0.
  auto pt = [&](long k) {
    if (m_closed)
      return p[static_cast<size_t>((k % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
    return p[static_cast<size_t>(std::max(0L, std::min(k, static_cast<long>(n) - 1)))];
  };
  // From the back, so the positions still to come stay where they are.
  for (long k = static_cast<long>(m_closed ? n : n - 1) - 1; k >= 0; --k) {
    OdDb2dVertexPtr from = vertexOf(m_vertices[at[static_cast<size_t>(k)]], OdDb::kForWrite);
    const double s = from->startWidth(), e = from->endWidth(), m = (s + e) / 2.0;
    from->setEndWidth(m);
    from->setBulge(0.0);
    insertVertex(at[static_cast<size_t>(k)] + 1, middleOfCurve(pt(k - 1), pt(k), pt(k + 1), pt(k + 2)),
                 OdDb::k2dCurveFitVertex, m, e, from.get());
  }
  // The loop cleared the bulge of each vertex that starts a segment, which leaves out an open
  // polyline's last one. The n - 1 insertions before it have moved it up by that many places.
  if (!m_closed) vertexOf(m_vertices[at.back() + n - 1], OdDb::kForWrite)->setBulge(0.0);
}

void OdDb2dPolyline::splineFit(OdDb::Poly2dType splineType, short splineSegs) {
  assertWriteEnabled();
  if (splineType != OdDb::k2dQuadSplinePoly && splineType != OdDb::k2dCubicSplinePoly)
    throw OdError(eInvalidInput, "spline type");
  traceCall("splineFit", std::to_string(static_cast<int>(splineType)) + "," + std::to_string(splineSegs));
  // Has to come before the vertices are collected, or the fit vertices of an earlier call would
  // become control points.
  unfit();
  m_type = splineType;
  std::vector<OdGePoint3d> control;
  std::vector<std::pair<double, double>> widths;
  OdDb2dVertexPtr first;
  for (const OdDbObjectId& id : m_vertices) {
    if (id.isErased()) continue;
    OdDb2dVertexPtr v = vertexOf(id, OdDb::kForWrite);
    v->setVertexType(OdDb::k2dSplineCtlVertex);
    v->setBulge(0.0);
    control.push_back(v->position());
    widths.emplace_back(v->startWidth(), v->endWidth());
    if (first.isNull()) first = v;
  }
  if (control.empty()) return;
  // The sign of splineSegs is ignored and 0 counts as 1.
  const int perSpan = std::max(1, std::abs(static_cast<int>(splineSegs)));
  std::vector<double> us;
  std::vector<OdGePoint3d> fit =
      odBSplineSamples(control, splineType == OdDb::k2dQuadSplinePoly ? 2 : 3, m_closed, perSpan, &us);
  // A fit vertex's widths run along the taper of the frame span it lies in.
  const size_t spans = m_closed ? control.size() : control.size() - 1;
  auto widthAt = [&](double u) {
    if (spans == 0) return widths[0].first;
    // With 4 open control vertices there are 3 spans: u = 0.5 gives x = 1.5, halfway along the
    // second vertex's taper. At u = 1 the clamp keeps k at 2 with t = 1, the third vertex's end
    // width.
    double x = u * static_cast<double>(spans);
    size_t k = std::min(static_cast<size_t>(x), spans - 1);
    double t = x - static_cast<double>(k);
    return widths[k].first + (widths[k].second - widths[k].first) * t;
  };
  for (size_t j = 0; j < fit.size(); ++j) {
    OdGePoint3d at(fit[j].x, fit[j].y, control[0].z);
    // A fit vertex ends at the width where the next one starts. The last runs on to u = 1 when
    // closed and keeps its own width when open. Inserting at j puts the fit vertices ahead of the
    // frame.
    double next = j + 1 < us.size() ? us[j + 1] : (m_closed ? 1.0 : us[j]);
    insertVertex(static_cast<unsigned>(j), at, OdDb::k2dSplineFitVertex, widthAt(us[j]), widthAt(next), first.get());
  }
}

namespace {
std::vector<OdPlanarVertex> drawn(const OdDb2dPolyline& pl) {
  const bool spline = pl.polyType() == OdDb::k2dQuadSplinePoly || pl.polyType() == OdDb::k2dCubicSplinePoly;
  std::vector<OdPlanarVertex> out;
  for (OdDbObjectIteratorPtr it = pl.vertexIterator(); !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity().get());
    if (v.isNull()) continue;
    const OdDb::Vertex2dType t = v->vertexType();
    // A spline shows its fit vertices alone, as straight segments; other types show everything
    // except control vertices, with their bulges.
    if (spline ? t != OdDb::k2dSplineFitVertex : t == OdDb::k2dSplineCtlVertex) continue;
    OdGePoint3d p = v->position();
    out.push_back({OdGePoint2d(p.x, p.y), spline ? 0.0 : v->bulge()});
  }
  return out;
}
}  // namespace

OdResult OdDb2dPolyline::getArea(double& area) const {
  area = odPlanarArea(drawn(*this), m_closed);
  return eOk;
}

OdResult OdDb2dPolyline::getEndParam(double& param) const {
  // Counts drawn vertices, so parameters do not match positions in m_vertices once a spline has
  // been fitted.
  param = odEndParam(drawn(*this).size(), m_closed);
  return eOk;
}

OdResult OdDb2dPolyline::getDistAtParam(double param, double& dist) const {
  return odPlanarDistAtParam(drawn(*this), m_closed, param, dist);
}
