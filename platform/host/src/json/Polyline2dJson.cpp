// The 2D polyline. Its vertices are database objects it owns, nested under "vertices".
#include "Db2dPolyline.h"
#include "OwnedVertices.h"

namespace vnhost::json {
namespace {

using P = OdDb2dPolyline;
using V = OdDb2dVertex;

// Only inside a polyline: no object in a file is a vertex of its own.
const ClassRegistration kVertex{{
    "OdDb2dVertex",
    {
        point3d<V>("position", &V::position, &V::setPosition),
        real<V>("startWidth", &V::startWidth, &V::setStartWidth),
        real<V>("endWidth", &V::endWidth, &V::setEndWidth),
        real<V>("bulge", &V::bulge, &V::setBulge),
        enumeration<V, OdDb::Vertex2dType>("vertexType", &V::vertexType, &V::setVertexType, OdDb::k2dVertex,
                                           OdDb::k2dCurveFitVertex),
    },
    Section::kInherit,
    nullptr,
    /*abstract=*/true,
}};

// The vertices go through ownedVertices, whose load refuses a polyline that already has some, and
// appends each new vertex under its own handle before loading that vertex's keys. Linetype
// generation and closing have a separate call for on and for off, so their setters are lambdas
// that pick one by the value: false calls makeOpen, it does not just skip makeClosed. The bounds
// of polyType are enumerators, so the range accepted runs from the simple polyline to the cubic
// spline one.
const ClassRegistration kPolyline2d{{
    "OdDb2dPolyline",
    {
        ownedVertices<P, V>("vertices"),
        enumeration<P, OdDb::Poly2dType>("polyType", &P::polyType, &P::setPolyType, OdDb::k2dSimplePoly,
                                         OdDb::k2dCubicSplinePoly),
        boolean<P>("isLinetypeGenerationOn", &P::isLinetypeGenerationOn,
                   [](P& p, bool on) { on ? p.setLinetypeGenerationOn() : p.setLinetypeGenerationOff(); }),
        real<P>("defaultStartWidth", &P::defaultStartWidth, &P::setDefaultStartWidth),
        real<P>("defaultEndWidth", &P::defaultEndWidth, &P::setDefaultEndWidth),
        boolean<P>("isClosed", &P::isClosed, [](P& p, bool on) { on ? p.makeClosed() : p.makeOpen(); }),
        real<P>("elevation", &P::elevation, &P::setElevation),
        real<P>("thickness", &P::thickness, &P::setThickness),
        vector3d<P>("normal", &P::normal, &P::setNormal),
    },
}};

}  // namespace
}  // namespace vnhost::json
