#include "Db2dPolyline.h"

#include <cmath>

OD_DB_DEFINE_MEMBERS_ABSTRACT(OdDbVertex, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDb2dVertex, OdDbVertex)
OD_DB_DEFINE_MEMBERS(OdDb2dPolyline, OdDbCurve)

OdDbObjectIteratorPtr OdDbObjectIterator::createObject(const OdDbObjectIdArray& ids) {
  OdDbObjectIteratorPtr it(new OdDbObjectIterator(ids), kOdRxObjAttach);
  it->start();
  return it;
}

void OdDbObjectIterator::skip(int delta, bool skipErased) {
  while (!done() && skipErased && m_ids[m_pos].isErased()) m_pos += delta;
}

void OdDbObjectIterator::start(bool atBeginning, bool skipErased) {
  m_pos = atBeginning ? 0 : static_cast<int>(m_ids.size()) - 1;
  skip(atBeginning ? 1 : -1, skipErased);
}

void OdDbObjectIterator::step(bool forward, bool skipErased) {
  if (done()) return;
  m_pos += forward ? 1 : -1;
  skip(forward ? 1 : -1, skipErased);
}

OdSmartPtr<OdDbEntity> OdDbObjectIterator::entity(OdDb::OpenMode mode, bool openErased) const {
  OdDbObjectPtr o = objectId().openObject(mode, openErased);
  return OdDbEntity::cast(o.get());
}

#define OD_DB_PLAIN_SETTER(Class, Name, Type, member) \
  void Class::Name(Type v) {                          \
    assertWriteEnabled();                             \
    traceCall(#Name);                                 \
    member = v;                                       \
  }
OD_DB_PLAIN_SETTER(OdDb2dVertex, setStartWidth, double, m_startWidth)
OD_DB_PLAIN_SETTER(OdDb2dVertex, setEndWidth, double, m_endWidth)
OD_DB_PLAIN_SETTER(OdDb2dVertex, setBulge, double, m_bulge)
OD_DB_PLAIN_SETTER(OdDb2dPolyline, setDefaultStartWidth, double, m_defaultStart)
OD_DB_PLAIN_SETTER(OdDb2dPolyline, setDefaultEndWidth, double, m_defaultEnd)
OD_DB_PLAIN_SETTER(OdDb2dPolyline, setElevation, double, m_elevation)
OD_DB_PLAIN_SETTER(OdDb2dPolyline, setThickness, double, m_thickness)
#undef OD_DB_PLAIN_SETTER

void OdDb2dVertex::setPosition(const OdGePoint3d& p) {
  assertWriteEnabled();
  if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
    throw OdError(eInvalidInput, "non-finite point");
  traceCall("setPosition");
  m_position = p;
}

void OdDb2dVertex::setVertexType(OdDb::Vertex2dType t) {
  assertWriteEnabled();
  if (t < OdDb::k2dVertex || t > OdDb::k2dCurveFitVertex) throw OdError(eInvalidInput, "vertex type");
  traceCall("setVertexType");
  m_type = t;
}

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
  return OdDbObjectIterator::createObject(m_vertices);
}

void OdDb2dPolyline::setPolyType(OdDb::Poly2dType t) {
  assertWriteEnabled();
  if (t < OdDb::k2dSimplePoly || t > OdDb::k2dCubicSplinePoly) throw OdError(eInvalidInput, "polyline type");
  traceCall("setPolyType", std::to_string(static_cast<int>(t)));
  m_type = t;
}

void OdDb2dPolyline::setLinetypeGenerationOn() {
  assertWriteEnabled();
  traceCall("setLinetypeGenerationOn");
  m_ltgen = true;
}

void OdDb2dPolyline::setLinetypeGenerationOff() {
  assertWriteEnabled();
  traceCall("setLinetypeGenerationOff");
  m_ltgen = false;
}

void OdDb2dPolyline::makeClosed() {
  assertWriteEnabled();
  traceCall("makeClosed");
  m_closed = true;
}

void OdDb2dPolyline::makeOpen() {
  assertWriteEnabled();
  traceCall("makeOpen");
  m_closed = false;
}

void OdDb2dPolyline::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  if (n.isZeroLength()) throw OdError(eInvalidInput, "zero normal");
  traceCall("setNormal");
  m_normal = n.normal();
}
