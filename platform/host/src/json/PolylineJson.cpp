// The lightweight polyline: its vertices are values, one array element each. The constant width is what the
// vertices' widths give, so it is not stored apart from them.
#include "DbPolyline.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using P = OdDbPolyline;

Json saveVertices(const OdRxObject& o, SaveContext& ctx) {
  const auto& pl = static_cast<const P&>(o);
  Json out = Json::array();
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    OdGePoint2d pt;
    double startWidth = 0, endWidth = 0;
    pl.getPointAt(i, pt);
    pl.getWidthsAt(i, startWidth, endWidth);
    out.push_back(Json{{"point", Point2dCodec().save(pt, ctx)},
                       {"bulge", doubleToJson(pl.getBulgeAt(i))},
                       {"startWidth", doubleToJson(startWidth)},
                       {"endWidth", doubleToJson(endWidth)}});
  }
  return out;
}

// A vertex leaves out what is 0; widths are set apart, as adding a vertex would take a negative one for the
// constant width.
void loadVertices(OdRxObject& o, const Json& j, LoadContext& ctx) {
  auto& pl = static_cast<P&>(o);
  if (!j.is_array()) ctx.expected("an array of vertices", j);
  const std::string key = ctx.key();
  while (pl.numVerts() > 0) pl.removeVertexAt(pl.numVerts() - 1);
  for (unsigned i = 0; i < j.size(); ++i) {
    const std::string at = key + "[" + std::to_string(i) + "]";
    const Json& v = j[i];
    ctx.setKey(at);
    if (!v.is_object()) ctx.expected("an object with point, bulge, startWidth and endWidth", v);
    OdGePoint2d pt;
    double values[3] = {0, 0, 0};
    const char* names[3] = {"bulge", "startWidth", "endWidth"};
    for (const auto& item : v.items()) {
      ctx.setKey(at + "." + item.key());
      if (item.key() == "point") {
        pt = Point2dCodec().load(item.value(), ctx);
        continue;
      }
      bool known = false;
      for (int k = 0; k < 3; ++k)
        if (item.key() == names[k]) {
          values[k] = DoubleCodec().load(item.value(), ctx);
          known = true;
        }
      if (!known) ctx.fail("unknown key");
    }
    ctx.setKey(at);
    applySetter(ctx, [&] {
      pl.addVertexAt(i, pt, values[0], 0.0, 0.0);
      pl.setWidthsAt(i, values[1], values[2]);
    });
  }
  ctx.setKey(key);
}

const ClassRegistration kPolyline{{
    "OdDbPolyline",
    {
        FieldBinding{"vertices", Stage::kFields, saveVertices, loadVertices},
        boolean<P>("isClosed", &P::isClosed, &P::setClosed),
        boolean<P>("hasPlinegen", &P::hasPlinegen, &P::setPlinegen),
        real<P>("elevation", &P::elevation, &P::setElevation),
        real<P>("thickness", &P::thickness, &P::setThickness),
        vector3d<P>("normal", &P::normal, &P::setNormal),
    },
}};

}  // namespace
}  // namespace vnhost::json
