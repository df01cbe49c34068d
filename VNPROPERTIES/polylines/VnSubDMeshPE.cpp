/*
 * Shows a subdivision mesh's vertices and counts as rows without setters, and prints the counts
 * and the bounding box. The vertex row offers as many numbers as vertexCount finds, the host hands
 * the pick back as the extra variant, and getOrdinate turns that into an index into the vertex
 * array. Nothing is kept between calls: each ordinate read fetches the whole array again.
 */
#include "polylines/VnSubDMeshPE.h"

#include "module/VnVertexSelector.h"

OD_RX_DEFINE_MEMBERS(CVnSubDMeshPE, CVnEntityPE, "CVnSubDMeshPE")

namespace {
using T = OdDbSubDMesh;

OdGePoint3dArray vertices(const T* mesh) {
  OdGePoint3dArray points;
  mesh->getVertices(points);
  return points;
}

// Counts the same array that getOrdinate indexes, so the selector and the ordinates agree on how
// many vertices there are.
int vertexCount(const T* mesh) {
  return static_cast<int>(vertices(mesh).size());
}

// The stored world ordinate. An index outside the vertices reaches the host as the SDK array's
// OdError_InvalidIndex.
template <int A>
CVnVariant getOrdinate(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return vnGet<T>(o, [&](T* mesh) {
    OdGePoint3dArray points = vertices(mesh);
    // The cast turns a negative index into a very large one, -1 into 4294967295, so it fails the
    // array's upper bound check as well.
    return CVnVariant(points[static_cast<unsigned>(vnVertexIndex(extra))][A], true);
  });
}

int faceCount(const T* mesh) {
  int n = 0;
  mesh->numOfFaces(n);
  return n;
}
int countOfVertices(const T* mesh) {
  int n = 0;
  mesh->numOfVertices(n);
  return n;
}
template <int (*Count)(const T*)>
CVnVariant count(const T* mesh) {
  return CVnVariant(Count(mesh));
}

const VnRow kRows[] = {
    vnVertexRow<T, vertexCount>(),
    vnVertexOrdinateRow(kVnX, getOrdinate<kVnX>, nullptr),
    vnVertexOrdinateRow(kVnY, getOrdinate<kVnY>, nullptr),
    vnVertexOrdinateRow(kVnZ, getOrdinate<kVnZ>, nullptr),
    vnComputedRow<T, count<faceCount>>("Mesh", "Number of faces", L":/Mesh/Mesh_NumberOfFaces.png"),
    vnComputedRow<T, count<countOfVertices>>("Mesh", "Number of vertices", L":/Mesh/Mesh_NumberOfVertices.png"),
};

CVnString cornerText(const OdGePoint3d& p) {
  // Six significant digits, not six decimals: 12.5 stays 12.5, while 1234567 becomes 1.23457e+06.
  auto n = [](double v) { return QString::number(v, 'g', 6); };
  return CVnString(QStringLiteral("X = ") + n(p.x) + QStringLiteral(", Y = ") + n(p.y) + QStringLiteral(", Z = ") +
                   n(p.z));
}
}  // namespace

VnRowTable CVnSubDMeshPE::rows() {
  return vnRows(kRows);
}

void CVnSubDMeshInfo::printBody(OdDbSubDMesh* mesh, VnPrintOut& out) {
  out.context().PrintString(vnTr("info_items", "SubDmesh"));
  out.text("Number of faces", CVnString(QString::number(faceCount(mesh))));
  out.text("Number of vertices", CVnString(QString::number(countOfVertices(mesh))));
  OdGeExtents3d box;
  // A mesh that gives no extents ends its listing after the counts, since box would then hold no
  // corners to print.
  if (mesh->getGeomExtents(box) != eOk) return;
  out.text("Bounding Box lower corner", cornerText(box.minPoint()));
  out.text("Bounding Box upper corner", cornerText(box.maxPoint()));
}
