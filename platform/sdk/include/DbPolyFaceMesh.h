#pragma once
// Polyface meshes: vertex records, then face records that name up to four of those vertices each; both are
// database objects the mesh owns.
#include "DbFaceRecord.h"
#include "DbObjectIterator.h"
#include "DbPolyFaceMeshVertex.h"

class OD_SDK_API OdDbPolyFaceMesh : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbPolyFaceMesh);

 public:
  static OdSmartPtr<OdDbPolyFaceMesh> createObject() { return odCreateObject<OdDbPolyFaceMesh>(); }

  // Add the record to the mesh's database, owned by the mesh, and answer its id: a vertex goes after the last
  // vertex record, ahead of every face record. Raise OdError(eNullObjectId) while the mesh is outside a database.
  OdDbObjectId appendVertex(OdDbPolyFaceMeshVertex* vertex, const OdDbHandle& handle = OdDbHandle());
  OdDbObjectId appendFaceRecord(OdDbFaceRecord* face, const OdDbHandle& handle = OdDbHandle());
  // Every record from the first, erased ones passed over.
  OdDbObjectIteratorPtr vertexIterator() const;
  // Every record id in order, erased ones included.
  const OdDbObjectIdArray& vertexIds() const { return m_records; }
  // The records of each kind that are not erased.
  short numVertices() const;
  short numFaces() const;

 private:
  OdDbObjectId append(OdDbVertex* record, const OdDbHandle& handle, bool beforeFaces);
  OdDbObjectIdArray m_records = odSubObjectList();
  // The vertex records come first in m_records: the count of them, erased ones included, tells vertices from faces
  // without opening a record.
  unsigned m_vertexRecords = 0;
};
using OdDbPolyFaceMeshPtr = OdSmartPtr<OdDbPolyFaceMesh>;
