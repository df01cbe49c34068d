// Geometric-tolerance frames, with their style and overrides. Normal and direction are set together by the
// SDK; each key keeps the other as it is, turning the direction off the new normal only where they would be
// parallel.
#include "DbFcf.h"
#include "DimVarJson.h"

namespace vnhost::json {
namespace {

using F = OdDbFcf;

void setNormal(F& f, const OdGeVector3d& n) {
  OdGeVector3d dir = f.direction();
  if (!n.isZeroLength() && dir.isParallelTo(n)) dir = n.perpVector();
  f.setOrientation(n, dir);
}

const ClassRegistration kFcf{{
    "OdDbFcf",
    withDimStyle<F>({
        text<F>(
            "text", [](const F& f) { return f.text(); }, &F::setText),
        point3d<F>("location", &F::location, &F::setLocation),
        vector3d<F>("normal", &F::normal, setNormal),
        vector3d<F>("direction", &F::direction, [](F& f, const OdGeVector3d& d) { f.setOrientation(f.normal(), d); }),
    }),
}};

}  // namespace
}  // namespace vnhost::json
