#include "DbPolyFaceMesh.h"

#include "DbDatabase.h"

OD_DB_DEFINE_MEMBERS(OdDbPolyFaceMeshVertex, OdDbVertex)
OD_DB_DEFINE_MEMBERS(OdDbFaceRecord, OdDbVertex)
OD_DB_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbEntity)

void OdDbPolyFaceMeshVertex::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}

short OdDbFaceRecord::getVertexAt(int index) const {
  if (index < 0 || index > 3) throw OdError_InvalidIndex();
  return m_vertices[index];
}

void OdDbFaceRecord::setVertexAt(int index, short vertex) {
  if (index < 0 || index > 3) throw OdError_InvalidIndex();
  writeValue("setVertexAt", m_vertices[index], vertex);
}

namespace {
template <class R>
short countOf(const OdDbObjectIdArray& ids) {
  short n = 0;
  for (const OdDbObjectId& id : ids) {
    const OdDbObject* o = id.objectUnopened();
    if (o && !id.isErased() && o->isKindOf(R::desc())) ++n;
  }
  return n;
}
}  // namespace

OdDbObjectId OdDbPolyFaceMesh::append(OdDbVertex* record, const OdDbHandle& handle, bool beforeFaces) {
  assertWriteEnabled();
  if (!record) throw OdError(eNullPtr);
  OdDbDatabase* db = database();
  if (!db) throw OdError(eNullObjectId, "a polyface mesh takes records once it is in a database");
  traceCall(beforeFaces ? "appendVertex" : "appendFaceRecord");
  record->setDatabaseDefaults(db);
  OdDbObjectId id = db->addOdDbObject(record, objectId(), handle);
  unsigned at = m_records.size();
  if (beforeFaces)
    for (unsigned i = 0; i < m_records.size(); ++i) {
      const OdDbObject* o = m_records[i].objectUnopened();
      if (o && o->isKindOf(OdDbFaceRecord::desc())) {
        at = i;
        break;
      }
    }
  m_records.insertAt(at, id);
  return id;
}

OdDbObjectId OdDbPolyFaceMesh::appendVertex(OdDbPolyFaceMeshVertex* vertex, const OdDbHandle& handle) {
  return append(vertex, handle, true);
}

OdDbObjectId OdDbPolyFaceMesh::appendFaceRecord(OdDbFaceRecord* face, const OdDbHandle& handle) {
  return append(face, handle, false);
}

OdDbObjectIteratorPtr OdDbPolyFaceMesh::vertexIterator() const {
  return OdDbObjectIterator::createObject(m_records);
}

short OdDbPolyFaceMesh::numVertices() const {
  return countOf<OdDbPolyFaceMeshVertex>(m_records);
}

short OdDbPolyFaceMesh::numFaces() const {
  return countOf<OdDbFaceRecord>(m_records);
}
