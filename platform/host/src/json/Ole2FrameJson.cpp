// OLE frames: the four corners in the SDK's order (upper left, upper right, lower left, lower right), the scale
// percentages as stored, and the "ACAD" rotation data as the frame's XData.
#include <vector>

#include "DbOle2Frame.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using F = OdDbOle2Frame;

std::vector<OdGePoint3d> corners(const F& f) {
  OdRectangle3d r;
  f.position(r);
  return {r.upLeft, r.upRight, r.lowLeft, r.lowRight};
}
void setCorners(F& f, const std::vector<OdGePoint3d>& c) {
  f.setPosition(OdRectangle3d{c[0], c[1], c[2], c[3]});
}

// The stored percentages, set without resizing: the corners are the file's.
FieldBinding percentage(const char* key, double (F::*get)() const, void (F::*set)(double)) {
  FieldBinding f = real<F>(key, get, [set](F& frame, double v) {
    std::vector<OdGePoint3d> kept = corners(frame);
    (frame.*set)(v);
    setCorners(frame, kept);
  });
  return f;
}

const ClassRegistration kOle2Frame{{
    "OdDbOle2Frame",
    {
        percentage("scaleWidth", &F::scaleWidth, &F::setScaleWidth),
        percentage("scaleHeight", &F::scaleHeight, &F::setScaleHeight),
        sequence<F>("position", corners, setCorners, Point3dCodec{}, 4),
        boolean<F>("lockAspect", &F::lockAspect, &F::setLockAspect),
        integer<F>("type", &F::getType, &F::setType, 0, 3),
        text<F>("userType", &F::getUserType, &F::setUserType),
        enumeration<F, F::PlotQuality>("outputQuality", &F::outputQuality, &F::setOutputQuality, 0, 3),
        real<F>("rotation", &F::rotation, &F::setRotation),
    },
}};

}  // namespace
}  // namespace vnhost::json
