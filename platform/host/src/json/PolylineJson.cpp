// The lightweight polyline: its vertices are values, one array element each. The constant width is what the
// vertices' widths give, so it is not stored apart from them.
#include "DbPolyline.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using P = OdDbPolyline;

// One vertex as the file gives it; a key left out is 0.
struct Vertex {
  OdGePoint2d point;
  double bulge = 0, startWidth = 0, endWidth = 0;
};

const ObjectCodec<Vertex> kVertex{{
    member("point", &Vertex::point, Point2dCodec{}),
    member("bulge", &Vertex::bulge, DoubleCodec{}),
    member("startWidth", &Vertex::startWidth, DoubleCodec{}),
    member("endWidth", &Vertex::endWidth, DoubleCodec{}),
}};

std::vector<Vertex> vertices(const P& pl) {
  std::vector<Vertex> out(pl.numVerts());
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    pl.getPointAt(i, out[i].point);
    out[i].bulge = pl.getBulgeAt(i);
    pl.getWidthsAt(i, out[i].startWidth, out[i].endWidth);
  }
  return out;
}

// Widths are set apart, as adding a vertex would take a negative one for the constant width.
void setVertices(P& pl, const std::vector<Vertex>& list) {
  while (pl.numVerts() > 0) pl.removeVertexAt(pl.numVerts() - 1);
  for (unsigned i = 0; i < list.size(); ++i) {
    pl.addVertexAt(i, list[i].point, list[i].bulge, 0.0, 0.0);
    pl.setWidthsAt(i, list[i].startWidth, list[i].endWidth);
  }
}

const ClassRegistration kPolyline{{
    "OdDbPolyline",
    {
        sequence<P>("vertices", vertices, setVertices, kVertex),
        boolean<P>("isClosed", &P::isClosed, &P::setClosed),
        boolean<P>("hasPlinegen", &P::hasPlinegen, &P::setPlinegen),
        real<P>("elevation", &P::elevation, &P::setElevation),
        real<P>("thickness", &P::thickness, &P::setThickness),
        vector3d<P>("normal", &P::normal, &P::setNormal),
    },
}};

}  // namespace
}  // namespace vnhost::json
