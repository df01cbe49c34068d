// The 3D polyline. Its vertices are database objects it owns, nested under "vertices".
#include "Db3dPolyline.h"
#include "OwnedVertices.h"

namespace vnhost::json {
namespace {

using P = OdDb3dPolyline;
using V = OdDb3dPolylineVertex;

// Only inside a polyline: no object in a file is a vertex of its own.
const ClassRegistration kVertex{{
    "OdDb3dPolylineVertex",
    {
        point3d<V>("position", &V::position, &V::setPosition),
        enumeration<V, OdDb::Vertex3dType>("vertexType", &V::vertexType, &V::setVertexType, OdDb::k3dSimpleVertex,
                                           OdDb::k3dFitVertex),
    },
    Section::kInherit,
    nullptr,
    /*abstract=*/true,
}};

const ClassRegistration kPolyline3d{{
    "OdDb3dPolyline",
    {
        ownedVertices<P, V>("vertices"),
        enumeration<P, OdDb::Poly3dType>("polyType", &P::polyType, &P::setPolyType, OdDb::k3dSimplePoly,
                                         OdDb::k3dCubicSplinePoly),
        boolean<P>("isClosed", &P::isClosed, [](P& p, bool on) { on ? p.makeClosed() : p.makeOpen(); }),
    },
}};

}  // namespace
}  // namespace vnhost::json
