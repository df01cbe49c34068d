/*
 * Describes an OdDbCircle to the property palette and prints it in the listing. The radius is the
 * one size the rows write: the diameter, circumference and area rows are worked out from it and
 * turn a typed value back into a radius, so a change in one shows in all four.
 */
#include "curves/VnCirclePE.h"

#include "curves/VnCurveRows.h"
#include "module/VnAreaText.h"

OD_RX_DEFINE_MEMBERS(CVnCirclePE, CVnEntityPE, "CVnCirclePE")

namespace {
using T = OdDbCircle;

double area(const T* c) {
  return OdaPI * c->radius() * c->radius();
}

// Each shown size has its inverse beside it, and vnSizeRow needs the pair to match: a typed
// diameter of 10 is stored as radius 5 and shown as 10 again.
double diameter(double r) {
  return r + r;
}
double halved(double d) {
  return d * 0.5;
}
double circumference(double r) {
  return r * Oda2PI;
}
double fromCircumference(double c) {
  return c / Oda2PI;
}

CVnVariant getArea(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  return vnGet<T>(o, [&](T* c) { return vnAreaValue(c, area(c), extra, "CVnCirclePE"); });
}
int setArea(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kString, [&](T* c) {
    double a = 0.0;
    if (!vnParseAreaText(c, v.GetString(), a)) return kVnSetRefused;
    // Inverts area(): a typed 12.566 gives a radius of about 2. The magnitude keeps a negative
    // area from making the root NaN.
    c->setRadius(std::sqrt(std::fabs(a) / OdaPI));
    return kVnSetOk;
  });
}

const VnRow kRows[] = {
    vnThicknessRow<T, &T::thickness, &T::setThickness>(),
    vnCenterRow<T, kVnX>(),
    vnCenterRow<T, kVnY>(),
    vnCenterRow<T, kVnZ>(),
    vnSizeRow<T, &T::radius, &T::setRadius>("Radius", L":/Geometry/Geometry_Radius.png"),
    vnSizeRow<T, &T::radius, &T::setRadius, diameter, halved>("Diameter", L":/Geometry/Geometry_Diameter.png"),
    vnSizeRow<T, &T::radius, &T::setRadius, circumference, fromCircumference>("Circumference",
                                                                              L":/Geometry/Geometry_Circumference.png"),
    vnRow("Geometry", "Area", getArea, setArea, L":/Geometry/Geometry_Area.png").typed(kVnTypeDouble),
    vnNormalRow<T, kVnX>(),
    vnNormalRow<T, kVnY>(),
    vnNormalRow<T, kVnZ>(),
};
}  // namespace

VnRowTable CVnCirclePE::rows() {
  return vnRows(kRows);
}

void CVnCircleInfo::printBody(OdDbCircle* circle, VnPrintOut& out) {
  out.point("Center  point", circle->center());
  out.dist("Radius", circle->radius());
  out.dist("Circumference", circumference(circle->radius()));
  double a = 0.0;
  circle->getArea(a);
  out.area("Area", a);
  if (out.inUcs()) out.vector("Extrusion direction relative to UCS", circle->normal());
}
