// 3D faces, 2D solids, traces and shapes. The four corners are one array of four points under the plural of the
// indexed getter; a face's edge visibility, four booleans in edge order.
#include "DbFace.h"
#include "DbShape.h"
#include "DbSolid.h"
#include "DbTextStyleTableRecord.h"
#include "DbTrace.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

// The four corners through an (index, point&) getter and an (index, point) setter.
template <class T, auto Get, auto Set>
FieldBinding corners(const char* key) {
  return sequence<T>(
      key,
      [](const T& t) {
        std::vector<OdGePoint3d> out(4);
        for (int i = 0; i < 4; ++i) (t.*Get)(i, out[static_cast<size_t>(i)]);
        return out;
      },
      [](T& t, const std::vector<OdGePoint3d>& list) {
        for (int i = 0; i < 4; ++i) (t.*Set)(i, list[static_cast<size_t>(i)]);
      },
      Point3dCodec{}, 4);
}

using Fc = OdDbFace;
std::vector<bool> edgesOf(const Fc& f) {
  std::vector<bool> out(4);
  for (int i = 0; i < 4; ++i) {
    bool visible = true;
    f.isEdgeVisibleAt(i, visible);
    out[static_cast<size_t>(i)] = visible;
  }
  return out;
}
void setEdges(Fc& f, const std::vector<bool>& list) {
  for (int i = 0; i < 4; ++i) list[static_cast<size_t>(i)] ? f.makeEdgeVisibleAt(i) : f.makeEdgeInvisibleAt(i);
}

const ClassRegistration kFace{{
    "OdDbFace",
    {
        corners<Fc, &Fc::getVertexAt, &Fc::setVertexAt>("vertices"),
        sequence<Fc>("edgeVisible", edgesOf, setEdges, BoolCodec{}, 4),
    },
}};

template <class T>
ClassBinding solidOrTrace(const char* className) {
  return {className,
          {
              corners<T, &T::getPointAt, &T::setPointAt>("points"),
              real<T>("thickness", &T::thickness, &T::setThickness),
              vector3d<T>("normal", &T::normal, &T::setNormal),
          }};
}
const ClassRegistration kSolid{solidOrTrace<OdDbSolid>("OdDbSolid")};
const ClassRegistration kTrace{solidOrTrace<OdDbTrace>("OdDbTrace")};

using S = OdDbShape;
const ClassRegistration kShape{{
    "OdDbShape",
    {
        point3d<S>("position", &S::position, &S::setPosition),
        text<S>("name", &S::name, &S::setName),
        real<S>("size", &S::size, &S::setSize),
        real<S>("rotation", &S::rotation, &S::setRotation),
        real<S>("widthFactor", &S::widthFactor, &S::setWidthFactor),
        real<S>("oblique", &S::oblique, &S::setOblique),
        real<S>("thickness", &S::thickness, &S::setThickness),
        vector3d<S>("normal", &S::normal, &S::setNormal),
        reference<S>("styleId", &S::styleId, &S::setStyleId, &OdDbTextStyleTableRecord::desc),
    },
}};

}  // namespace
}  // namespace vnhost::json
