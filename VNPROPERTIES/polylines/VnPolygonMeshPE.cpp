/*
 * Shows and edits a polygon mesh: the shared mesh rows handle the chosen vertex, while small
 * adapters here fit the SDK's closure, density and size calls to the row helpers. Sizes can be
 * read but not written, and densities are range-checked before they are narrowed. The printer
 * reads the mesh directly, with a heading for size and closure and then its vertices.
 */
#include "polylines/VnPolygonMeshPE.h"

#include "polylines/VnMeshVertexRows.h"

OD_RX_DEFINE_MEMBERS(CVnPolygonMeshPE, CVnEntityPE, "CVnPolygonMeshPE")

namespace {
using T = OdDbPolygonMesh;
using C = VnMeshVertexRows<T, OdDbPolygonMeshVertex>;

// The tags are the SDK's own mesh type numbers, which is why they are not consecutive; the row
// hands them to the type getter and setter.
const VnChoice kFitSmoothEntries[] = {{"None", 0}, {"Quadratic", 5}, {"Cubic", 6}, {"Bezier", 8}};
const VnChoiceList kFitSmooth = vnChoices(kFitSmoothEntries);

// Joins the SDK's separate close and open calls into the one setter taking a flag that a yes/no
// row needs.
void setMClosed(T* mesh, bool on) {
  on ? mesh->makeMClosed() : mesh->makeMOpen();
}
void setNClosed(T* mesh, bool on) {
  on ? mesh->makeNClosed() : mesh->makeNOpen();
}

// Widens the SDK's short to an int, so a density is read as the same 32-bit kind that setDensity
// accepts.
template <short (T::*Get)() const>
CVnVariant asInt(const T* mesh) {
  return CVnVariant(static_cast<int>((mesh->*Get)()));
}

// The SDK keeps a density in 16 bits: a value it cannot hold is refused, not cut down.
template <void (T::*Set)(short)>
int setDensity(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant&) {
  return vnSet<T>(o, value, CVnVariant::kInt32, [&](T* mesh) {
    const int d = value.GetInt32();
    // Without this test the cast would turn 40000 into 40000 - 65536 = -25536. Negative densities
    // within the range are passed on.
    if (d < -32768 || d > 32767) return kVnSetRefused;
    (mesh->*Set)(static_cast<short>(d));
    return kVnSetOk;
  });
}

// Pairs the reader with a setter; the vertex count rows use the same reader alone and so stay
// read-only.
template <short (T::*Get)() const, void (T::*Set)(short)>
VnRow densityRow(const char* name, const wchar_t* icon) {
  return vnComputedRow<T, asInt<Get>>("Mesh", name, icon).writtenBy(setDensity<Set>);
}

// Only the type is stored: the surface is neither fitted nor straightened.
const VnRow kRows[] = {
    C::listRow(),
    C::ordinateRow<kVnX>(),
    C::ordinateRow<kVnY>(),
    C::ordinateRow<kVnZ>(),
    vnYesNoRow<T, &T::isMClosed, setMClosed>("Mesh", "M closed", L":/Mesh/Mesh_MClosed.png"),
    vnYesNoRow<T, &T::isNClosed, setNClosed>("Mesh", "N closed", L":/Mesh/Mesh_NClosed.png"),
    densityRow<&T::mSurfaceDensity, &T::setMSurfaceDensity>("M density", L":/Mesh/Mesh_MDensity.png"),
    densityRow<&T::nSurfaceDensity, &T::setNSurfaceDensity>("N density", L":/Mesh/Mesh_NDensity.png"),
    vnComputedRow<T, asInt<&T::mSize>>("Mesh", "M vertex count", L":/Mesh/Mesh_MVertexCount.png"),
    vnComputedRow<T, asInt<&T::nSize>>("Mesh", "N vertex count", L":/Mesh/Mesh_NVertexCount.png"),
    vnChoiceRow<T, &T::polyMeshType, &T::setPolyMeshType, &kFitSmooth>("Misc", "Fit/Smooth",
                                                                       L":/Misc/Misc_FitSmooth.png"),
};
}  // namespace

VnRowTable CVnPolygonMeshPE::rows() {
  return vnRows(kRows);
}

void CVnPolygonMeshInfo::printBody(OdDbPolygonMesh* mesh, VnPrintOut& out) {
  // A mesh of 4 by 3 vertices is headed "4x3 Mesh", M first.
  QString size = QString::number(mesh->mSize()) + QLatin1Char('x') + QString::number(mesh->nSize());
  // Closure in both directions gives both words, N before M; an open mesh gives an empty text.
  QString closed;
  if (mesh->isNClosed()) closed += vnTr("info_values", "N-Closed ").toQString();
  if (mesh->isMClosed()) closed += vnTr("info_values", "M-Closed ").toQString();
  out.context().PrintString(CVnString(size + vnTr("info_values", " Mesh").toQString()), CVnString(closed));
  for (OdDbObjectIteratorPtr it = mesh->vertexIterator(); !it->done(); it->step()) {
    OdDbPolygonMeshVertexPtr v = OdDbPolygonMeshVertex::cast(it->objectId().openObject(OdDb::kForRead).get());
    // A record that does not open or is of another class is left out of the listing.
    if (!v.isNull()) vnPrintMeshVertex(out, "Vertex", v.get());
  }
}
