#include "solids/VnCylinderPE.h"

OD_RX_DEFINE_MEMBERS(CVnCylinderPE, CVn3dSolidPE, "CVnCylinderPE")

namespace {
using Cyl = CVnCylinder;
using Cone = CVnCone;
using Shape = CVn3dSolidShape;

// A cone is elliptical while its base radii differ (a NaN differs from everything).
bool isElliptical(const Cone* c) {
  return !(c->GetBaseRadius() == c->GetBaseSecondRadius());
}
// Whether the record is elliptical; false for a primitive of neither kind.
bool isElliptical(const Shape* s) {
  if (const Cyl* c = Cyl::cast(s).get()) return c->IsElliptical();
  if (const Cone* c = Cone::cast(s).get()) return isElliptical(c);
  return false;
}

// The major of two radii is the first when it is the larger, else the second; the minor the first when the second
// is larger, else the second: on a tie both are the second.
double majorOf(double first, double second) {
  return first > second ? first : second;
}
double minorOf(double first, double second) {
  return second > first ? first : second;
}
double cylMajor(const Cyl* c) {
  return majorOf(c->GetFirstRadius(), c->GetSecondRadius());
}
double cylMinor(const Cyl* c) {
  return minorOf(c->GetFirstRadius(), c->GetSecondRadius());
}
// A value goes to the radius that holds the role now; on a tie the major is the second and the minor the first.
int setCylMajor(Cyl* c, double v) {
  return c->GetFirstRadius() > c->GetSecondRadius() ? c->SetFirstRadius(v) : c->SetSecondRadius(v);
}
int setCylMinor(Cyl* c, double v) {
  return c->GetFirstRadius() > c->GetSecondRadius() ? c->SetSecondRadius(v) : c->SetFirstRadius(v);
}

double baseMajor(const Cone* c) {
  return majorOf(c->GetBaseRadius(), c->GetBaseSecondRadius());
}
double baseMinor(const Cone* c) {
  return minorOf(c->GetBaseRadius(), c->GetBaseSecondRadius());
}
int setBase(Cone* c, double v) {
  return c->SetBaseRadius(v, false);
}
int setBaseMajor(Cone* c, double v) {
  return c->GetBaseRadius() > c->GetBaseSecondRadius() ? c->SetBaseRadius(v, true) : c->SetBaseSecondRadius(v);
}
int setBaseMinor(Cone* c, double v) {
  return c->GetBaseRadius() > c->GetBaseSecondRadius() ? c->SetBaseSecondRadius(v) : c->SetBaseRadius(v, true);
}
// The circular top is kept off a point on purpose: a top of 0 is stored as 1e-10.
int setTop(Cone* c, double v) {
  return c->SetTopRadius(v + 1e-10, false);
}
int setTopMajor(Cone* c, double v) {
  return c->SetTopRadius(v, true);
}
// The top is the base ellipse scaled: its minor radius follows from the base's ratio, which a base with a radius
// of 0 does not have.
bool hasBaseRatio(const Cone* c) {
  return baseMajor(c) != 0.0 && baseMinor(c) != 0.0;
}
CVnVariant topMinor(const Cone* c) {
  if (!hasBaseRatio(c)) return CVnVariant();
  return CVnVariant(c->GetTopRadius() * (baseMinor(c) / baseMajor(c)), true);
}
// A minor radius whose top would overflow is refused too.
bool setTopMinor(Cone* c, double v) {
  if (!hasBaseRatio(c)) return false;
  const double top = v * (baseMajor(c) / baseMinor(c));
  if (!std::isfinite(top)) return false;
  c->SetTopRadius(top, false);
  return true;
}

double heightOf(const Shape* s) {
  if (const Cyl* c = Cyl::cast(s).get()) return c->GetHeight();
  if (const Cone* c = Cone::cast(s).get()) return c->GetHeight();
  return 0.0;
}
// Nothing to write on a primitive of another kind.
bool setHeight(Shape* s, double v) {
  if (Cyl* c = Cyl::cast(s).get()) return c->SetHeight(v), true;
  if (Cone* c = Cone::cast(s).get()) return c->SetHeight(v), true;
  return false;
}
CVnVariant rotation(const Shape* s) {
  return CVnVariant(vnPrimitiveRotation(s), true);
}

CVnVariant getElliptical(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<OdDb3dSolid>(o, [](OdDb3dSolid* s) {
    CVn3dSolidShapePtr shape = vnRecorded<Shape>(s);
    if (shape.isNull()) return CVnVariant();
    return vnYesNoList(isElliptical(shape.get()));
  });
}

// Only a circular shape takes "Yes": its second radius moves by a hundred-millionth, so the two differ.
int setElliptical(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<OdDb3dSolid>(o, v, CVnVariant::kCollectionElement, [&](OdDb3dSolid* s) -> int {
    int tag = 0;
    if (vnSolidShapeOf(s).isNull() || !vnChosenTag(v, tag) || (tag != 0 && tag != 1)) return kVnSetRefused;
    CVn3dSolidShapePtr shape = vnRecorded<Shape>(s);
    if (shape.isNull()) return kVnSetRefused;
    if (tag == 0 || isElliptical(shape.get())) return kVnSetOk;
    if (Cyl* c = Cyl::cast(shape.get()).get()) {
      const double r = c->GetSecondRadius();
      c->SetSecondRadius(r / 1e8 + r);
    } else if (Cone* k = Cone::cast(shape.get()).get()) {
      const double r = k->GetBaseSecondRadius();
      k->SetBaseSecondRadius(r / 1e8 + r);
    }
    return kVnSetOk;
  });
}

bool isEllipticalReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  CVn3dSolidShapePtr shape = vnRecorded<Shape>(o && o->isKindOf(OdDb3dSolid::desc()) ? o : nullptr);
  return !shape.isNull() && isElliptical(shape.get());
}

bool hasShapeExtension(const OdDbObject* o) {
  return !vnSolidShapeOf(o).isNull();
}
template <class K, bool Elliptical>
bool isShaped(const OdDbObject* o) {
  OdSmartPtr<K> k = vnRecorded<K>(o);
  return !k.isNull() && isElliptical(k.get()) == Elliptical;
}
bool hasEllipticalRecord(const OdDbObject* o) {
  CVn3dSolidShapePtr shape = vnRecorded<Shape>(o);
  return !shape.isNull() && isElliptical(shape.get());
}
constexpr auto kCircularCyl = isShaped<Cyl, false>;
constexpr auto kEllipticalCyl = isShaped<Cyl, true>;
constexpr auto kCircularCone = isShaped<Cone, false>;
constexpr auto kEllipticalCone = isShaped<Cone, true>;

// The rows of the shape at the moment: the radii of its kind, circular or elliptical.
const VnDynamicRow kRows[] = {
    vnShownWhen(hasShapeExtension,
                vnRow("Geometry", "Elliptical", getElliptical, setElliptical, L":/Geometry/Geometry_Elliptical.png")
                    .typed(kVnTypeCollection)
                    .readOnlyWhen(isEllipticalReadOnly)),
    vnShownWhen(kCircularCyl, vnPrimitiveRow<Cyl, &Cyl::GetRadius, &Cyl::SetRadius, vnAboveTolerance>(
                                  "Radius", L":/Geometry/Geometry_Radius.png")),
    vnShownWhen(kEllipticalCyl, vnPrimitiveRow<Cyl, cylMajor, setCylMajor, vnAboveTolerance>(
                                    "Major radius", L":/Geometry/Geometry_MajorRadius.png")),
    vnShownWhen(kEllipticalCyl, vnPrimitiveRow<Cyl, cylMinor, setCylMinor, vnAboveTolerance>(
                                    "Minor radius", L":/Geometry/Geometry_MinorRadius.png")),
    vnShownWhen(kCircularCone, vnPrimitiveRow<Cone, &Cone::GetBaseRadius, setBase, vnAboveTolerance>(
                                   "Base radius", L":/Geometry/Geometry_Radius.png")),
    vnShownWhen(kEllipticalCone, vnPrimitiveRow<Cone, baseMajor, setBaseMajor, vnAboveTolerance>(
                                     "Base major radius", L":/Geometry/Geometry_MajorRadius.png")),
    vnShownWhen(kEllipticalCone, vnPrimitiveRow<Cone, baseMinor, setBaseMinor, vnAboveTolerance>(
                                     "Base minor radius", L":/Geometry/Geometry_MinorRadius.png")),
    vnShownWhen(kCircularCone, vnPrimitiveRow<Cone, &Cone::GetTopRadius, setTop, vnNotBelowTolerance>(
                                   "Top radius", L":/Geometry/Geometry_Radius.png")),
    vnShownWhen(kEllipticalCone, vnPrimitiveRow<Cone, &Cone::GetTopRadius, setTopMajor, vnNotBelowTolerance>(
                                     "Top major radius", L":/Geometry/Geometry_MajorRadius.png")),
    vnShownWhen(kEllipticalCone, vnPrimitiveRow<Cone, topMinor, setTopMinor, vnNotBelowTolerance>(
                                     "Top minor radius", L":/Geometry/Geometry_MinorRadius.png")),
    vnShownWhen(vnHasRecord,
                vnPrimitiveRow<Shape, heightOf, setHeight, vnOffZero>("Height", L":/Geometry/Geometry_Height.png")),
    vnShownWhen(hasEllipticalRecord, vnPrimitiveReadOnlyRow<Shape, rotation>("Rotation", L":/Misc/Misc_Rotation.png")),
};
}  // namespace

const VnDynamicTable& CVnCylinderPE::dynamicRows() {
  static const VnDynamicTable table = vnDynamicTable(kRows, kVnFixedRows);
  return table;
}

void CVnCylinderInfo::PrintInfo(OdDbObject* object, CVnPrintInfoContext& context) {
  CVn3dSolidShapePtr shape = vnRecorded<Shape>(object);
  if (shape.isNull()) return;
  VnPrintOut out(context);
  // Radii in the order the record keeps them, not by size; the rotation in radians.
  if (Cyl* c = Cyl::cast(shape.get()).get()) {
    const bool elliptical = c->IsElliptical();
    out.text("Solid type", vnTr("property_values", "Cylinder"));
    out.text("Elliptical", vnYesNoText(elliptical));
    if (elliptical) {
      out.dist("Major radius", c->GetFirstRadius());
      out.dist("Minor radius", c->GetSecondRadius());
    } else {
      out.dist("Radius", c->GetRadius());
    }
    out.dist("Height", c->GetHeight());
    if (elliptical) out.dist("Rotation", vnPrimitiveRotation(c));
  } else if (Cone* k = Cone::cast(shape.get()).get()) {
    const bool elliptical = isElliptical(k);
    out.text("Solid type", vnTr("property_values", "Cone"));
    out.text("Elliptical", vnYesNoText(elliptical));
    if (elliptical) {
      out.dist("Base major radius", k->GetBaseRadius());
      out.dist("Base minor radius", k->GetBaseSecondRadius());
      out.dist("Top major radius", k->GetTopRadius());
      out.dist("Top minor radius", (k->GetTopRadius() * k->GetBaseSecondRadius()) / k->GetBaseRadius());
    } else {
      out.dist("Base radius", k->GetBaseRadius());
      out.dist("Top radius", k->GetTopRadius());
    }
    out.dist("Height", k->GetHeight());
    if (elliptical) out.dist("Rotation", vnPrimitiveRotation(k));
  }
}
