/*
 * Shows and edits a 3D face through a row table. The shared corner rows work on the face's vertex
 * accessors, and a set of templates, instantiated by edge number, reads and writes edge
 * visibility. The printer bypasses the rows and takes the four corners straight from the face.
 */
#include "polylines/VnFacePE.h"

#include "polylines/VnCornerRows.h"

OD_RX_DEFINE_MEMBERS(CVnFacePE, CVnEntityPE, "CVnFacePE")

namespace {
using T = OdDbFace;
using C = VnCornerRows<T, &T::getVertexAt, &T::setVertexAt>;

const VnChoice kVisibleHiddenEntries[] = {{"Visible", 1}, {"Hidden", 0}};
const VnChoiceList kVisibleHidden = vnChoices(kVisibleHiddenEntries);

template <int E>
CVnVariant edge(const T* face) {
  // Starts as hidden, which is what shows if the call leaves the flag untouched.
  bool visible = false;
  face->isEdgeVisibleAt(E, visible);
  return vnChoiceList(kVisibleHidden, visible ? 1 : 0);
}

template <int E>
int setEdge(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& value, const CVnVariant&) {
  return vnSetYesNo<T>(o, value, [](T* face, bool visible) {
    return visible ? face->makeEdgeVisibleAt(E) : face->makeEdgeInvisibleAt(E);
  });
}

// E is the zero-based edge number, one below the label: "Edge 1" reads and writes edge 0.
template <int E>
VnRow edgeRow(const char* name) {
  return vnComputedRow<T, edge<E>>("Geometry", name, nullptr).writtenBy(setEdge<E>);
}

// The face's rows carry no icons.
const VnRow kRows[] = {
    C::listRow(false),    C::ordinateRow<kVnX>(false), C::ordinateRow<kVnY>(false), C::ordinateRow<kVnZ>(false),
    edgeRow<0>("Edge 1"), edgeRow<1>("Edge 2"),        edgeRow<2>("Edge 3"),        edgeRow<3>("Edge 4"),
};
}  // namespace

VnRowTable CVnFacePE::rows() {
  return vnRows(kRows);
}

void CVnFaceInfo::printBody(OdDbFace* face, VnPrintOut& out) {
  static const char* const kLabels[] = {"first point", "second point", "third point", "forth point"};
  // A triangular face prints four points too, its fourth corner coinciding with the third.
  for (int i = 0; i < 4; ++i) {
    OdGePoint3d corner;
    face->getVertexAt(i, corner);
    out.point(kLabels[i], corner);
  }
}
