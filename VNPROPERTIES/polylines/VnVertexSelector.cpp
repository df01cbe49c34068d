/*
 * Holds the non-template part of the vertex selector: the number lists for vertices and corners,
 * the decoding of the host's pick, and ready-made row descriptions. The vertex row's getter builds
 * its list with vnVertexList, and per-vertex accessors decode the extra variant with vnVertexIndex
 * or vnCornerIndex. The 2D polyline count and lookup share one filter, so both number the same
 * vertices.
 */
#include "polylines/VnVertexSelector.h"

CVnVariant vnVertexList(int count, int first) {
  CVnVariantCollection list;
  for (int k = first; k < first + count; ++k) list.Add(CVnVariant(k), CVnVariant(k));
  // The current index is a position in the list, not a vertex number: with count 3 and first 1 the
  // entries are 1, 2 and 3, and position 0 selects 1.
  list.SetCurrentIndex(count > 0 ? 0 : -1);
  return CVnVariant(list);
}

int vnVertexIndex(const CVnVariant& extra) {
  return extra.GetType() == CVnVariant::kInt32 ? extra.GetInt32() : 0;
}

CVnVariant vnCornerList() {
  CVnVariantCollection list;
  for (int i = 0; i < 4; ++i) list.Add(CVnVariant(i), CVnVariant(i));
  list.SetCurrentIndex(0);
  return CVnVariant(list);
}

int vnCornerIndex(const CVnVariant& extra) {
  // Going through unsigned lets one test catch both ends: -1 becomes 4294967295, which is above 3
  // and gives corner 3, just as 7 does.
  unsigned i = static_cast<unsigned>(vnVertexIndex(extra));
  return i > 3u ? 3 : static_cast<int>(i);
}

bool vnCornersOfList(const CVnVariant& list, std::vector<OdGePoint3d>& corners) {
  corners.clear();
  if (list.GetType() != CVnVariant::kCollection) return false;
  CVnVariantCollection c = list.GetCollection();
  for (int i = 0; i < c.GetCount() && i < 4; ++i) {
    const CVnVariant& v = c.GetAt(i).GetValue();
    // Corners read before the bad element stay in the vector, so go by the return value and not by
    // its size.
    if (v.GetType() != CVnVariant::kPoint3d) return false;
    corners.push_back(v.GetPoint3d());
  }
  // A short list succeeds too: two points give two corners, and an empty list gives none.
  return true;
}

int vnKeepVertexPick(OdDbObject*, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  return kVnApplied;
}

VnRow vnVertexOrdinateRow(VnAxis axis, VnGetMethod get, VnSetMethod set, const char* name) {
  static const char* const kNames[] = {"Vertex X", "Vertex Y", "Vertex Z"};
  static const wchar_t* const kIcons[] = {L":/Geometry/Geometry_VertexX.png", L":/Geometry/Geometry_VertexY.png",
                                          L":/Geometry/Geometry_VertexZ.png"};
  // The axis indexes all three tables, so their order must follow the values of VnAxis. This one
  // holds addresses, so the editor GUIDs are read at each call and not when the table is
  // initialized.
  static const wchar_t* const* const kEditors[] = {&CVnPropertyType::kVertexXGUID, &CVnPropertyType::kVertexYGUID,
                                                   &CVnPropertyType::kVertexZGUID};
  return vnRow("Geometry", name ? name : kNames[axis], get, set, kIcons[axis]).typed(kVnD, *kEditors[axis]);
}

VnRow vnSegmentWidthRow(bool start, VnGetMethod get, VnSetMethod set) {
  if (start)
    return vnRow("Geometry", "Start segment width", get, set, L":/Geometry/Geometry_StartSegmentWidth.png")
        .typed(kVnU, CVnPropertyType::kVertexStartWidthGUID);
  return vnRow("Geometry", "End segment width", get, set, L":/Geometry/Geometry_EndSegmentWidth.png")
      .typed(kVnU, CVnPropertyType::kVertexEndWidthGUID);
}

bool vnIsSelectable2dVertex(const OdDb2dVertex* vertex) {
  return vertex->vertexType() == OdDb::k2dVertex || vertex->vertexType() == OdDb::k2dSplineCtlVertex;
}

int vn2dVertexCount(const OdDb2dPolyline* pline) {
  // The iterator is a temporary that lives until the end of the full expression, so the raw
  // pointer stays valid for the whole walk.
  return vnCountVertices<OdDb2dVertex>(pline->vertexIterator().get(), vnIsSelectable2dVertex);
}

OdDb2dVertexPtr vn2dVertexAt(const OdDb2dPolyline* pline, int index) {
  return vnVertexAt<OdDb2dVertex>(pline->vertexIterator().get(), index, vnIsSelectable2dVertex);
}
