// Leaders: their vertices, flags and annotation, with their style and overrides.
#include "DbLeader.h"
#include "DimVarJson.h"

namespace vnhost::json {
namespace {

using L = OdDbLeader;

Json saveVertices(const OdRxObject& o, SaveContext& ctx) {
  const auto& leader = static_cast<const L&>(o);
  Json out = Json::array();
  for (int i = 0; i < leader.numVertices(); ++i) out.push_back(Point3dCodec().save(leader.vertexAt(i), ctx));
  return out;
}

void loadVertices(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& leader = static_cast<L&>(o);
  if (!j.is_array()) ctx.expected("an array of points", j);
  const std::string key = ctx.key();
  while (leader.numVertices() > 0) leader.removeLastVertex();
  for (size_t i = 0; i < j.size(); ++i) {
    ctx.setKey(key + "[" + std::to_string(i) + "]");
    OdGePoint3d p = Point3dCodec().load(j[i], ctx);
    applySetter(ctx, [&] { leader.appendVertex(p); });
  }
  ctx.setKey(key);
}

const ClassRegistration kLeader{{
    "OdDbLeader",
    withDimStyle<L>({
        FieldBinding{"vertices", Stage::kFields, saveVertices, loadVertices},
        boolean<L>("hasArrowHead", &L::hasArrowHead,
                   [](L& l, bool on) { on ? l.enableArrowHead() : l.disableArrowHead(); }),
        boolean<L>("isSplined", &L::isSplined,
                   [](L& l, bool on) { on ? l.setToSplineLeader() : l.setToStraightLeader(); }),
        boolean<L>("hasHookLine", &L::hasHookLine, &L::setHasHookLine),
        vector3d<L>("normal", &L::normal, &L::setNormal),
        reference<L>("annotationObjId", &L::annotationObjId,
                     [](L& l, const OdDbObjectId& id) { id.isNull() ? l.detachAnnotation() : l.attachAnnotation(id); }),
    }),
}};

}  // namespace
}  // namespace vnhost::json
