#pragma once
// Vertices that are database objects of their own, owned by their polyline (2D and 3D polylines): nested under
// the polyline's key, each with its handle and the keys of its class and of every entity and object, erased
// ones included. They are not listed apart.
#include <map>
#include <string>
#include <vector>

#include "JsonBinding.h"

namespace vnhost::json {

namespace owned {
// The handles the file gives the vertices, each once.
inline std::vector<OdDbHandle> handles(const Json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.expected("an array of vertices", j);
  const std::string key = ctx.key();
  std::vector<OdDbHandle> out;
  std::map<std::uint64_t, size_t> seen;
  for (size_t i = 0; i < j.size(); ++i) {
    OdDbHandle h = nestedHandle(j[i], ctx, elementKey(key, i));
    if (h.isNull()) continue;
    auto [it, fresh] = seen.emplace(h, i);
    if (!fresh) {
      ctx.setKey(elementKey(key, i) + ".handle");
      ctx.fail("handle " + h.ascii().toUtf8() + " is also given to " + elementKey(key, it->second));
    }
    out.push_back(h);
  }
  ctx.setKey(key);
  return out;
}
}  // namespace owned

// The key of a P's sub-objects of class V, appended with Append(V*, handle) and listed by Ids().
template <class P, class V, const OdDbObjectIdArray& (P::*Ids)() const,
          OdDbObjectId (P::*Append)(V*, const OdDbHandle&)>
FieldBinding ownedObjects(const char* key) {
  auto save = [](const OdRxObject& o, SaveContext& ctx) {
    Json out = Json::array();
    for (const OdDbObjectId& id : (static_cast<const P&>(o).*Ids)()) {
      OdDbObjectPtr v = id.openObject(OdDb::kForRead, true);
      if (v.isNull()) continue;
      Json j{{"handle", handleText(id)}};
      j.update(saveKeys(*v, chainOf(V::desc()), ctx));
      out.push_back(j);
    }
    return out;
  };
  auto load = [](OdRxObject& o, const Json& j, LoadContext& ctx) {
    auto& pl = static_cast<P&>(o);
    const std::string name = ctx.key();
    if (!j.is_array()) ctx.expected("an array of vertices", j);
    if (!(pl.*Ids)().isEmpty()) ctx.fail("the object has its " + name + " already");
    for (size_t i = 0; i < j.size(); ++i) {
      OdDbHandle h = nestedHandle(j[i], ctx, elementKey(name, i));
      OdSmartPtr<V> vertex = V::createObject();
      applySetter(ctx, [&] { (pl.*Append)(vertex.get(), h); });
      loadKeys(*vertex, j[i], chainOf(V::desc()), ctx, elementKey(name, i), {"handle"});
    }
    ctx.setKey(name);
  };
  FieldBinding f{key, Stage::kFields, save, load, owned::handles};
  f.handlesPacked = [](std::string_view p, std::vector<OdDbHandle>& out) { return packedNestedHandles(p, true, out); };
  f.write = [](const OdRxObject& o, SaveContext& ctx, std::string& out) {
    static const std::vector<const ClassBinding*> chain = chainOf(V::desc());
    writeRecords(out, (static_cast<const P&>(o).*Ids)(), chain, ctx);
  };
  // As load, without a JSON value made of the vertices: each vertex takes its keys straight from the packed form.
  f.loadPacked = [](OdRxObject& o, std::string_view p, LoadContext& ctx) {
    PackedReader a;
    if (!a.array(p)) return false;
    auto& pl = static_cast<P&>(o);
    const std::string name = ctx.key();
    if (!(pl.*Ids)().isEmpty()) ctx.fail("the object has its " + name + " already");
    loadPackedRecords<V>(a, ctx, name, [&](V* v, const OdDbHandle& h) { (pl.*Append)(v, h); });
    return true;
  };
  return f;
}

// The key of a P's vertices of class V, appended with P::appendVertex(V*, handle) and listed by P::vertexIds().
template <class P, class V>
FieldBinding ownedVertices(const char* key) {
  return ownedObjects<P, V, &P::vertexIds, &P::appendVertex>(key);
}

}  // namespace vnhost::json
