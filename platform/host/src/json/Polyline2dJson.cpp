// The 2D polyline. Its vertices are database objects it owns: nested under "vertices", each with its handle
// and the keys of a vertex (the entity's and the object's keys among them). They are not listed apart.
#include <map>

#include "Db2dPolyline.h"
#include "JsonBinding.h"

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

std::vector<const ClassBinding*> vertexChain() {
  return chainOf(V::desc());
}

std::string at(const std::string& key, size_t i) {
  return key + "[" + std::to_string(i) + "]";
}

Json saveVertices(const OdRxObject& o, SaveContext& ctx) {
  Json out = Json::array();
  for (const OdDbObjectId& id : static_cast<const P&>(o).vertexIds()) {
    OdDbObjectPtr v = id.openObject(OdDb::kForRead, true);
    if (v.isNull()) continue;
    Json j{{"handle", handleText(id)}};
    j.update(saveKeys(*v, vertexChain(), ctx));
    out.push_back(j);
  }
  return out;
}

std::vector<OdDbHandle> vertexHandles(const Json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.expected("an array of vertices", j);
  const std::string key = ctx.key();
  std::vector<OdDbHandle> out;
  std::map<std::uint64_t, size_t> seen;
  for (size_t i = 0; i < j.size(); ++i) {
    OdDbHandle h = nestedHandle(j[i], ctx, at(key, i));
    if (h.isNull()) continue;
    auto [it, fresh] = seen.emplace(h, i);
    if (!fresh) {
      ctx.setKey(at(key, i) + ".handle");
      ctx.fail("handle " + h.ascii().toUtf8() + " is also given to " + at(key, it->second));
    }
    out.push_back(h);
  }
  ctx.setKey(key);
  return out;
}

void loadVertices(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& pl = static_cast<P&>(o);
  const std::string key = ctx.key();
  if (!j.is_array()) ctx.expected("an array of vertices", j);
  if (!pl.vertexIds().isEmpty()) ctx.fail("the polyline has its vertices already");
  for (size_t i = 0; i < j.size(); ++i) {
    OdDbHandle h = nestedHandle(j[i], ctx, at(key, i));
    OdSmartPtr<V> vertex = V::createObject();
    applySetter(ctx, [&] { pl.appendVertex(vertex.get(), h); });
    loadKeys(*vertex, j[i], vertexChain(), ctx, at(key, i), {"handle"});
  }
  ctx.setKey(key);
}

const ClassRegistration kPolyline2d{{
    "OdDb2dPolyline",
    {
        FieldBinding{"vertices", Stage::kFields, saveVertices, loadVertices, vertexHandles},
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
