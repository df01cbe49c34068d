/*
 * Keeps the vertices and faces of a polyface mesh as ids in one list, vertices first.
 * m_vertexRecords marks the border: ids before it are vertices, ids from it on are face records.
 * Both append methods go through append, which keeps that order, and the counts each look at one
 * side of the border. The mesh must be in a database first, as the records are added there with
 * the mesh as owner.
 */
#include "DbPolyFaceMesh.h"

#include "DbDatabase.h"

OD_DB_DEFINE_MEMBERS(OdDbPolyFaceMeshVertex, OdDbVertex)
OD_DB_DEFINE_MEMBERS(OdDbFaceRecord, OdDbVertex)
OD_DB_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbEntity)

void OdDbPolyFaceMeshVertex::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}

short OdDbFaceRecord::getVertexAt(int index) const {
  // A face record has four slots, 0 to 3.
  if (index < 0 || index > 3) throw OdError_InvalidIndex();
  return m_vertices[index];
}

void OdDbFaceRecord::setVertexAt(int index, short vertex) {
  if (index < 0 || index > 3) throw OdError_InvalidIndex();
  writeValue("setVertexAt", m_vertices[index], vertex);
}

namespace {
// The records of [from, to) that are not erased, told by their ids alone.
short countOf(const OdDbObjectIdArray& ids, unsigned from, unsigned to) {
  short n = 0;
  for (unsigned i = from; i < to; ++i)
    if (ids[i].objectUnopened() && !ids[i].isErased()) ++n;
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
  // A vertex goes in at the border and pushes the faces along. With 3 vertices and 2 faces, a new
  // vertex takes index 3 and the faces move to 4 and 5; the border must then rise to 4.
  m_records.insertAt(beforeFaces ? m_vertexRecords : m_records.size(), id);
  if (beforeFaces) ++m_vertexRecords;
  return id;
}

OdDbObjectId OdDbPolyFaceMesh::appendVertex(OdDbPolyFaceMeshVertex* vertex, const OdDbHandle& handle) {
  return append(vertex, handle, true);
}

OdDbObjectId OdDbPolyFaceMesh::appendFaceRecord(OdDbFaceRecord* face, const OdDbHandle& handle) {
  return append(face, handle, false);
}

OdDbObjectIteratorPtr OdDbPolyFaceMesh::vertexIterator() const {
  // Walks the whole list, so the face records follow the vertices.
  return OdDbObjectIterator::createObject(this, m_records);
}

short OdDbPolyFaceMesh::numVertices() const {
  // Erased records keep their place in the list, so this can be less than m_vertexRecords.
  return countOf(m_records, 0, m_vertexRecords);
}

short OdDbPolyFaceMesh::numFaces() const {
  return countOf(m_records, m_vertexRecords, m_records.size());
}
