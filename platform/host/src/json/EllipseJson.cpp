// The ellipse: its normal and major axis are written through set(), which takes them together. The normal comes
// first and keeps the major axis when it lies in the new plane, else puts one of the same length there for the
// file's own major axis to replace.
#include <cmath>

#include "DbEllipse.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using E = OdDbEllipse;

void setNormal(E& e, const OdGeVector3d& normal) {
  OdGePoint3d c;
  OdGeVector3d n, major;
  double ratio = 0, start = 0, end = 0;
  e.get(c, n, major, ratio, start, end);
  if (std::fabs(normal.normal().dotProduct(major)) > 1e-9 * major.length()) {
    OdGeVector3d x, y;
    odGeArbitraryAxes(normal.normal(), x, y);
    major = x * major.length();
  }
  e.set(c, normal, major, ratio, start, end);
}

void setMajorAxis(E& e, const OdGeVector3d& axis) {
  OdGePoint3d c;
  OdGeVector3d n, major;
  double ratio = 0, start = 0, end = 0;
  e.get(c, n, major, ratio, start, end);
  e.set(c, n, axis, ratio, start, end);
}

const ClassRegistration kEllipse{{
    "OdDbEllipse",
    {
        point3d<E>("center", &E::center, &E::setCenter),
        vector3d<E>("normal", &E::normal, setNormal),
        vector3d<E>("majorAxis", &E::majorAxis, setMajorAxis),
        bind<E>("radiusRatio", &E::radiusRatio, &E::setRadiusRatio, PositiveCodec{}),
        real<E>("startAngle", &E::startAngle, &E::setStartAngle),
        real<E>("endAngle", &E::endAngle, &E::setEndAngle),
    },
}};

}  // namespace
}  // namespace vnhost::json
