/*
 * Builds the numbered vertex list and the ordinate rows, and turns the host's extra variant back
 * into the index those rows read and write.
 */
#include "module/VnVertexSelector.h"

// vnVertexList(4, 0) holds 0, 1, 2, 3, with the entry at position 0 current.
CVnVariant vnVertexList(int count, int first) {
  CVnVariantCollection list;
  list.Reserve(count);
  for (int k = first; k < first + count; ++k) list.Add(CVnVariant(k), CVnVariant(k));
  list.SetCurrentIndex(count > 0 ? 0 : -1);
  return CVnVariant(std::move(list));
}

int vnVertexIndex(const CVnVariant& extra) {
  return extra.GetType() == CVnVariant::kInt32 ? extra.GetInt32() : 0;
}

int vnKeepVertexPick(OdDbObject*, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  return kVnSetOk;
}

VnRow vnVertexOrdinateRow(VnAxis axis, VnGetMethod get, VnSetMethod set, const char* name) {
  // The axis indexes all three tables, so kVnX, kVnY and kVnZ must count 0, 1, 2.
  static const char* const kNames[] = {"Vertex X", "Vertex Y", "Vertex Z"};
  static const wchar_t* const kIcons[] = {L":/Geometry/Geometry_VertexX.png", L":/Geometry/Geometry_VertexY.png",
                                          L":/Geometry/Geometry_VertexZ.png"};
  static const wchar_t* const* const kEditors[] = {&CVnPropertyType::kVertexXGUID, &CVnPropertyType::kVertexYGUID,
                                                   &CVnPropertyType::kVertexZGUID};
  return vnRow("Geometry", name ? name : kNames[axis], get, set, kIcons[axis]).typed(kVnTypeDouble, *kEditors[axis]);
}
