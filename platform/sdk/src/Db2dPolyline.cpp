#include "Db2dPolyline.h"

#include "DbDatabase.h"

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
