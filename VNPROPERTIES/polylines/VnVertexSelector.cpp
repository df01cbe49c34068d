#include "polylines/VnVertexSelector.h"

CVnVariant vnVertexList(int count) {
  CVnVariantCollection list;
  for (int k = 1; k <= count; ++k) list.Add(CVnVariant(k), CVnVariant(k));
  list.SetCurrentIndex(count > 0 ? 0 : -1);
  return CVnVariant(list);
}

int vnVertexIndex(const CVnVariant& extra) {
  return extra.GetType() == CVnVariant::kInt32 ? extra.GetInt32() : 0;
}

int vnKeepVertexPick(OdDbObject*, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  return kVnApplied;
}

VnRow vnVertexOrdinateRow(VnAxis axis, VnGetMethod get, VnSetMethod set) {
  static const char* const kNames[] = {"Vertex X", "Vertex Y", "Vertex Z"};
  static const wchar_t* const kIcons[] = {L":/Geometry/Geometry_VertexX.png", L":/Geometry/Geometry_VertexY.png",
                                          L":/Geometry/Geometry_VertexZ.png"};
  static const wchar_t* const* const kEditors[] = {&CVnPropertyType::kVertexXGUID, &CVnPropertyType::kVertexYGUID,
                                                   &CVnPropertyType::kVertexZGUID};
  return vnRow("Geometry", kNames[axis], get, set, kIcons[axis]).typed(kVnD, *kEditors[axis]);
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
  return vnCountVertices<OdDb2dVertex>(pline->vertexIterator().get(), vnIsSelectable2dVertex);
}

OdDb2dVertexPtr vn2dVertexAt(const OdDb2dPolyline* pline, int index) {
  return vnVertexAt<OdDb2dVertex>(pline->vertexIterator().get(), index, vnIsSelectable2dVertex);
}
