#include "solids/VnLoftPE.h"

OD_RX_DEFINE_MEMBERS(CVnLoftPE, CVn3dSolidPE, "CVnLoftPE")

namespace {
using L = CVnLoft;
using LO = OdDbLoftOptions;

// Each entry writes its normal option with the ruled flag; "Normal to" stands for the four options of the list
// below and writes the first section's.
struct NormalWrite {
  LO::NormalOption normal;
  bool ruled;
};
const VnChoice kNormalTypes[] = {{"Ruled", 0}, {"Smooth fit", 1}, {"Normal to", 2}, {"Draft angles", 3}};
const VnChoiceList kNormalTypeList = vnChoices(kNormalTypes);
const NormalWrite kNormalTypeWrites[] = {
    {LO::kNoNormal, true}, {LO::kNoNormal, false}, {LO::kFirstNormal, false}, {LO::kUseDraftAngles, false}};
const VnChoice kNormalTos[] = {{"All Cross Sections", 0},
                               {"Beginning and Ending Cross Sections", 1},
                               {"Beginning Cross Section", 2},
                               {"Ending Cross Section", 3}};
const VnChoiceList kNormalToList = vnChoices(kNormalTos);
const LO::NormalOption kNormalToWrites[] = {LO::kAllNormal, LO::kEndsNormal, LO::kFirstNormal, LO::kLastNormal};

// As stored, also outside the named options.
int normalOf(const L* l) {
  return static_cast<int>(l->GetNormalOption());
}
bool normalIsTo(int n) {
  return n >= LO::kFirstNormal && n <= LO::kAllNormal;
}

// An option outside 0 to 5 shows "Ruled".
int normalType(const L* l) {
  LO o;
  l->GetLoftOptions(o);
  const int n = static_cast<int>(o.normal());
  if (n == LO::kNoNormal) return o.ruled() ? 0 : 1;
  if (normalIsTo(n)) return 2;
  return n == LO::kUseDraftAngles ? 3 : 0;
}
int setNormalType(L* l, int tag) {
  const NormalWrite& w = kNormalTypeWrites[tag];
  return l->SetNormal(w.normal, w.ruled);
}
// An option outside 1 to 4 shows the first entry.
int normalTo(const L* l) {
  LO o;
  l->GetLoftOptions(o);
  for (int tag = 0; tag < 4; ++tag)
    if (static_cast<int>(o.normal()) == kNormalToWrites[tag]) return tag;
  return 0;
}
int setNormalTo(L* l, int tag) {
  return l->SetNormal(kNormalToWrites[tag], false);
}

CVnVariant sections(const L* l) {
  return CVnVariant(l->GetNumberOfCrossSections());
}
CVnVariant guides(const L* l) {
  return CVnVariant(l->GetNumberOfGuideCurves());
}

bool hasGuides(const OdDbObject* o) {
  OdSmartPtr<L> l = vnRecorded<L>(o);
  return !l.isNull() && l->GetNumberOfGuideCurves() > 0;
}
bool isNormalTo(const OdDbObject* o) {
  OdSmartPtr<L> l = vnRecorded<L>(o);
  return !l.isNull() && normalIsTo(normalOf(l.get()));
}
bool usesDraftAngles(const OdDbObject* o) {
  OdSmartPtr<L> l = vnRecorded<L>(o);
  return !l.isNull() && normalOf(l.get()) == LO::kUseDraftAngles;
}

constexpr VnRecordAnswer kCounts = VnRecordAnswer::kCounts;
// The rows the record calls for on each request: the guide-curve count only for a loft with guide curves, then
// either "Normal to" or the four draft rows by the normal option.
const VnDynamicRow kRows[] = {
    vnPrimitiveReadOnlyRow<L, sections>("Number of cross sections", L":/Geometry/Geometry_CrossSections.png")
        .typed(kVnTypeInt32),
    vnShownWhen(hasGuides,
                vnPrimitiveReadOnlyRow<L, guides>("Number of guide curves", L":/Geometry/Geometry_GuideCurves.png")
                    .typed(kVnTypeInt32)),
    vnPrimitiveChoiceRow<L, normalType, setNormalType, &kNormalTypeList, kCounts>(
        "Surface normal type", L":/Geometry/Geometry_NormalType.png"),
    vnShownWhen(isNormalTo, vnPrimitiveChoiceRow<L, normalTo, setNormalTo, &kNormalToList, kCounts>(
                                "Normal to", L":/Geometry/Geometry_NormalTo.png")),
    vnShownWhen(usesDraftAngles,
                vnPrimitiveRow<L, &L::GetStartDraftAngle, &L::SetStartDraftAngle, nullptr, true, kCounts>(
                    "Start draft angle", L":/Geometry/Geometry_StartDraftAngle.png")),
    vnShownWhen(usesDraftAngles, vnPrimitiveRow<L, &L::GetEndDraftAngle, &L::SetEndDraftAngle, nullptr, true, kCounts>(
                                     "End draft angle", L":/Geometry/Geometry_EndDraftAngle.png")),
    vnShownWhen(usesDraftAngles,
                vnPrimitiveRow<L, &L::GetStartMagnitude, &L::SetStartMagnitude, nullptr, false, kCounts>(
                    "Start magnitude", L":/Geometry/Geometry_StartMagnitude.png")),
    vnShownWhen(usesDraftAngles, vnPrimitiveRow<L, &L::GetEndMagnitude, &L::SetEndMagnitude, nullptr, false, kCounts>(
                                     "End magnitude", L":/Geometry/Geometry_EndMagnitude.png")),
};

// The texts of the listing's normal-option line, by option.
const char* const kNormalTexts[] = {"No normal",   "First normal", "Last normal",
                                    "Ends normal", "All normal",   "Use draft angles"};
}  // namespace

const VnDynamicTable& CVnLoftPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

// No guide-curve line; the draft values only for a loft that uses them, angles in radians.
void CVnLoftInfo::printLines(CVnLoft* l, VnPrintOut& out) {
  out.text("Solid type", vnTr("property_values", "Loft"));
  out.integer("Number of cross sections", l->GetNumberOfCrossSections());
  const int n = normalOf(l);
  out.text("Surface normals",
           n >= 0 && n <= LO::kUseDraftAngles ? vnTr("property_values", kNormalTexts[n]) : CVnString());
  if (n != LO::kUseDraftAngles) return;
  out.dist("Start draft angle", l->GetStartDraftAngle());
  out.dist("End draft angle", l->GetEndDraftAngle());
  out.dist("Start magnitude", l->GetStartMagnitude());
  out.dist("End magnitude", l->GetEndMagnitude());
}
