#include "solids/Vn3dSolidPE.h"

#include "solids/VnBoxPE.h"
#include "solids/VnCylinderPE.h"
#include "solids/VnExtrusionPE.h"
#include "solids/VnLoftPE.h"
#include "solids/VnPyramidPE.h"
#include "solids/VnRevolvePE.h"
#include "solids/VnSpherePE.h"
#include "solids/VnSweepPE.h"
#include "solids/VnTorusPE.h"
#include "solids/VnWedgePE.h"

OD_RX_DEFINE_MEMBERS(CVn3dSolidPE, CVnEntityPE, "CVn3dSolidPE")

namespace {
using Shape = CVn3dSolidShape;

// A new extension of a kind, handed to the host as its only reference.
template <class Extension>
CVnPropertyPEImpl* created() {
  return Extension::createObject().detach();
}
template <class Printer>
void printed(OdDbObject* o, CVnPrintInfoContext& c) {
  Printer::PrintInfo(o, c);
}

// The kinds in the order the dispatch and the listing test them; the first match wins. A primitive of no kind
// here is answered by the 3D-solid extension, and lists nothing of its own.
struct Kind {
  OdRxClass* (*cls)();
  const char* text;  // in "property_values"; the loft's depends on its record
  bool positioned;   // Position rows and the listing's "Position" line
  CVnPropertyPEImpl* (*create)();
  void (*print)(OdDbObject*, CVnPrintInfoContext&);
};
const Kind kKinds[] = {
    {CVnBox::desc, "Box", true, created<CVnBoxPE>, printed<CVnBoxInfo>},
    {CVnCylinder::desc, "Cylinder", true, created<CVnCylinderPE>, printed<CVnCylinderInfo>},
    {CVnCone::desc, "Cone", true, created<CVnCylinderPE>, printed<CVnCylinderInfo>},
    {CVnPyramid::desc, "Pyramid", true, created<CVnPyramidPE>, printed<CVnPyramidInfo>},
    {CVnSphere::desc, "Sphere", true, created<CVnSpherePE>, printed<CVnSphereInfo>},
    {CVnTorus::desc, "Torus", true, created<CVnTorusPE>, printed<CVnTorusInfo>},
    {CVnWedge::desc, "Wedge", true, created<CVnWedgePE>, printed<CVnWedgeInfo>},
    {CVnExtrusion::desc, "Extrude", false, created<CVnExtrusionPE>, printed<CVnExtrusionInfo>},
    {CVnRevolve::desc, "Revolve", false, created<CVnRevolvePE>, printed<CVnRevolveInfo>},
    {CVnSweep::desc, "Sweep", false, created<CVnSweepPE>, printed<CVnSweepInfo>},
    {CVnLoft::desc, nullptr, false, created<CVnLoftPE>, printed<CVnLoftInfo>},
};

// The kind of a recorded primitive; null for a class outside the table. A record's class is as a rule one of the
// table's own, found without walking its parents.
const Kind* kindOf(const Shape* shape) {
  const OdRxClass* cls = shape->isA();
  for (const Kind& k : kKinds)
    if (cls == k.cls()) return &k;
  for (const Kind& k : kKinds)
    if (shape->isKindOf(k.cls())) return &k;
  return nullptr;
}

// The path wins over guide curves, and guide curves over cross sections; a loft of none has no text.
const char* loftText(const CVnLoft* loft) {
  if (!loft->GetPath().isNull()) return "Loft with path";
  if (loft->GetNumberOfGuideCurves() != 0) return "Loft with guide curves";
  if (loft->GetNumberOfCrossSections() != 0) return "Loft with cross sections only";
  return nullptr;
}

CVnVariant solidType(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDb3dSolid>(o, [](OdDb3dSolid* s) {
    CVn3dSolidShapePtr shape = vnRecorded<Shape>(s);
    if (shape.isNull()) return CVnVariant();
    const Kind* k = kindOf(shape.get());
    const char* text = !k ? nullptr : k->text ? k->text : loftText(static_cast<const CVnLoft*>(shape.get()));
    return CVnVariant(text ? vnTr("property_values", text) : CVnString());
  });
}

// No working-plane conversion: the record's own coordinates.
template <VnAxis A>
VnRow positionRow(const char* name, const wchar_t* icon) {
  return vnPrimitiveComponentRow<Shape, &Shape::GetPosition, &Shape::SetPosition, A>(name, icon);
}

bool isPlaced(const OdDbObject* o) {
  CVn3dSolidShapePtr shape = vnRecorded<Shape>(o);
  const Kind* k = shape.isNull() ? nullptr : kindOf(shape.get());
  return k && k->positioned;
}

const VnDynamicRow kRows[] = {
    vnShownWhen(vnHasRecord,
                vnRow("Geometry", "Solid type", solidType, vnKeepsValue, L":/Geometry/Geometry_SurfaceType.png")
                    .typed(kVnTypeString)
                    .readOnlyWhen(kVnReadOnly)),
    vnShownWhen(isPlaced, positionRow<kVnX>("Position X", L":/Geometry/Geometry_CoordinateX.png")),
    vnShownWhen(isPlaced, positionRow<kVnY>("Position Y", L":/Geometry/Geometry_CoordinateY.png")),
    vnShownWhen(isPlaced, positionRow<kVnZ>("Position Z", L":/Geometry/Geometry_CoordinateZ.png")),
};
}  // namespace

OdSmartPtr<CVn3dSolidShapePE> vnSolidShapeOf(const OdDbObject* object) {
  if (!object) return OdSmartPtr<CVn3dSolidShapePE>();
  return OdSmartPtr<CVn3dSolidShapePE>(static_cast<CVn3dSolidShapePE*>(object->x(CVn3dSolidShapePE::desc())),
                                       kOdRxObjAttach);
}

CVn3dSolidShapePtr vnsolid::recordOf(const OdDbObject* object) {
  OdSmartPtr<CVn3dSolidShapePE> pe = vnSolidShapeOf(object);
  if (pe.isNull()) return CVn3dSolidShapePtr();
  return pe->GetShape(OdDb3dSolidPtr(object), 0);
}

bool vnHasRecord(const OdDbObject* object) {
  return !vnRecorded<Shape>(object).isNull();
}

int vnKeepsValue(OdDbObject*, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  return kVnSetOk;
}

double vnPrimitiveRotation(const CVn3dSolidShape* shape) {
  return shape->GetTransform().getCsXAxis().angleOnPlane(OdGePlane::kXYPlane);
}

// No served class: the rows' own accessors answer for an object of another class.
const VnDynamicTable& CVn3dSolidPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

CVnPropertyPEImpl* CVn3dSolidPE::GetPropertyPEOverride(OdDbObject* object) {
  CVn3dSolidShapePtr shape = vnRecorded<Shape>(object);
  const Kind* k = shape.isNull() ? nullptr : kindOf(shape.get());
  if (k) return k->create();
  addRef();
  return this;
}

void CVn3dSolidInfo::PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
  CVn3dSolidShapePtr shape = vnRecorded<Shape>(object);
  if (shape.isNull()) return;
  const Kind* k = kindOf(shape.get());
  if (!k || k->positioned) VnPrintOut(context).point("Position", shape->GetPosition());
  if (k) k->print(object, context);
}
