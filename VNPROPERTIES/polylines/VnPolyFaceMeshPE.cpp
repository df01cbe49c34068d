/*
 * Shows a polyface mesh through the shared mesh rows, which step to one chosen vertex record, and
 * two read-only counts. The printer walks the record sequence once and lists vertices and faces as
 * they come, in the order the mesh stores them.
 */
#include "polylines/VnPolyFaceMeshPE.h"

#include "polylines/VnMeshVertexRows.h"

OD_RX_DEFINE_MEMBERS(CVnPolyFaceMeshPE, CVnEntityPE, "CVnPolyFaceMeshPE")

namespace {
using T = OdDbPolyFaceMesh;
using C = VnMeshVertexRows<T, OdDbPolyFaceMeshVertex>;

CVnVariant numVertices(const T* mesh) {
  return CVnVariant(static_cast<int>(mesh->numVertices()));
}
CVnVariant numFaces(const T* mesh) {
  return CVnVariant(static_cast<int>(mesh->numFaces()));
}

const VnRow kRows[] = {
    C::listRow(),
    C::ordinateRow<kVnX>(),
    C::ordinateRow<kVnY>(),
    C::ordinateRow<kVnZ>(),
    vnComputedRow<T, numVertices>("Mesh", "Number of vertices", L":/Mesh/Mesh_NumberOfVertices.png"),
    vnComputedRow<T, numFaces>("Mesh", "Number of faces", L":/Mesh/Mesh_NumberOfFaces.png"),
};
}  // namespace

VnRowTable CVnPolyFaceMeshPE::rows() {
  return vnRows(kRows);
}

void CVnPolyFaceMeshInfo::printBody(OdDbPolyFaceMesh* mesh, VnPrintOut& out) {
  out.context().PrintString(vnTr("info_items", "Polyface mesh"));
  // The vertex iterator yields face records as well, so the casts below decide how a record
  // prints; one that is neither kind is skipped.
  for (OdDbObjectIteratorPtr it = mesh->vertexIterator(); !it->done(); it->step()) {
    OdDbObjectPtr record = it->objectId().openObject(OdDb::kForRead);
    if (OdDbPolyFaceMeshVertexPtr v = OdDbPolyFaceMeshVertex::cast(record.get()); !v.isNull()) {
      vnPrintMeshVertex(out, "Polyface vertex", v.get());
    } else if (OdDbFaceRecordPtr f = OdDbFaceRecord::cast(record.get()); !f.isNull()) {
      QString numbers;
      // The numbers print as stored: a negative one marks an invisible edge and 0 an unused
      // corner, so a triangle can read "1 2 3 0 ".
      for (int corner = 0; corner < 4; ++corner) numbers += QString::number(f->getVertexAt(corner)) + QLatin1Char(' ');
      out.text("Face vertices", CVnString(numbers));
    }
  }
}
