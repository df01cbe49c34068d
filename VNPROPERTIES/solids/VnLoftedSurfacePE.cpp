#include "solids/VnLoftedSurfacePE.h"

#include <climits>

OD_RX_DEFINE_MEMBERS(CVnLoftedSurfacePE, CVnSurfacePE, "CVnLoftedSurfacePE")

namespace {
using T = OdDbLoftedSurface;
constexpr char kSurfaceTypeName[] = "Surface Type";
// One fixed label for the class, whatever curves the loft has.
constexpr char kLoft[] = "Loft with guide curves";

// "Ruled" stands for the ruled flag whatever the normal option; the others for normal options 0 to 5.
const VnChoice kNormalEntries[] = {{"Ruled", 0},       {"Smooth", 1},     {"First normal", 2},    {"Last normal", 3},
                                   {"Ends normal", 4}, {"All normal", 5}, {"Use draft angles", 6}};
const VnChoiceList kNormals = vnChoices(kNormalEntries);

OdDbLoftOptions optionsOf(const T* s) {
  OdDbLoftOptions options;
  s->getLoftOptions(options);
  return options;
}

CVnVariant getNormals(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* s) {
    const OdDbLoftOptions options = optionsOf(s);
    // The option as stored, also outside the named ones; the largest has no place after it and names no entry.
    const int n = static_cast<int>(options.normal());
    return vnChoiceListAt(kNormals, options.ruled() ? 0 : n < INT_MAX ? n + 1 : -1);
  });
}

// Only the ruled flag and the normal option change; a tag outside the list is refused.
int setNormals(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kCollectionElement, [&](T* s) -> int {
    int tag = 0;
    if (!vnChosenTag(v, tag) || !kNormals.holds(tag)) return kVnSetRefused;
    OdDbLoftOptions options = optionsOf(s);
    options.setRuled(tag == 0);
    if (tag != 0) options.setNormal(static_cast<OdDbLoftOptions::NormalOption>(tag - 1));
    return vnResult(s->setLoftOptions(options));
  });
}

CVnVariant crossSections(const T* s) {
  return CVnVariant(s->numCrossSections());
}
CVnVariant guideCurves(const T* s) {
  return CVnVariant(s->numGuideCurves());
}
CVnVariant closed(const T* s) {
  return CVnVariant(vnYesNoText(optionsOf(s).closed()));
}

const VnRow kRows[] = {
    vnSurfaceTypeRow<kSurfaceTypeName, kLoft>(),
    vnComputedRow<T, crossSections>("Geometry", "Number of Cross sections",
                                    L":/Geometry/Geometry_NumCrossSections.png"),
    vnComputedRow<T, guideCurves>("Geometry", "Number of Guide curves", L":/Geometry/Geometry_NumGuideCurves.png"),
    vnRow("Geometry", "Surface normals", getNormals, setNormals, L":/Geometry/Geometry_SurfaceNormals.png"),
    vnComputedRow<T, closed>("Misc", "Closed", L":/Misc/Misc_Closed.png"),
};
}  // namespace

VnRowTable CVnLoftedSurfacePE::rows() {
  return vnRows(kRows);
}
