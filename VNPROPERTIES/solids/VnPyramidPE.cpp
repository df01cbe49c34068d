#include "solids/VnPyramidPE.h"

bool CVnPyramidPE::m_IsInscribed = false;

namespace {
// The class's parent as its start-up registers it: each start-up begins in mode "Side".
struct StartsInSideMode {
  static OdRxClass* desc() {
    CVnPyramidPE::m_IsInscribed = false;
    return CVn3dSolidPE::desc();
  }
};
}  // namespace

OD_RX_DEFINE_QUERYX(CVnPyramidPE, CVn3dSolidPE)
OdRxObjectPtr CVnPyramidPE::pseudoConstructor() {
  return OdRxObjectPtr(static_cast<OdRxObject*>(new OdRxObjectImpl<CVnPyramidPE>()), kOdRxObjAttach);
}
OD_RX_DEFINE_INIT(CVnPyramidPE, StartsInSideMode, "CVnPyramidPE", &CVnPyramidPE::pseudoConstructor)

namespace {
using P = CVnPyramid;

const VnChoice kTypes[] = {{"Corner", 0}, {"Side", 1}};
const VnChoiceList kTypeList = vnChoices(kTypes);

// Mode "Side" shows a radius as the distance to the middle of a side. A record of fewer than 3 sides has no such
// middle (2 divides by almost 0, 1 turns the sign): its radii are shown and taken as stored, as in "Corner".
double toSide(const P* p) {
  const int n = p->GetNumberOfSides();
  return CVnPyramidPE::m_IsInscribed || n < 3 ? 1.0 : std::cos(OdaPI / n);
}
double baseRadius(const P* p) {
  return p->GetBaseRadius() * toSide(p);
}
double topRadius(const P* p) {
  return p->GetTopRadius() * toSide(p);
}
// A radius too large to hold as a corner distance is refused.
template <int (P::*Set)(double)>
bool setRadius(P* p, double v) {
  const double corner = v / toSide(p);
  if (!std::isfinite(corner)) return false;
  (p->*Set)(corner);
  return true;
}

int currentMode(const CVn3dSolidShape*) {
  return CVnPyramidPE::m_IsInscribed ? 0 : 1;
}
// The base radius is written back as it is before the mode changes.
int setMode(P* p, int tag) {
  p->SetBaseRadius(p->GetBaseRadius());
  CVnPyramidPE::m_IsInscribed = tag == 0;
  return 0;
}

const VnDynamicRow kRows[] = {
    // The mode is no value of the record: shown for a solid of any recorded primitive.
    vnPrimitiveChoiceRow<P, currentMode, setMode, &kTypeList>("Type", L":/Geometry/Geometry_PyramidType.png")
        .readBy(vnsolid::getChoice<CVn3dSolidShape, currentMode, &kTypeList>),
    vnPrimitiveRow<P, baseRadius, setRadius<&P::SetBaseRadius>, vnAboveTolerance>("Base radius",
                                                                                  L":/Geometry/Geometry_Radius.png"),
    vnPrimitiveRow<P, topRadius, setRadius<&P::SetTopRadius>, vnNotBelowTolerance>("Top radius",
                                                                                   L":/Geometry/Geometry_Radius.png"),
    vnPrimitiveIntegerRow<P, &P::GetNumberOfSides, &P::SetNumberOfSides, 3, 64>("Side",
                                                                                L":/Geometry/Geometry_Sides.png"),
    vnPrimitiveRow<P, &P::GetHeight, &P::SetHeight, vnOffZero>("Height", L":/Geometry/Geometry_Height.png"),
    vnPrimitiveReadOnlyRow<P, vnPrimitiveRotationInDegrees<P>>("Rotation", L":/Misc/Misc_Rotation.png"),
};
}  // namespace

const VnDynamicTable& CVnPyramidPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

// The stored corner radii, whatever the mode; "Type" is always listed as "Side".
void CVnPyramidInfo::printLines(CVnPyramid* p, VnPrintOut& out) {
  out.text("Solid type", vnTr("property_values", "Pyramid"));
  out.text("Type", vnTr("property_values", "Side"));
  out.dist("Base radius", p->GetBaseRadius());
  out.dist("Top radius", p->GetTopRadius());
  out.integer("Side", p->GetNumberOfSides());
  out.dist("Height", p->GetHeight());
  out.dist("Rotation", vnPrimitiveRotation(p));
}
